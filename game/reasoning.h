// What the rules ask of the exact reasoning over what the player has seen,
// without doing it themselves: the hint, and deals that need no guessing.
// deduction/ answers it (deduction/exactreasoning.h); the rules know only
// this interface, so that they stay free of the solver.
#pragma once

#include <optional>

#include "game/dealrules.h"
#include "game/devices.h"
#include "game/gamestate.h"
#include "game/observations.h"
#include "game/types.h"

namespace quadrilla {

class Reasoning {
 public:
  virtual ~Reasoning() = default;
  // The move that `seen` and the deal's own rules prove worth making (a
  // safe step, a figure to mark, a clue to read again), or none when every
  // move would be a guess.
  virtual std::optional<HintMove> Hint(const Observations& seen) = 0;
  // A deal under `options` that a player who follows the hint alone wins,
  // drawn with `random`.
  virtual Board DealFair(const DealOptions& options, RandomSource& random) = 0;
};

}  // namespace quadrilla
