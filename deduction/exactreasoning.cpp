#include "deduction/exactreasoning.h"

#include "deduction/fairdeal.h"
#include "deduction/hint.h"

namespace quadrilla {

std::optional<HintMove> ExactReasoning::Hint(const Observations& seen) { return quadrilla::Hint(seen); }

Board ExactReasoning::DealFair(const DealOptions& options, RandomSource& random) {
  return DealFairFigures(options, random);
}

}  // namespace quadrilla
