// The round reset: every counter, panel and square a round starts from, and
// the sprites it keeps or remakes.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

using Calls = std::vector<std::string>;

class RoundReset : public GameFixture {};

int CountFigures(const Board& board) {
  int n = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) n += board(col, row) != kEmpty;
  return n;
}

TEST_F(RoundReset, FirstRoundKeepsStartSpritesLaterRoundsRemakeThem) {
  EXPECT_EQ(rig.field.calls, (Calls{"DrawChessBoard", "MakeDummy"}));
  rig.field.calls.clear();

  StartGame();
  EXPECT_FALSE(s.FirstRound);
  EXPECT_EQ(rig.field.calls, (Calls{"PlaceFigures", "PlacePlayerSprite", "CoverChessBoard"}));

  rig.field.calls.clear();
  game.ResetValues(false);
  EXPECT_EQ(rig.field.calls, (Calls{"ClearSprites", "MakeDummy", "DrawChessBoard", "PlaceFigures",
                                    "PlacePlayerSprite", "CoverChessBoard"}));
  EXPECT_EQ(rig.field.figures, s.board);  // the figure sprites show the new puzzle
}

// A start-up that a high-score file error cut short made no board and no
// probe: the first round makes them, so its open squares show the board and
// a right mark opens its lid like in any other round.
TEST(RoundResetAfterShortStartUp, FirstRoundMakesTheBoardAndProbe) {
  SeededRandom random{20240601};
  GameRig rig{random};
  rig.game.Neu1Click();
  EXPECT_EQ(rig.field.calls, (Calls{"DrawChessBoard", "MakeDummy", "PlaceFigures", "PlacePlayerSprite",
                                    "CoverChessBoard"}));
  ASSERT_TRUE(rig.field.background && rig.field.probe);

  const GameState& s = rig.game.state();
  int col = 0, row = 0;  // a square with a figure
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (s.board(c, r) != kEmpty) col = c, row = r;
  rig.game.DXDraw1MouseDown(MouseButton::Left, (col - 1) * kSquarePixels + 22, (row - 1) * kSquarePixels + 22);
  EXPECT_EQ(s.FoundCount, 1);
  EXPECT_EQ(rig.field.lids(col, row), Lid::Opening);

  rig.field.calls.clear();
  rig.game.ResetValues(false);  // later rounds as always: one board, one probe
  EXPECT_EQ(rig.field.calls, (Calls{"ClearSprites", "MakeDummy", "DrawChessBoard", "PlaceFigures",
                                    "PlacePlayerSprite", "CoverChessBoard"}));
}

TEST_F(RoundReset, LeavesAFreshRoundWhateverCameBefore) {
  StartGame();
  // Dirty everything a round touches.
  Press(1, 1);
  Press(2, 2);
  game.SpeedButton4Click();
  Tick(5000);
  rig.ticks.Advance(777);
  c.SpeedButton6 = true;
  c.SpeedButton1 = c.SpeedButton2 = c.SpeedButton3 = c.SpeedButton4 = false;
  c.Panel6Colour = TimeColour::Red;

  game.ResetValues(false);
  EXPECT_EQ(s.board(8, 8), kEmpty);
  EXPECT_EQ(CountFigures(s.board), 16);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(s.CoveredSquares(col, row), !(col == 8 && row == 8)) << col << "," << row;
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_EQ(s.FoundCount, 0);
  EXPECT_EQ(c.Panel4, 0);
  EXPECT_EQ(c.Panel5, 0);
  EXPECT_EQ(s.TimeLeft, 300);
  EXPECT_EQ(c.Panel6, 300);
  EXPECT_EQ(c.Panel6Colour, TimeColour::Lime);
  EXPECT_EQ(s.LastTick, rig.ticks.now);
  EXPECT_TRUE(c.Timer1);
  EXPECT_EQ(s.PlayerCol, 8);
  EXPECT_EQ(s.PlayerRow, 8);
  EXPECT_TRUE(c.SpeedButton1 && c.SpeedButton2 && c.SpeedButton3 && c.SpeedButton4);
  EXPECT_FALSE(c.SpeedButton6);
  EXPECT_EQ(rig.field.ClosedLids(), 63);
  EXPECT_EQ(rig.field.lids(8, 8), Lid::None);
  EXPECT_TRUE(rig.field.marks.empty());

  ThreatMaps expected;
  SetEndangeredSquares(s.board, expected);
  EXPECT_EQ(s.threats, expected);
}

struct DurationCase {
  RoundDuration duration;
  std::int32_t seconds;
};
class ResetDuration : public GameFixture, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ResetDuration, SetsTimeLeftFromTheCheckedItem) {
  s.options.duration = GetParam().duration;
  StartGame();
  EXPECT_EQ(s.TimeLeft, GetParam().seconds);
  EXPECT_EQ(c.Panel6, GetParam().seconds);
}
INSTANTIATE_TEST_SUITE_P(Durations, ResetDuration,
                         ::testing::Values(DurationCase{RoundDuration::norm, 300},
                                           DurationCase{RoundDuration::fgs, 200},
                                           DurationCase{RoundDuration::gen, 150}));

TEST_F(RoundReset, DealsTwoSetsWhenDoubleSetIsOn) {
  game.fig2Click();  // no game yet: no question
  StartGame();
  EXPECT_EQ(CountFigures(s.board), 32);
}

TEST_F(RoundReset, NextRoundKeepsScoreAndLivesNewGameRestoresThem) {
  StartGame();
  UseBoard({});
  Press(1, 1);  // wrong: -75
  c.lives = {false, false, true, true, true, true};
  game.ResetValues(false);
  EXPECT_EQ(s.Score, -75);
  EXPECT_EQ(c.Panel3, -75);
  EXPECT_EQ(c.lives, (std::array<bool, 6>{false, false, true, true, true, true}));

  game.ResetValues(true);
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(c.Panel3, 0);
  EXPECT_EQ(c.lives, (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST_F(RoundReset, LeavesFlagsSlotsAndPlayFieldToItsCallers) {
  StartGame();
  UseBoard({{7, 6, kPawn}});
  game.SpeedButton1Click();
  Frame();  // slots now show the pawn threatening (8, 7)
  s.RoundWon = true;
  s.UncoverSoundOn = false;
  s.ShowThreatsOnMove = true;
  s.MarkCol = 3;
  s.MarkRow = 4;
  c.DXDraw1 = false;
  c.Pause1 = false;
  c.NeuesRtsel1 = false;
  const KindList slots = c.threatSlots;

  game.ResetValues(false);
  EXPECT_TRUE(s.RoundWon);
  EXPECT_FALSE(s.UncoverSoundOn);
  EXPECT_TRUE(s.ShowThreatsOnMove);
  EXPECT_EQ(s.MarkCol, 3);
  EXPECT_EQ(s.MarkRow, 4);
  EXPECT_EQ(c.threatSlots, slots);
  EXPECT_FALSE(c.DXDraw1);
  EXPECT_FALSE(c.Pause1);
  EXPECT_FALSE(c.NeuesRtsel1);
}

}  // namespace
}  // namespace quadrilla::testing
