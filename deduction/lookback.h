// A look back at a lost round: what the clues knew just before the fatal
// step or mark, from a copy of the record as it stood then.
#pragma once

#include <optional>

#include "deduction/reason.h"
#include "game/observations.h"
#include "game/reasoning.h"

namespace quadrilla {

struct LookBack {
  Square square;   // where the queen stepped on a hidden figure, or the wrong mark
  bool stepped = true;
  // What the clues proved of that square, with its reason: a figure for a
  // step, no figure for a mark. None when it was a guess.
  std::optional<Reason> proof;
  // The move the hint would have proposed then, if any was proven.
  std::optional<HintMove> safe;
};

// `before` is the record just before the queen stepped onto `square`
// (`stepped`) or the player marked it.
LookBack LookBackAt(const Observations& before, Square square, bool stepped);

}  // namespace quadrilla
