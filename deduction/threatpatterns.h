// The threat patterns of the kinds, read off the rules' own threat maps so
// that the deduction and the rules cannot disagree about them.
#pragma once

#include <array>
#include <vector>

#include "game/types.h"

namespace quadrilla {

// A figure on `source` threatens the target square exactly when every
// square of `between` is empty (rays); steppers need nothing empty.
struct Attack {
  Square source;
  std::array<Square, kBoardSize> between{};
  int betweenCount = 0;
  bool operator==(const Attack&) const = default;
};

// Every square from which a figure of `kind` can threaten `target`, with
// the squares that must be empty for it to.
const std::vector<Attack>& AttacksOn(Kind kind, Square target);

// Whether taking a figure of `kind` on `gone` off the board can change
// which kinds threaten `target`: it may have threatened it itself, or
// stood between some square and `target` on an attack.
bool RemovalCanChangeThreatsAt(Square target, Square gone, Kind kind);

}  // namespace quadrilla
