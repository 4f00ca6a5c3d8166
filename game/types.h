// Basic vocabulary of the rules: squares, directions, figure kinds and the
// 8x8 grids that hold them.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

#include "game/closedset.h"

namespace quadrilla {

constexpr int kBoardSize = 8;  // columns and rows, each counted 1..8

// A square of the board; column 1 is the left edge, row 1 the top edge.
struct Square {
  int col = 0;
  int row = 0;
  bool operator==(const Square&) const = default;
};

constexpr Square kStartSquare{8, 8};  // the queen starts every round bottom right

// The queen's four moves: up is towards row 1, left towards column 1.
enum class Direction { Up, Down, Left, Right };

// Figure kinds in the order they are always listed for the player.
enum class Kind { Pawn, Bishop, Knight, Rook, Queen, King };
constexpr auto kKindsInDisplayOrder =
    std::to_array({Kind::Pawn, Kind::Bishop, Kind::Knight, Kind::Rook, Kind::Queen, Kind::King});
constexpr int kKindCount = SizeInOrder(kKindsInDisplayOrder);

// What lies on a square of the board: a figure of some kind, or nothing.
using Figure = std::optional<Kind>;
constexpr Figure kNoFigure = std::nullopt;

constexpr bool OnBoard(int col, int row) {
  return col >= 1 && col <= kBoardSize && row >= 1 && row <= kBoardSize;
}
constexpr bool OnBoard(Square square) { return OnBoard(square.col, square.row); }

// The square one step in `direction`; may lie off the board.
constexpr Square Neighbour(Square square, Direction direction) {
  switch (direction) {
    case Direction::Up: return {square.col, square.row - 1};
    case Direction::Down: return {square.col, square.row + 1};
    case Direction::Left: return {square.col - 1, square.row};
    case Direction::Right: return {square.col + 1, square.row};
  }
  return square;
}

// 8x8 values addressed as (column, row), both 1..8; column 1 is the left
// edge, row 1 the top edge. Access outside the board is a programming error.
template <typename T>
class Grid {
 public:
  constexpr Grid() : cells_{} {}
  constexpr T& operator()(int col, int row) { return cells_[Index(col, row)]; }
  constexpr const T& operator()(int col, int row) const { return cells_[Index(col, row)]; }
  constexpr T& operator()(Square square) { return (*this)(square.col, square.row); }
  constexpr const T& operator()(Square square) const { return (*this)(square.col, square.row); }
  constexpr void Fill(const T& value) { cells_.fill(value); }
  constexpr bool operator==(const Grid&) const = default;

 private:
  static constexpr std::size_t Index(int col, int row) {
    assert(OnBoard(col, row));
    return static_cast<std::size_t>((col - 1) * kBoardSize + (row - 1));
  }
  std::array<T, kBoardSize * kBoardSize> cells_;
};

using Board = Grid<Figure>;
using SquareFlags = Grid<bool>;

}  // namespace quadrilla
