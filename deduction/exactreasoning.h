// The rules' reasoning done exactly: the hint of deduction/hint.h.
#pragma once

#include "game/reasoning.h"

namespace quadrilla {

class ExactReasoning final : public Reasoning {
 public:
  std::optional<HintMove> Hint(const Observations& seen) override;
};

}  // namespace quadrilla
