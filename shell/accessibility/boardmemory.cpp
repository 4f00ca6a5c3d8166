#include "shell/accessibility/boardmemory.h"

namespace quadrilla::a11y {

bool NewRoundBetween(const GameState& before, const GameState& after) {
  if (after.phase == Phase::Running && before.phase != Phase::Running && before.phase != Phase::Paused) return true;
  if (after.found < before.found) return true;
  // Dealt again before anything was found: only a find or an explosion
  // changes the figures of a round.
  if (after.phase == Phase::Running && after.found == before.found && !(after.board == before.board)) return true;
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row)
      if (!before.closedLids(col, row) && after.closedLids(col, row)) return true;
  return false;
}

std::optional<Kind> KindOn(const Board& board, Square square) { return board(square); }

void BoardMemory::Follow(const GameState& before, const GameState& after) {
  if (after.phase == Phase::NoGame || NewRoundBetween(before, after)) {
    found_ = {};
    explosion_.reset();
  }
  // A right mark opens a closed lid and takes the figure under it off the board.
  if (after.found > before.found) {
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row) {
        const Square square{col, row};
        const bool opened = before.closedLids(square) && !after.closedLids(square);
        if (opened && !after.board(square)) {
          if (const auto kind = KindOn(before.board, square)) found_(square) = kind;
        }
      }
  }
  if (after.phase == Phase::Exploded && before.phase != Phase::Exploded) explosion_ = after.queen;
}

}  // namespace quadrilla::a11y
