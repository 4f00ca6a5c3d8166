/*
 * Serves the Reasoning interface by forwarding to the free hint function.
 */
#include "deduction/exactreasoning.h"

#include "deduction/hint.h"

namespace quadrilla {

// Without the namespace qualifier, this would call itself forever.
std::optional<HintMove> ExactReasoning::Hint(const Observations& seen) { return quadrilla::Hint(seen); }

}  // namespace quadrilla
