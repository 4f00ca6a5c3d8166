// A game wired to fakes, with the few helpers the rules' tests share:
// scripted deals, marking a square, ticking the clock and the frame loop,
// the usual ways a round ends, and the phase with the lives it allows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fakes/game_rig.h"
#include "fakes/scripted_random.h"
#include "game/game.h"
#include "game/scoring.h"

namespace quadrilla::testing {

// The squares of a deal, one per figure in dealing order.
using Deal = std::vector<Square>;

// Where in a set's dealing order each kind's figures come.
constexpr int FirstSlotOf(Kind kind) {
  switch (kind) {
    case Kind::Pawn: return 0;
    case Kind::Bishop: return 8;
    case Kind::Knight: return 10;
    case Kind::Rook: return 12;
    case Kind::Queen: return 14;
    case Kind::King: return 15;
  }
  return 0;
}

// The kind dealt at a place of a set's dealing order (0..15).
constexpr Kind KindAtSlot(int slot) {
  if (slot < 8) return Kind::Pawn;
  if (slot < 10) return Kind::Bishop;
  if (slot < 12) return Kind::Knight;
  if (slot < 14) return Kind::Rook;
  return slot == 14 ? Kind::Queen : Kind::King;
}

// The board a deal makes.
inline Board BoardOf(const Deal& deal) {
  Board board = NoFigures();
  for (std::size_t i = 0; i < deal.size(); ++i) board(deal[i]) = KindAtSlot(static_cast<int>(i % 16));
  return board;
}

// The first n squares column by column, rows 1..7: (1, 1) ... (1, 7), (2, 1) ...
inline Deal FirstSquares(int n) {
  Deal deal;
  for (int i = 0; i < n; ++i) deal.push_back({i / 7 + 1, i % 7 + 1});
  return deal;
}

struct Placement {
  Kind kind;
  Square square;
};

// One set packed into the board's top-left 4x4 corner, its rooks, bishops
// and queen walled in by the others: it threatens nothing outside columns
// 1..6 and rows 1..6, so the queen's way along row 8 and columns 7 and 8 is
// free and unthreatened. `placed` moves figures out of the corner, each to
// its own square, the kind's figures in dealing order. The walls hold while
// at most five pawns move and the second bishop and the second knight do not
// both move. `topRight` packs the corner on the right instead (column c at
// 9 - c), leaving columns 1..4 free.
inline Deal CornerDeal(const std::vector<Placement>& placed = {}, bool topRight = false) {
  // Pawns on the top and left edges first; the inner four hold the rays.
  static constexpr std::array<Square, 16> kCorner = {{
      {2, 1}, {3, 1}, {4, 1}, {1, 2}, {1, 3}, {4, 2}, {4, 3}, {3, 4},  // pawns
      {1, 1}, {2, 3},                                                  // bishops
      {1, 4}, {2, 4},                                                  // knights
      {2, 2}, {3, 3},                                                  // rooks
      {3, 2},                                                          // queen
      {4, 4}}};                                                        // king
  Deal deal(kCorner.begin(), kCorner.end());
  if (topRight) {
    for (Square& square : deal) square.col = kBoardSize + 1 - square.col;
  }
  std::array<int, kKindCount> used{};
  for (const Placement& p : placed) {
    const int kind = static_cast<int>(p.kind);
    deal[FirstSlotOf(p.kind) + used[kind]++] = p.square;
  }
  return deal;
}

// The deal every round gets unless a test scripts another: the corner set
// with its first pawn on (8, 7), right above the queen's start; a second
// set fills columns 5..7 of rows 1..5 and (8, 1).
inline Deal UsualDeal(int sets) {
  Deal deal = CornerDeal({{Kind::Pawn, {8, 7}}});
  if (sets == 2) {
    for (int col = 5; col <= 7; ++col)
      for (int row = 1; row <= 5; ++row) deal.push_back({col, row});
    deal.push_back({8, 1});
  }
  return deal;
}

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    random.refill = [this] { return DealDraws(UsualDeal(SetCount(s.options.sets))); };
  }

  // The first New game of the program asks nothing.
  void StartGame() { game.NewGame(rig.now); }
  // The next round, whichever command starts it, is dealt onto these squares.
  void NextDeal(const Deal& deal) { random.Queue(DealDraws(deal)); }
  void StartGameWith(const Deal& deal) {
    NextDeal(deal);
    StartGame();
  }

  void Press(int col, int row) { game.Mark({col, row}); }
  void Tick(std::uint32_t ms) {
    rig.now += ms;
    game.Tick(rig.now);
  }
  // The question the rules stopped at, answered; fails when none waits.
  void Answer(Question expected, bool yes) {
    ASSERT_EQ(game.question(), expected);
    game.Answer(yes, rig.now);
  }
  void Continue() { game.Continue(rig.now); }
  // Lets the clock count down to `seconds` left.
  void RunClockTo(std::int32_t seconds) {
    while (s.secondsLeft > seconds) Tick(1000);
  }
  void Frame() { rig.Frame(); }

  // Running -> Exploded: the queen steps up onto the usual deal's pawn.
  void ExplodeByStep() {
    ASSERT_NE(s.board(8, 7), kNoFigure) << "no figure above the queen";
    ASSERT_EQ(s.queen, kStartSquare);
    game.Move(Direction::Up);
  }
  // Running -> Round won: every hidden figure marked, column by column.
  void WinRound() {
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row)
        if (s.board(col, row) != kNoFigure) Press(col, row);
  }
  // Explosions followed by W until one life is left.
  void LoseFiveLives() {
    for (int i = 0; i < 5; ++i) {
      ExplodeByStep();
      Continue();
    }
  }

  // The phase, and the lives it allows: all six before the first game, none
  // after the last, at least one in between.
  void ExpectFlow(Phase phase) {
    EXPECT_EQ(s.phase, phase);
    if (phase == Phase::NoGame) {
      EXPECT_EQ(s.lives, kLives);
    } else if (phase == Phase::GameOver) {
      EXPECT_EQ(s.lives, 0);
    } else {
      EXPECT_GE(s.lives, 1);
    }
  }

  ScriptedRandom random{{}, 20240601, /*allowFallback=*/false};
  GameRig rig{random};
  Game& game = rig.game;
  const GameState& s = game.state();
  FakePlayField& field = rig.field;
};

}  // namespace quadrilla::testing
