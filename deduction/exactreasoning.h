// The rules' reasoning done exactly: the hint of deduction/hint.h and the
// fair deal of deduction/fairdeal.h.
#pragma once

#include "game/reasoning.h"

namespace quadrilla {

class ExactReasoning final : public Reasoning {
 public:
  std::optional<HintMove> Hint(const Observations& seen) override;
  Board DealFair(const DealOptions& options, RandomSource& random) override;
};

}  // namespace quadrilla
