// Dealing a puzzle: one or two sets of figures hidden on random squares.
#pragma once

#include <array>

#include "game/devices.h"
#include "game/types.h"

namespace quadrilla {

// The figures of one set in the order they are placed, with their counts.
struct SetEntry {
  Kind kind;
  int count;
};
constexpr auto kOneSet = std::to_array<SetEntry>({
    {Kind::Pawn, 8},
    {Kind::Bishop, 2},
    {Kind::Knight, 2},
    {Kind::Rook, 2},
    {Kind::Queen, 1},
    {Kind::King, 1},
});
constexpr int kFiguresPerSet = [] {
  int figures = 0;
  for (const SetEntry& entry : kOneSet) figures += entry.count;
  return figures;
}();

// A new board with `sets` (1 or 2) sets of figures hidden on it, placed in
// the order of kOneSet, set after set. With the protected area on, row 8
// stays free; with it off only the start square (8, 8) does. Every attempt
// draws the column (below 8) and then the row (below 7, or below 8 without
// the protected area); a refused square costs both draws and the attempt
// starts again.
Board DealFigures(int sets, bool protectedArea, RandomSource& random);

}  // namespace quadrilla
