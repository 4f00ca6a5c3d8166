// A game on a known deal for the screen-reader tests, with the board's
// memory following it as the window does after every command.
#pragma once

#include "fakes/game_rig.h"
#include "fakes/scripted_random.h"
#include "shell/accessibility/boardmemory.h"
#include "shell/accessibility/boardwords.h"

namespace quadrilla::testing {

// One set: the pawns on the top row, the other figures on the row below
// (bishops a7 b7, knights c7 d7, rooks e7 f7, queen g7, king h7); the rest
// of the board is empty. The bishop on b7 threatens the queen's start
// square h1 along the diagonal.
inline std::vector<Square> TopRowsDeal() {
  std::vector<Square> deal;
  for (int col = 1; col <= 8; ++col) deal.push_back({col, 1});
  for (int col = 1; col <= 8; ++col) deal.push_back({col, 2});
  return deal;
}

struct BoardGame {
  BoardGame() {
    random.refill = [] { return DealDraws(TopRowsDeal()); };
    Run([this] { rig.game.NewGame(rig.now); });
  }

  // Runs a command and lets the memory follow, as the window does.
  template <typename Command>
  void Run(Command command) {
    const GameState before = state();
    command();
    memory.Follow(before, state());
  }
  void Move(Direction direction, int times = 1) {
    for (int i = 0; i < times; ++i) Run([&] { rig.game.Move(direction); });
  }
  void Mark(Square square) { Run([&] { rig.game.Mark(square); }); }

  const GameState& state() const { return rig.game.state(); }
  QString Cell(Square square) const { return a11y::CellName(state(), memory, square); }

  ScriptedRandom random;
  GameRig rig{random};
  a11y::BoardMemory memory;
};

}  // namespace quadrilla::testing
