// Where the squares lie on the play field: 8 x 8 squares of 45 x 45 pixels,
// square (1, 1) at the top-left corner.
#pragma once

#include "game/types.h"

namespace quadrilla {

constexpr int kSquarePixels = 45;
constexpr int kFieldPixels = kBoardSize * kSquarePixels;  // 360

// The first pixel of a column (x) or a row (y), 1..8.
constexpr int SquareCorner(int colOrRow) { return (colOrRow - 1) * kSquarePixels; }

// The square holding field pixel (x, y); a pixel on a square's left or top
// edge belongs to that square. Off the board outside 0..359.
constexpr Square SquareAt(int x, int y) {
  const auto index = [](int p) { return p < 0 ? 0 : p / kSquarePixels + 1; };
  return {index(x), index(y)};
}

}  // namespace quadrilla
