#include "deduction/lookback.h"

#include "deduction/hint.h"

namespace quadrilla {

LookBack LookBackAt(const Observations& before, Square square, bool stepped) {
  // A step was wrong when a figure lay there, a mark when none did: the
  // proof asked for is the contrary of what the player did.
  const HintMove contrary{square, stepped ? HintAction::Mark : HintAction::Step};
  return {square, stepped, FindReason(before, contrary), Hint(before)};
}

}  // namespace quadrilla
