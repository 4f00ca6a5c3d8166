// The queen's moves: stepping, the board's edges, lids opening with their
// sound, the threat icons after a move, stepping onto figures, and the
// explosion's picture reaching the lid to the right.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

using Sounds = std::vector<Sound>;

int QueenMovesIn(const std::vector<std::string>& calls) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
    return call.rfind("MoveQueen", 0) == 0;
  }));
}

class Moves : public GameFixture {
 protected:
  // Columns 1..4 and row 8 free of figures.
  const Deal kDeal = CornerDeal({}, /*topRight=*/true);
  void SetUp() override { StartGameWith(kDeal); }
  // Walks the queen to (col, row) from (8, 8): left along row 8, then up.
  void WalkTo(int col, int row) {
    while (s.queen.col > col) game.Move(Direction::Left);
    while (s.queen.row > row) game.Move(Direction::Up);
  }
};

struct MoveCase {
  Direction direction;
  Square from;
  Square to;
};

class MoveEdges : public Moves, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveEdges, StepsOneSquareOrStaysAtTheEdge) {
  const MoveCase m = GetParam();
  WalkTo(m.from.col, m.from.row);
  // Come back down/right to the start of the case where WalkTo cannot reach.
  while (s.queen.row < m.from.row) game.Move(Direction::Down);
  while (s.queen.col < m.from.col) game.Move(Direction::Right);
  ASSERT_EQ(s.queen, m.from);
  field.calls.clear();

  game.Move(m.direction);
  EXPECT_EQ(s.queen, m.to);
  EXPECT_EQ(field.picture.queen, m.to);
  EXPECT_EQ(QueenMovesIn(field.calls), m.from == m.to ? 0 : 1) << "one jump, or none at the edge";
  EXPECT_FALSE(s.closedLids(m.to));
  EXPECT_NE(field.Lid(m.to), LidState::Closed);
  // The threat column shows the queen's square at once, at the edge too.
  EXPECT_EQ(s.ThreatsShown(), ThreatKindsAt(ThreatsOf(BoardOf(kDeal)), m.to));
  ExpectFlow(Phase::Running);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdge, MoveEdges,
    ::testing::Values(MoveCase{Direction::Up, {4, 1}, {4, 1}}, MoveCase{Direction::Up, {4, 5}, {4, 4}},
                      MoveCase{Direction::Down, {4, 8}, {4, 8}}, MoveCase{Direction::Down, {4, 5}, {4, 6}},
                      MoveCase{Direction::Left, {1, 5}, {1, 5}}, MoveCase{Direction::Left, {4, 5}, {3, 5}},
                      MoveCase{Direction::Right, {8, 5}, {8, 5}}, MoveCase{Direction::Right, {4, 5}, {5, 5}},
                      MoveCase{Direction::Up, {1, 1}, {1, 1}}, MoveCase{Direction::Left, {1, 1}, {1, 1}},
                      MoveCase{Direction::Down, {8, 8}, {8, 8}}, MoveCase{Direction::Right, {8, 8}, {8, 8}}));

TEST_F(Moves, OpensExactlyTheEnteredLidWithItsSound) {
  game.Move(Direction::Left);  // to (7, 8)
  EXPECT_EQ(field.Lid({7, 8}), LidState::Opening);
  EXPECT_EQ(field.Lid({6, 8}), LidState::Closed);
  EXPECT_EQ(field.Lid({7, 7}), LidState::Closed);
  EXPECT_EQ(field.ClosedLids(), 62);
  EXPECT_EQ(field.opened, (std::vector<Square>{{7, 8}}));
  EXPECT_EQ(rig.sound.played, (Sounds{Sound::Uncover}));

  // Back onto open squares: nothing opens, nothing sounds.
  game.Move(Direction::Right);
  game.Move(Direction::Left);
  Frame();
  EXPECT_EQ(rig.sound.played.size(), 1u);
  EXPECT_EQ(field.opened.size(), 1u);

  ToggleSound(game);
  game.Move(Direction::Up);  // to (7, 7), silently
  EXPECT_EQ(field.Lid({7, 7}), LidState::Opening);
  EXPECT_EQ(rig.sound.played.size(), 1u);
}

TEST_F(GameFixture, ThreatIconsFollowTheQueenAtOnce) {
  // The pawn on (7, 6) threatens (8, 7); the rook on (6, 3) row 3 and column 6.
  StartGameWith(CornerDeal({{Kind::Pawn, {7, 6}}, {Kind::Rook, {6, 3}}}));
  EXPECT_TRUE(s.ThreatsShown().empty());
  game.Move(Direction::Up);  // to (8, 7)
  ASSERT_EQ(s.ThreatsShown().count, 1);
  EXPECT_EQ(s.ThreatsShown().kinds[0], Kind::Pawn);

  game.Move(Direction::Up);
  game.Move(Direction::Up);
  game.Move(Direction::Up);  // to (8, 4): neither threatens
  EXPECT_TRUE(s.ThreatsShown().empty());
  game.Move(Direction::Up);  // to (8, 3): the rook's row
  ASSERT_EQ(s.ThreatsShown().count, 1);
  EXPECT_EQ(s.ThreatsShown().kinds[0], Kind::Rook);
}

TEST_F(GameFixture, SteppingOnAHiddenFigureExplodesAndRevealsTheRest) {
  // A knight above the queen; the bishop on (2, 8) comes sixth column by
  // column but would come last row by row.
  game.SetOptions(WithOption(s.options, &Options::protectedArea, false));
  Deal deal = FirstSquares(16);
  deal[8] = {2, 8};   // a bishop
  deal[10] = {8, 7};  // a knight
  StartGameWith(deal);
  game.Move(Direction::Up);

  EXPECT_EQ(s.board(8, 7), kNoFigure) << "the figure under the queen is gone";
  EXPECT_EQ(s.found, 0);
  EXPECT_TRUE(field.picture.exploded);
  // The step's own lid sounds; the reveal is silent, column by column.
  EXPECT_EQ(rig.sound.played, (Sounds{Sound::Uncover, Sound::Explosion}));
  EXPECT_EQ(field.opened, (std::vector<Square>{{8, 7}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                               {1, 6}, {1, 7}, {2, 1}, {2, 3}, {2, 5}, {2, 6},
                                               {2, 7}, {2, 8}, {3, 1}, {3, 2}}));
  EXPECT_EQ(field.calls.back(), "ExplodeQueen") << "the figures show, then the queen explodes";
  EXPECT_EQ(field.ClosedLids(), 63 - 16);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(s.closedLids(col, row), field.Lid({col, row}) == LidState::Closed) << col << "," << row;
  ExpectFlow(Phase::Exploded);

  // Later frames do not explode again; in column 8 nothing lies to the right.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(rig.sound.played, (Sounds{Sound::Uncover, Sound::Explosion}));
  ExpectFlow(Phase::Exploded);
}

TEST_F(GameFixture, SteppingOnAFoundFigureIsSafe) {
  StartGame();
  Press(8, 7);  // the usual deal's pawn
  game.Move(Direction::Up);
  EXPECT_EQ(s.queen, (Square{8, 7}));
  EXPECT_FALSE(field.picture.exploded);
  ExpectFlow(Phase::Running);
}

// The exploding queen's picture is wider than a square: on the frames it
// burns it reaches the lid to her right, which then opens, with its sound
// when that lid was still closed and sound effects are on.
struct ReachCase {
  const char* name;
  bool figureToTheRight;  // the reveal has opened that lid already
  bool soundOn;
  bool gameOver;          // W on the last life, answered No, before the frame
  Sounds afterExplosion;  // what sounds from the first frame on
  LidState rightLid;
};
class ExplosionReach : public GameFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ExplosionReach, OpensTheLidToTheRightOnce) {
  const ReachCase& k = GetParam();
  // The queen will explode on (7, 7), from (7, 8).
  std::vector<Placement> placed = {{Kind::Pawn, {7, 7}}};
  if (k.figureToTheRight) placed.push_back({Kind::Pawn, {8, 7}});
  if (k.gameOver) {
    StartGame();
    for (int i = 0; i < 5; ++i) {
      ExplodeByStep();
      if (i == 4) NextDeal(CornerDeal(placed));
      Continue();
    }
  } else {
    StartGameWith(CornerDeal(placed));
  }
  ASSERT_EQ(s.lives, k.gameOver ? 1 : 6);
  if (!k.soundOn) ToggleSound(game);
  game.Move(Direction::Left);
  game.Move(Direction::Up);
  ASSERT_EQ(s.phase, Phase::Exploded);
  if (k.gameOver) {
    Continue();
    Answer(Question::GameLost, false);
    ASSERT_EQ(s.phase, Phase::GameOver);
  }
  rig.sound.played.clear();

  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(rig.sound.played, k.afterExplosion);
  EXPECT_EQ(field.Lid({8, 7}), k.rightLid);
  EXPECT_EQ(field.Lid({8, 6}), LidState::Closed) << "nothing but the lid to the right";
  EXPECT_EQ(s.closedLids(8, 7), k.rightLid == LidState::Closed);
}
INSTANTIATE_TEST_SUITE_P(
    Table, ExplosionReach,
    ::testing::Values(
        ReachCase{"closed", false, true, false, {Sound::Uncover}, LidState::Opening},
        ReachCase{"revealed_already", true, true, false, {}, LidState::Opening},
        ReachCase{"sound_off", false, false, false, {}, LidState::Opening},
        ReachCase{"after_the_game_is_lost", false, true, true, {Sound::Uncover}, LidState::Opening}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

TEST_F(GameFixture, OnlyTheExplodedQueensRightNeighbourOpensByTheExplosion) {
  StartGame();
  game.ExplosionReachedLid({7, 8});  // a running round: no explosion
  EXPECT_EQ(field.Lid({7, 8}), LidState::Closed);

  game.Move(Direction::Left);  // (7, 8)
  game.Move(Direction::Right);
  ExplodeByStep();  // on (8, 7)
  game.ExplosionReachedLid({8, 6});
  game.ExplosionReachedLid({7, 7});
  EXPECT_EQ(field.Lid({8, 6}), LidState::Closed);
  EXPECT_EQ(field.Lid({7, 7}), LidState::Closed);

  // A late report from the last round changes nothing in the next.
  Continue();
  rig.sound.played.clear();
  game.ExplosionReachedLid({8, 8});
  game.ExplosionReachedLid({8, 7});
  EXPECT_EQ(field.Lid({8, 7}), LidState::Closed);
  EXPECT_TRUE(rig.sound.played.empty());
}

class Arrows : public Moves, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Arrows, MoveOnlyWhileTheRoundRuns) {
  WalkTo(GetParam().from.col, GetParam().from.row);
  game.Move(GetParam().direction);
  EXPECT_EQ(s.queen, GetParam().to);

  // Paused: no direction moves, and W does nothing either.
  game.Pause();
  const GameState before = s;
  const FieldPicture picture = field.picture;
  for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) game.Move(d);
  Continue();
  EXPECT_EQ(s, before);
  EXPECT_EQ(field.picture, picture);
}
INSTANTIATE_TEST_SUITE_P(AllDirections, Arrows,
                         ::testing::Values(MoveCase{Direction::Up, {3, 5}, {3, 4}},
                                           MoveCase{Direction::Down, {3, 5}, {3, 6}},
                                           MoveCase{Direction::Left, {3, 5}, {2, 5}},
                                           MoveCase{Direction::Right, {3, 5}, {4, 5}}));

TEST_F(GameFixture, NothingMovesAfterAnExplosionOrBeforeTheFirstGame) {
  StartGame();
  ExplodeByStep();
  const GameState before = s;
  const FieldPicture picture = field.picture;
  for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) game.Move(d);
  EXPECT_EQ(s, before);
  EXPECT_EQ(field.picture, picture);

  // A fresh program has no queen: moves, marks and the explosion's report
  // touch nothing.
  ScriptedRandom noDraws;
  GameRig fresh(noDraws);
  const GameState start = fresh.game.state();
  for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
    fresh.game.Move(d);
  fresh.game.Mark({1, 1});
  fresh.game.ExplosionReachedLid({8, 8});
  EXPECT_EQ(fresh.game.state(), start);
  EXPECT_EQ(fresh.game.state().phase, Phase::NoGame);
  EXPECT_EQ(fresh.field.calls, (std::vector<std::string>{"ShowEmptyBoard"}));
  EXPECT_TRUE(fresh.sound.played.empty());
}

}  // namespace
}  // namespace quadrilla::testing
