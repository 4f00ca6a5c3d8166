// Marks: which square a press hits, right and wrong marks with their points
// and sounds, the fifth error, winning a round, and presses that do nothing.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

class Marks : public GameFixture {
 protected:
  void SetUp() override { StartGame(); }
  // Options chosen before the game starts, so no question is asked.
  void StartWith(FigureSets sets, bool gb, RoundDuration duration) {
    s.options.sets = sets;
    s.DoubleSet = sets == FigureSets::fig2;
    s.options.gb = gb;
    s.options.duration = duration;
    s.GameInProgress = false;
    game.Neu1Click();
  }
};

struct ScoreCase {
  FigureSets sets;
  bool gb;
  RoundDuration duration;
  std::int32_t timeLeft;
  std::int32_t markPoints;  // of a right mark that does not win
  std::int32_t bonus;       // of the mark that wins
};

class Scoring : public Marks, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Scoring, RightMarksAndTheVictoryBonus) {
  const ScoreCase k = GetParam();
  StartWith(k.sets, k.gb, k.duration);
  const int target = k.sets == FigureSets::fig1 ? 16 : 32;
  UsePawns(target);
  s.TimeLeft = k.timeLeft;

  for (int i = 0; i < target - 1; ++i) {
    Press(PawnSquare(i).first, PawnSquare(i).second);
    ASSERT_EQ(s.Score, (i + 1) * k.markPoints) << "mark " << i + 1;
    ASSERT_EQ(c.Panel3, s.Score);
    ASSERT_EQ(s.FoundCount, i + 1);
    ASSERT_EQ(c.Panel5, i + 1);
  }
  ExpectFlow(Flow::Running);
  EXPECT_EQ(rig.sound.Count("Uncover"), target - 1);

  const auto [col, row] = PawnSquare(target - 1);
  Press(col, row);
  EXPECT_EQ(s.Score, target * k.markPoints + k.bonus);
  EXPECT_EQ(c.Panel3, s.Score);
  EXPECT_EQ(s.FoundCount, target);
  EXPECT_EQ(rig.sound.played.back(), "Victory");
  EXPECT_EQ(rig.sound.Count("Uncover"), target - 1) << "the winning mark plays Victory instead";
  EXPECT_EQ(static_cast<int>(rig.field.marks.size()), target);
  EXPECT_EQ(rig.field.marks.back(), std::make_pair((col - 1) * 45, (row - 1) * 45));
  EXPECT_TRUE(c.threatSlots.empty());  // nothing is left to threaten the queen
  ExpectFlow(Flow::RoundWon);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Scoring,
    ::testing::Values(
        ScoreCase{FigureSets::fig1, true, RoundDuration::norm, 120, 360, 1000},
        ScoreCase{FigureSets::fig1, false, RoundDuration::norm, 120, 660, 1000},
        ScoreCase{FigureSets::fig2, true, RoundDuration::norm, 120, 600, 1000},
        ScoreCase{FigureSets::fig2, false, RoundDuration::norm, 120, 900, 1000},
        ScoreCase{FigureSets::fig1, true, RoundDuration::fgs, 200, 600, 2500},
        ScoreCase{FigureSets::fig2, false, RoundDuration::fgs, 7, 335, 2500},
        ScoreCase{FigureSets::fig1, true, RoundDuration::gen, 150, 450, 5000},
        ScoreCase{FigureSets::fig2, true, RoundDuration::gen, 1, 5, 5000}));

TEST_F(Marks, TwoSetsAreNotWonAtTheSixteenthMark) {
  StartWith(FigureSets::fig2, true, RoundDuration::norm);
  UsePawns(32);
  for (int i = 0; i < 16; ++i) Press(PawnSquare(i).first, PawnSquare(i).second);
  EXPECT_EQ(s.FoundCount, 16);
  EXPECT_EQ(rig.sound.Count("Victory"), 0);
  ExpectFlow(Flow::Running);
}

TEST_F(Marks, WrongMarksCostPointsAndTheFifthExplodes) {
  UseBoard({{8, 1, kRook}});
  for (int i = 1; i <= 4; ++i) {
    Press(i, 3);
    EXPECT_EQ(s.ErrorCount, i);
    EXPECT_EQ(c.Panel4, i);
    EXPECT_EQ(s.Score, -75 * i) << "points go below zero";
    EXPECT_EQ(c.Panel3, -75 * i);
    EXPECT_EQ(rig.sound.Count("Fehler"), i);
    ExpectFlow(Flow::Running);
  }
  EXPECT_EQ(rig.sound.played.size(), 4u) << "the marked lids open silently";

  Press(5, 3);
  EXPECT_EQ(rig.sound.Count("Fehler"), 4) << "no Fehler for the fifth error";
  EXPECT_EQ(rig.sound.played.back(), "Explosion");
  EXPECT_EQ(c.Panel4, 5);
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_EQ(s.Score, -375);
  EXPECT_EQ(rig.field.lids(8, 1), Lid::Opening) << "the rook is revealed";
  EXPECT_TRUE(rig.field.queenExploded);
  ExpectFlow(Flow::Exploded);

  // Frames afterwards do not explode a second time, and the panel stays at 5.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(rig.sound.Count("Explosion"), 1);
  EXPECT_EQ(c.Panel4, 5);
}

TEST_F(Marks, ARightMarkRecomputesThreatsForTheQueensSquare) {
  // The pawn on (8, 4) shields the queen on (8, 8) from the rook on (8, 1).
  UseBoard({{8, 1, kRook}, {8, 4, kPawn}, {1, 1, kKing}});
  EXPECT_TRUE(c.threatSlots.empty());
  Press(8, 4);
  EXPECT_EQ(s.board(8, 4), kEmpty);
  EXPECT_FALSE(s.CoveredSquares(8, 4));
  EXPECT_TRUE(s.threats.RookThreats(8, 8));
  ASSERT_EQ(c.threatSlots.count, 1);
  EXPECT_EQ(c.threatSlots.kinds[0], Kind::Rook);
  EXPECT_EQ(rig.sound.played, (std::vector<std::string>{"Uncover"}));
  EXPECT_EQ(rig.field.marks, (std::vector<std::pair<int, int>>{{315, 135}}));
}

struct PixelCase {
  int x, y;
  int col, row;
};
class PressPixels : public Marks, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PressPixels, OpensTheLidOfThePressedSquare) {
  const PixelCase p = GetParam();
  UseBoard({});
  rig.field.SetProbePosition(200, 20);  // the last mouse move went elsewhere
  game.DXDraw1MouseDown(MouseButton::Left, p.x, p.y);
  EXPECT_EQ(s.MarkCol, p.col);
  EXPECT_EQ(s.MarkRow, p.row);
  EXPECT_EQ(rig.field.opened, (std::vector<std::pair<int, int>>{{p.col, p.row}}));
  EXPECT_FALSE(s.CoveredSquares(p.col, p.row));
}
INSTANTIATE_TEST_SUITE_P(Edges, PressPixels,
                         ::testing::Values(PixelCase{45, 90, 2, 3}, PixelCase{44, 89, 1, 2},
                                           PixelCase{0, 0, 1, 1}, PixelCase{359, 0, 8, 1},
                                           PixelCase{0, 359, 1, 8}, PixelCase{314, 314, 7, 7}));

struct InertCase {
  const char* what;
  MouseButton button;
  int x, y;
};
class InertPresses : public Marks, public ::testing::WithParamInterface<InertCase> {};

TEST_P(InertPresses, ChangeNothing) {
  UseBoard({{2, 2, kPawn}});
  game.SpeedButton4Click();  // (7, 8) is open now
  Press(3, 3);               // (3, 3) was marked before
  const GameState before = s;
  const auto sounds = rig.sound.played;
  const auto opened = rig.field.opened;
  game.DXDraw1MouseDown(GetParam().button, GetParam().x, GetParam().y);
  // A left press on an open square still remembers it as the mark square.
  GameState after = s;
  after.MarkCol = before.MarkCol;
  after.MarkRow = before.MarkRow;
  EXPECT_TRUE(SameState(before, after)) << GetParam().what;
  EXPECT_EQ(rig.sound.played, sounds);
  EXPECT_EQ(rig.field.opened, opened);
}
INSTANTIATE_TEST_SUITE_P(
    Table, InertPresses,
    ::testing::Values(InertCase{"right button", MouseButton::Right, 60, 60},
                      InertCase{"middle button", MouseButton::Middle, 60, 60},
                      InertCase{"the queen's square", MouseButton::Left, 330, 330},
                      InertCase{"a square the queen opened", MouseButton::Left, 300, 330},
                      InertCase{"a square marked before", MouseButton::Left, 100, 100},
                      InertCase{"beyond pixel 359", MouseButton::Left, 360, 10},
                      InertCase{"below pixel 359", MouseButton::Left, 10, 360},
                      InertCase{"far outside", MouseButton::Left, 5000, 5000},
                      InertCase{"left of the field", MouseButton::Left, -1, 10},
                      InertCase{"above the field", MouseButton::Left, 10, -45}));

// States in which no round is in play, and the command that brings one back.
enum class Halt { NoGame, Paused, Exploded, RoundWon, LastLifeHidden };
struct HaltCase {
  const char* name;
  Halt halt;
};
class RefusedPresses : public GameFixture, public ::testing::WithParamInterface<HaltCase> {
 protected:
  // A pawn stays hidden on (2, 1) in every state but the won round.
  void Reach(Halt halt) {
    if (halt == Halt::NoGame) return;
    StartGame();
    UseBoard({{2, 1, kPawn}});
    switch (halt) {
      case Halt::Paused:
        Press(3, 8);  // four errors: one more would explode the queen
        Press(4, 8);
        Press(5, 8);
        Press(6, 8);
        game.Pause1Click();
        break;
      case Halt::Exploded:
        UseBoard({{2, 1, kPawn}, {8, 7, kPawn}});
        game.SpeedButton1Click();
        break;
      case Halt::RoundWon: WinRound(); break;
      case Halt::LastLifeHidden:
        // The game is lost, but a failed high-score entry left the field on.
        LoseFiveLives();
        UseBoard({{2, 1, kPawn}, {8, 7, kPawn}});
        game.SpeedButton1Click();
        rig.highscores.failure = "Dateizugriff verweigert";
        EXPECT_THROW(game.SpeedButton6Click(), std::runtime_error);
        ASSERT_TRUE(c.DXDraw1);
        rig.highscores.failure.reset();
        break;
      case Halt::NoGame: break;
    }
  }
  void Resume(Halt halt) {
    switch (halt) {
      case Halt::NoGame: StartGame(); break;
      case Halt::Paused: game.Weiter1Click(); break;
      case Halt::Exploded:
      case Halt::RoundWon: game.FormKeyUp(GameKey::W); break;
      case Halt::LastLifeHidden:
        rig.dialogs.answers = {true};  // abandon the lost game
        game.Neu1Click();
        break;
    }
  }
};

TEST_P(RefusedPresses, ChangeNothingUntilTheRoundGoesOn) {
  Reach(GetParam().halt);
  const GameState before = s;
  const auto sounds = rig.sound.played;
  const auto opened = rig.field.opened;
  const auto marks = rig.field.marks;
  // The corner pixel, where the paused field's one pixel lies, again and
  // again; then the hidden pawn and an empty covered square.
  for (int i = 0; i < 5; ++i) game.DXDraw1MouseDown(MouseButton::Left, 0, 0);
  Press(2, 1);
  Press(5, 5);
  EXPECT_TRUE(SameState(before, s)) << "score, errors, covers and controls as before";
  EXPECT_EQ(rig.sound.played, sounds);
  EXPECT_EQ(rig.field.opened, opened);
  EXPECT_EQ(rig.field.marks, marks);

  Resume(GetParam().halt);
  ExpectFlow(Flow::Running);
  const std::int32_t errors = s.ErrorCount;
  const std::int32_t score = s.Score;
  UseBoard({});
  game.DXDraw1MouseDown(MouseButton::Left, 0, 0);
  EXPECT_EQ(c.Panel4, errors + 1) << "presses count again";
  EXPECT_EQ(s.Score, score - 75);
  EXPECT_FALSE(s.CoveredSquares(1, 1));
}
INSTANTIATE_TEST_SUITE_P(
    EachState, RefusedPresses,
    ::testing::Values(HaltCase{"NoGame", Halt::NoGame}, HaltCase{"Paused", Halt::Paused},
                      HaltCase{"Exploded", Halt::Exploded}, HaltCase{"RoundWon", Halt::RoundWon},
                      HaltCase{"LastLifeHidden", Halt::LastLifeHidden}),
    [](const ::testing::TestParamInfo<HaltCase>& info) { return std::string(info.param.name); });

TEST_F(Marks, NoSoundAtAllWithSoundEffectsOff) {
  game.Soundeffekte1Click();
  EXPECT_FALSE(s.options.Soundeffekte1);
  UsePawns(16);
  game.SpeedButton4Click();                          // a lid opened by the queen
  Press(8, 1);                                       // wrong
  for (int i = 0; i < 16; ++i) Press(PawnSquare(i).first, PawnSquare(i).second);  // right, won
  game.SpeedButton6Click();
  ExplodeByStep();
  EXPECT_TRUE(rig.sound.played.empty());
  ExpectFlow(Flow::Exploded);
}

TEST_F(Marks, ScoreStopsAtTheLimitsInsteadOfWrapping) {
  UsePawns(16);
  s.Score = std::numeric_limits<std::int32_t>::max() - 100;
  Press(1, 1);
  EXPECT_EQ(s.Score, std::numeric_limits<std::int32_t>::max());
  s.Score = std::numeric_limits<std::int32_t>::min() + 10;
  Press(8, 1);
  EXPECT_EQ(s.Score, std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace quadrilla::testing
