// What the rules ask of the exact reasoning over what the player has seen,
// without doing it themselves: the hint. (Deals that need no guessing come
// through the Dealer of game/dealing.h.)
// deduction/ answers it (deduction/exactreasoning.h); the rules know only
// this interface, so that they stay free of the solver.
#pragma once

#include <optional>

#include "game/dealrules.h"
#include "game/devices.h"
#include "game/observations.h"
#include "game/types.h"

namespace quadrilla {

// What a hint proposes to do on its square.
enum class HintAction {
  Step,  // a covered square proven free, next to where the queen can walk
  Mark,  // a covered square proven to hold a figure
};

// A move the clues prove safe.
struct HintMove {
  Square square;
  HintAction action;
  bool operator==(const HintMove&) const = default;
};

class Reasoning {
 public:
  virtual ~Reasoning() = default;
  // A move proven by `seen` and the deal's own rules, or none when every
  // move would be a guess.
  virtual std::optional<HintMove> Hint(const Observations& seen) = 0;
};

}  // namespace quadrilla
