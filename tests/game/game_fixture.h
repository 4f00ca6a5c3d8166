// A game wired to fakes, with the few helpers the rules' tests share:
// dealing a known puzzle, pressing on a square, ticking the clock and the
// frame loop, and the six states of the game flow as the controls show them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "fakes/fake_sprite_field.h"
#include "game/game.h"
#include "game/random.h"

namespace quadrilla::testing {

// The six states of a game and the controls, flags and lives each shows.
enum class Flow { NoGame, Running, Paused, Exploded, RoundWon, GameOver };

inline const char* FlowName(Flow flow) {
  switch (flow) {
    case Flow::NoGame: return "No game";
    case Flow::Running: return "Running";
    case Flow::Paused: return "Paused";
    case Flow::Exploded: return "Exploded";
    case Flow::RoundWon: return "Round won";
    case Flow::GameOver: return "Game over";
  }
  return "?";
}

struct FlowRow {
  bool NeuesRtsel1, Pause1, Weiter1, arrows, W, DXDraw1;
  int fieldSize;
  bool Timer1, active, RoundWon;
};

inline FlowRow RowOf(Flow flow) {
  switch (flow) {  //  Neu   Pause  Weiter arrows W      field  size Timer  active won
    case Flow::NoGame: return {false, false, false, false, false, false, 360, false, false, false};
    case Flow::Running: return {true, true, false, true, false, true, 360, true, true, false};
    case Flow::Paused: return {true, false, true, false, false, false, 1, false, true, false};
    case Flow::Exploded: return {true, false, false, false, true, false, 360, false, true, false};
    case Flow::RoundWon: return {true, false, false, false, true, false, 360, false, true, true};
    case Flow::GameOver: return {false, false, false, false, false, false, 360, false, false, false};
  }
  return {};
}

// What differs between the state and the row of `flow`; empty when nothing does.
inline std::string FlowMismatch(const GameState& s, Flow flow) {
  const Controls& c = s.controls;
  const FlowRow row = RowOf(flow);
  std::string out;
  auto check = [&out](const char* name, auto actual, auto expected) {
    if (actual != expected) out += std::string(name) + " ";
  };
  check("NeuesRtsel1", c.NeuesRtsel1, row.NeuesRtsel1);
  check("Pause1", c.Pause1, row.Pause1);
  check("Weiter1", c.Weiter1, row.Weiter1);
  check("SpeedButton1", c.SpeedButton1, row.arrows);
  check("SpeedButton2", c.SpeedButton2, row.arrows);
  check("SpeedButton3", c.SpeedButton3, row.arrows);
  check("SpeedButton4", c.SpeedButton4, row.arrows);
  check("SpeedButton6", c.SpeedButton6, row.W);
  check("DXDraw1", c.DXDraw1, row.DXDraw1);
  check("DXDraw1Width", c.DXDraw1Width, row.fieldSize);
  check("DXDraw1Height", c.DXDraw1Height, row.fieldSize);
  check("Timer1", c.Timer1, row.Timer1);
  check("GameInProgress", s.GameInProgress, row.active);
  check("GameActive", s.GameActive, row.active);
  check("RoundWon", s.RoundWon, row.RoundWon);
  int visible = 0;
  for (bool life : c.lives) visible += life;
  if (flow == Flow::NoGame) check("lives(all six)", visible, 6);
  if (flow == Flow::GameOver) check("lives(none)", visible, 0);
  if (flow != Flow::NoGame && flow != Flow::GameOver) check("d6", c.lives[5], true);
  return out;
}

// Whether the state shows exactly the row of `flow` (FlowMismatch without the words).
inline bool MatchesFlow(const GameState& s, Flow flow) {
  const Controls& c = s.controls;
  const FlowRow row = RowOf(flow);
  int visible = 0;
  for (bool life : c.lives) visible += life;
  const bool livesOk = flow == Flow::NoGame     ? visible == 6
                       : flow == Flow::GameOver ? visible == 0
                                                : c.lives[5];
  return livesOk && c.NeuesRtsel1 == row.NeuesRtsel1 && c.Pause1 == row.Pause1 &&
         c.Weiter1 == row.Weiter1 && c.SpeedButton1 == row.arrows &&
         c.SpeedButton2 == row.arrows && c.SpeedButton3 == row.arrows &&
         c.SpeedButton4 == row.arrows && c.SpeedButton6 == row.W && c.DXDraw1 == row.DXDraw1 &&
         c.DXDraw1Width == row.fieldSize && c.DXDraw1Height == row.fieldSize &&
         c.Timer1 == row.Timer1 && s.GameInProgress == row.active && s.GameActive == row.active &&
         s.RoundWon == row.RoundWon;
}

// The one state whose row the controls match, if any.
inline std::optional<Flow> ClassifyFlow(const GameState& s) {
  std::optional<Flow> found;
  for (Flow flow : {Flow::NoGame, Flow::Running, Flow::Paused, Flow::Exploded, Flow::RoundWon,
                    Flow::GameOver}) {
    if (MatchesFlow(s, flow)) {
      if (found) return std::nullopt;
      found = flow;
    }
  }
  return found;
}

// Every field of the state, for "nothing changed" checks.
inline bool SameState(const GameState& a, const GameState& b) {
  auto scalars = [](const GameState& s) {
    return std::tie(s.PlayerCol, s.PlayerRow, s.MoveDirection, s.MarkCol, s.MarkRow, s.TimeLeft,
                    s.LastTick, s.Score, s.ErrorCount, s.FoundCount, s.FirstRound,
                    s.ShowThreatsOnMove, s.UncoverSoundOn, s.RoundWon, s.DoubleSet,
                    s.GameInProgress, s.GameActive);
  };
  return a.board == b.board && a.CoveredSquares == b.CoveredSquares && a.threats == b.threats &&
         scalars(a) == scalars(b) && a.options == b.options && a.controls == b.controls;
}

struct Placed {
  int col, row;
  FigureCode code;
};

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() { game.MakeEmptyBoard(); }

  // The first New game of the program asks nothing.
  void StartGame() { game.Neu1Click(); }

  // Replaces the dealt puzzle by these figures; the threat maps and slots follow.
  void UseBoard(const std::vector<Placed>& figures) {
    s.board.Fill(kEmpty);
    for (const Placed& p : figures) s.board(p.col, p.row) = p.code;
    game.SetEndangeredSquares();
    game.ShowEndangeringFigures(s.PlayerCol, s.PlayerRow);
  }
  // n pawns on the first n squares, column by column, rows 1..7.
  void UsePawns(int n) {
    std::vector<Placed> figures;
    for (int i = 0; i < n; ++i) figures.push_back({i / 7 + 1, i % 7 + 1, kPawn});
    UseBoard(figures);
  }
  static std::pair<int, int> PawnSquare(int i) { return {i / 7 + 1, i % 7 + 1}; }

  // A left press in the middle of the square.
  void Press(int col, int row, MouseButton button = MouseButton::Left) {
    game.DXDraw1MouseDown(button, (col - 1) * kSquarePixels + 22, (row - 1) * kSquarePixels + 22);
  }
  void Tick(std::uint32_t ms) {
    rig.ticks.Advance(ms);
    game.Timer1Timer();
  }
  void Frame() { rig.field.Frame(); }

  // Running -> Exploded: the queen steps up onto a hidden pawn.
  void ExplodeByStep() {
    UseBoard({{8, 7, kPawn}});
    game.SpeedButton1Click();
  }
  // Running -> Round won with one set: all 16 figures marked.
  void WinRound() {
    const int target = s.options.sets == FigureSets::fig1 ? 16 : 32;
    UsePawns(target);
    for (int i = 0; i < target; ++i) Press(PawnSquare(i).first, PawnSquare(i).second);
  }
  // Explosions followed by W until only d6 is left.
  void LoseFiveLives() {
    for (int i = 0; i < 5; ++i) {
      ExplodeByStep();
      game.SpeedButton6Click();
    }
  }

  void ExpectFlow(Flow flow) {
    EXPECT_EQ(FlowMismatch(s, flow), "") << "expected state " << FlowName(flow);
  }

  SeededRandom random{20240601};
  GameRig rig{random};
  Game& game = rig.game;
  GameState& s = game.state();
  Controls& c = s.controls;
};

}  // namespace quadrilla::testing
