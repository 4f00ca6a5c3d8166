// The queen's moves: stepping, the board's edges, lids opening with their
// sound, the threat icons after a move, and stepping onto figures.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

class Moves : public GameFixture {
 protected:
  void SetUp() override {
    StartGame();
    UseBoard({});
  }
  // Walks the queen over an empty board to (col, row), from (8, 8).
  void WalkTo(int col, int row) {
    while (s.PlayerCol > col) game.SpeedButton4Click();
    while (s.PlayerRow > row) game.SpeedButton1Click();
  }
};

enum class Arrow { Up, Down, Right, Left };

struct MoveCase {
  Arrow arrow;
  int fromCol, fromRow;
  int toCol, toRow;
};

class MoveEdges : public Moves, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveEdges, StepsOneSquareOrStaysAtTheEdge) {
  const MoveCase m = GetParam();
  WalkTo(m.fromCol, m.fromRow);
  // Come back down/right to the start of the case where WalkTo cannot reach.
  while (s.PlayerRow < m.fromRow) game.SpeedButton2Click();
  while (s.PlayerCol < m.fromCol) game.SpeedButton3Click();
  ASSERT_EQ(s.PlayerCol, m.fromCol);
  ASSERT_EQ(s.PlayerRow, m.fromRow);
  Frame();
  const int movesBefore = rig.field.playerMoves;

  switch (m.arrow) {
    case Arrow::Up: game.SpeedButton1Click(); break;
    case Arrow::Down: game.SpeedButton2Click(); break;
    case Arrow::Right: game.SpeedButton3Click(); break;
    case Arrow::Left: game.SpeedButton4Click(); break;
  }
  EXPECT_EQ(rig.field.playerMoves, movesBefore + 1);  // the handler ran once, with count 1
  EXPECT_EQ(s.PlayerCol, m.toCol);
  EXPECT_EQ(s.PlayerRow, m.toRow);
  EXPECT_EQ(rig.field.QueenCol(), m.toCol);
  EXPECT_EQ(rig.field.QueenRow(), m.toRow);
  EXPECT_EQ(s.MoveDirection, 0);
  EXPECT_FALSE(s.CoveredSquares(m.toCol, m.toRow));
  // Even at the edge the icons are refreshed by the next frame.
  EXPECT_TRUE(s.ShowThreatsOnMove);
  Frame();
  EXPECT_FALSE(s.ShowThreatsOnMove);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdge, MoveEdges,
    ::testing::Values(MoveCase{Arrow::Up, 4, 1, 4, 1}, MoveCase{Arrow::Up, 4, 5, 4, 4},
                      MoveCase{Arrow::Down, 4, 8, 4, 8}, MoveCase{Arrow::Down, 4, 5, 4, 6},
                      MoveCase{Arrow::Left, 1, 5, 1, 5}, MoveCase{Arrow::Left, 4, 5, 3, 5},
                      MoveCase{Arrow::Right, 8, 5, 8, 5}, MoveCase{Arrow::Right, 4, 5, 5, 5},
                      MoveCase{Arrow::Up, 1, 1, 1, 1}, MoveCase{Arrow::Left, 1, 1, 1, 1},
                      MoveCase{Arrow::Down, 8, 8, 8, 8}, MoveCase{Arrow::Right, 8, 8, 8, 8}));

TEST_F(Moves, OpensExactlyTheEnteredLidWithItsSound) {
  game.SpeedButton4Click();  // to (7, 8)
  EXPECT_EQ(rig.field.lids(7, 8), Lid::Opening);
  EXPECT_EQ(rig.field.lids(6, 8), Lid::Closed);
  EXPECT_EQ(rig.field.lids(7, 7), Lid::Closed);
  EXPECT_EQ(rig.field.ClosedLids(), 62);
  EXPECT_EQ(rig.sound.played, (std::vector<std::string>{"Uncover"}));

  // Back onto an open square: nothing opens, nothing sounds.
  game.SpeedButton3Click();
  game.SpeedButton4Click();
  Frame();
  EXPECT_EQ(rig.sound.played.size(), 1u);

  game.Soundeffekte1Click();
  game.SpeedButton1Click();  // to (7, 7), silently
  EXPECT_EQ(rig.field.lids(7, 7), Lid::Opening);
  EXPECT_EQ(rig.sound.played.size(), 1u);
}

TEST_F(Moves, ThreatIconsFollowTheQueenOneFrameLater) {
  UseBoard({{7, 6, kPawn}, {2, 3, kRook}});  // pawn threatens (8, 7); rook row 3 and column 2
  EXPECT_TRUE(c.threatSlots.empty());
  game.SpeedButton1Click();  // to (8, 7)
  EXPECT_TRUE(c.threatSlots.empty()) << "refreshed by the next frame, not the command";
  Frame();
  EXPECT_EQ(c.threatSlots, ThreatKindsAt(s.threats, 8, 7));
  ASSERT_EQ(c.threatSlots.count, 1);
  EXPECT_EQ(c.threatSlots.kinds[0], Kind::Pawn);

  game.SpeedButton1Click();
  game.SpeedButton1Click();
  game.SpeedButton1Click();  // to (8, 4): neither threatens
  game.SpeedButton1Click();  // to (8, 3): the rook's row
  Frame();
  ASSERT_EQ(c.threatSlots.count, 1);
  EXPECT_EQ(c.threatSlots.kinds[0], Kind::Rook);
}

TEST_F(Moves, SteppingOnAHiddenFigureExplodesAndRevealsTheRest) {
  // The bishop on (2, 8) comes second column by column but last row by row.
  UseBoard({{8, 7, kKnight}, {1, 1, kPawn}, {3, 5, kKing}, {3, 2, kRook}, {6, 7, kQueen},
            {2, 8, kBishop}});
  game.SpeedButton1Click();

  EXPECT_EQ(s.board(8, 7), kEmpty);
  EXPECT_EQ(s.FoundCount, 0);
  EXPECT_TRUE(rig.field.queenExploded);
  // The step's own lid sounds; the reveal is silent, column by column.
  EXPECT_EQ(rig.sound.played, (std::vector<std::string>{"Uncover", "Explosion"}));
  EXPECT_EQ(rig.field.opened, (std::vector<std::pair<int, int>>{
                                  {8, 7}, {1, 1}, {2, 8}, {3, 2}, {3, 5}, {6, 7}}));
  EXPECT_EQ(rig.field.probeX, 45 * 6 - 20);  // the probe stays on the last revealed square
  EXPECT_EQ(rig.field.probeY, 45 * 7 - 20);
  EXPECT_TRUE(s.CoveredSquares(3, 5)) << "the reveal leaves CoveredSquares alone";
  EXPECT_TRUE(s.UncoverSoundOn);
  ExpectFlow(Flow::Exploded);

  // Later frames do not explode again.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(rig.sound.Count("Explosion"), 1);
  ExpectFlow(Flow::Exploded);
}

TEST_F(Moves, SteppingOnAFoundFigureIsSafe) {
  UseBoard({{8, 7, kBishop}, {1, 1, kPawn}});
  Press(8, 7);
  game.SpeedButton1Click();
  Frame();
  EXPECT_EQ(s.PlayerRow, 7);
  EXPECT_FALSE(rig.field.queenExploded);
  ExpectFlow(Flow::Running);
}

struct KeyCase {
  GameKey key;
  int col, row;  // where the queen ends from (4, 4)
};
class Keys : public Moves, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, ArrowKeysActThroughTheirButtonsOnly) {
  WalkTo(4, 4);
  game.FormKeyUp(GetParam().key);
  EXPECT_EQ(s.PlayerCol, GetParam().col);
  EXPECT_EQ(s.PlayerRow, GetParam().row);

  // With the buttons disabled (paused) a key moves nothing.
  game.Pause1Click();
  const GameState before = s;
  game.FormKeyUp(GetParam().key);
  game.SpeedButton1Click();
  game.SpeedButton2Click();
  game.SpeedButton3Click();
  game.SpeedButton4Click();
  EXPECT_TRUE(SameState(before, s));
}
INSTANTIATE_TEST_SUITE_P(AllArrows, Keys,
                         ::testing::Values(KeyCase{GameKey::Up, 4, 3}, KeyCase{GameKey::Down, 4, 5},
                                           KeyCase{GameKey::Left, 3, 4},
                                           KeyCase{GameKey::Right, 5, 4},
                                           KeyCase{GameKey::W, 4, 4}));

TEST_F(Moves, NothingMovesAfterAnExplosionOrBeforeTheFirstGame) {
  ExplodeByStep();
  const GameState before = s;
  for (GameKey key : {GameKey::Up, GameKey::Down, GameKey::Left, GameKey::Right})
    game.FormKeyUp(key);
  game.SpeedButton2Click();
  EXPECT_TRUE(SameState(before, s));

  // A fresh program has no queen: a stray move handler touches nothing.
  SeededRandom otherRandom(1);
  GameRig fresh(otherRandom);
  fresh.game.PlayerMoveHandler();
  fresh.game.Explode();
  EXPECT_EQ(fresh.game.state().PlayerCol, 0);
  EXPECT_TRUE(fresh.sound.played.empty());
}

}  // namespace
}  // namespace quadrilla::testing
