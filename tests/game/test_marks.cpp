// Marks: right and wrong marks with their points and sounds, the fifth
// error, winning a round, and marks that do nothing.
#include <gtest/gtest.h>

#include <limits>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

using Sounds = std::vector<Sound>;

// The empty subclass gives the plain tests the suite name Marks and is the base from which
// Scoring, MarkedSquares and InertMarks add their parameters.
class Marks : public GameFixture {};

// The rows follow one rule: a right mark earns the seconds left times 3 with one set or times 5
// with two, and 300 more when the protected row is off. The victory bonus depends on the duration
// alone: 1000, 2500 or 5000.
struct ScoreCase {
  FigureSets sets;
  bool protectedArea;
  RoundDuration duration;
  std::int32_t secondsLeft;
  std::int32_t markPoints;  // of a right mark that does not win
  std::int32_t bonus;       // of the mark that wins
};

// WithParamInterface adds the parameter to a class that already gets ::testing::Test through its
// fixture; TestWithParam would bring in a second Test base.
class Scoring : public Marks, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Scoring, RightMarksAndTheVictoryBonus) {
  const ScoreCase k = GetParam();
  // Options chosen before the first game ask nothing.
  Options options;
  options.sets = k.sets;
  options.protectedArea = k.protectedArea;
  options.duration = k.duration;
  game.SetOptions(options);
  // One set has 16 figures to find and two sets have 32, so the round is won at exactly this many
  // right marks.
  const int target = k.sets == FigureSets::One ? 16 : 32;
  const Deal deal = FirstSquares(target);
  StartGameWith(deal);
  // The clock is brought to its value before the first mark and has to stay there: the loop
  // expects equal points for each mark, and a second lost in between would lower the later ones.
  RunClockTo(k.secondsLeft);

  // Stops one short of the target, since the last mark changes the phase, the sound and the
  // points. The total is checked after each mark, so a wrong amount is reported at the mark where
  // it first appears.
  for (int i = 0; i < target - 1; ++i) {
    Press(deal[i].col, deal[i].row);
    ASSERT_EQ(s.score, (i + 1) * k.markPoints) << "mark " << i + 1;
    ASSERT_EQ(s.found, i + 1);
  }
  ExpectFlow(Phase::Running);
  EXPECT_EQ(rig.sound.Count(Sound::Uncover), target - 1);

  const Square last = deal[target - 1];
  Press(last.col, last.row);
  // The winning mark earns its ordinary points as well as the bonus. In the table's first row that
  // makes 16 * 360 + 1000 = 6760.
  EXPECT_EQ(s.score, target * k.markPoints + k.bonus);
  EXPECT_EQ(s.found, target);
  EXPECT_EQ(rig.sound.played.back(), Sound::Victory);
  EXPECT_EQ(rig.sound.Count(Sound::Uncover), target - 1) << "the winning mark plays Victory instead";
  for (const Square& square : deal) EXPECT_TRUE(field.picture.crosses(square));
  EXPECT_TRUE(s.ThreatsShown().empty());  // nothing is left to threaten the queen
  ExpectFlow(Phase::RoundWon);
  EXPECT_EQ(game.controls(), ControlsFor(Phase::RoundWon));
}

// Worked through for two sets with the row open and 7 seconds left: 7 * 5 + 300 = 335. With one
// second left and the row protected just 1 * 5 = 5 remains, the smallest award in the table.
INSTANTIATE_TEST_SUITE_P(
    Table, Scoring,
    ::testing::Values(
        ScoreCase{FigureSets::One, true, RoundDuration::Normal, 120, 360, 1000},
        ScoreCase{FigureSets::One, false, RoundDuration::Normal, 120, 660, 1000},
        ScoreCase{FigureSets::Two, true, RoundDuration::Normal, 120, 600, 1000},
        ScoreCase{FigureSets::Two, false, RoundDuration::Normal, 120, 900, 1000},
        ScoreCase{FigureSets::One, true, RoundDuration::Advanced, 200, 600, 2500},
        ScoreCase{FigureSets::Two, false, RoundDuration::Advanced, 7, 335, 2500},
        ScoreCase{FigureSets::One, true, RoundDuration::Genius, 150, 450, 5000},
        ScoreCase{FigureSets::Two, true, RoundDuration::Genius, 1, 5, 5000}));

TEST_F(Marks, TwoSetsAreNotWonAtTheSixteenthMark) {
  game.SetOptions(WithOption(s.options, &Options::sets, FigureSets::Two));
  const Deal deal = FirstSquares(32);
  StartGameWith(deal);
  // Sixteen right marks would win with one set; here they are half of the 32, so the round has to
  // run on without the victory sound.
  for (int i = 0; i < 16; ++i) Press(deal[i].col, deal[i].row);
  EXPECT_EQ(s.found, 16);
  EXPECT_EQ(rig.sound.Count(Sound::Victory), 0);
  ExpectFlow(Phase::Running);
}

TEST_F(Marks, WrongMarksCostPointsAndTheFifthExplodes) {
  StartGame();
  for (int i = 1; i <= 4; ++i) {
    Press(i, 8);  // the protected row holds no figure
    EXPECT_EQ(s.errors, i);
    EXPECT_EQ(s.score, -75 * i) << "points go below zero";
    EXPECT_EQ(rig.sound.Count(Sound::Error), i);
    ExpectFlow(Phase::Running);
  }
  EXPECT_EQ(rig.sound.played.size(), 4u) << "the marked lids open silently";

  Press(5, 8);
  EXPECT_EQ(rig.sound.Count(Sound::Error), 4) << "no error sound for the fifth error";
  EXPECT_EQ(rig.sound.played.back(), Sound::Explosion);
  EXPECT_EQ(s.errors, 5) << "the errors counter keeps showing 5";
  EXPECT_EQ(s.score, -375);
  EXPECT_EQ(field.Lid({2, 2}), LidState::Opening) << "a rook of the corner is revealed";
  // Of the 64 squares the queen's own has no closed lid, which leaves 63. The five wrong marks
  // opened five and the explosion reveals the 16 figures, so 42 lids stay closed.
  EXPECT_EQ(field.ClosedLids(), 63 - 5 - 16);
  EXPECT_TRUE(field.picture.exploded);
  ExpectFlow(Phase::Exploded);

  // Frames afterwards do not explode a second time, and the count stays at 5.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(rig.sound.Count(Sound::Explosion), 1);
  EXPECT_EQ(s.errors, 5);
}

TEST_F(Marks, ARightMarkRecomputesThreatsForTheQueensSquare) {
  // The pawn on (8, 4) shields the queen on (8, 8) from the rook on (8, 1).
  StartGameWith(CornerDeal({{Kind::Pawn, {8, 4}}, {Kind::Rook, {8, 1}}}));
  EXPECT_TRUE(s.ThreatsShown().empty());
  Press(8, 4);
  EXPECT_EQ(s.board(8, 4), kNoFigure);
  EXPECT_FALSE(s.closedLids(8, 4));
  EXPECT_TRUE(s.threats.Of(Kind::Rook)(8, 8));
  // The rook itself is still hidden; taking away the pawn between it and the queen is enough to
  // make its kind appear among the threats.
  ASSERT_EQ(s.ThreatsShown().count, 1);
  EXPECT_EQ(s.ThreatsShown().kinds[0], Kind::Rook);
  // The whole list is compared, so the newly shown threat must not add a sound of its own.
  EXPECT_EQ(rig.sound.played, (Sounds{Sound::Uncover}));
  SquareFlags crossed;
  crossed(8, 4) = true;
  EXPECT_EQ(field.picture.crosses, crossed);
}

class MarkedSquares : public Marks, public ::testing::WithParamInterface<Square> {};

TEST_P(MarkedSquares, OpenExactlyTheirOwnLid) {
  StartGame();
  const Square square = GetParam();
  game.Mark(square);
  // Comparing the whole list rules out a neighbouring lid opened along with this one, and also the
  // same lid opened twice.
  EXPECT_EQ(field.opened, (std::vector<Square>{square}));
  EXPECT_FALSE(s.closedLids(square));
  // Some of these squares may hold a figure and others not; the sum holds for both, as a mark
  // counts once, either as found or as an error.
  EXPECT_EQ(s.errors + s.found, 1);
}
INSTANTIATE_TEST_SUITE_P(Corners, MarkedSquares,
                         ::testing::Values(Square{2, 3}, Square{1, 2}, Square{1, 1}, Square{8, 1},
                                           Square{1, 8}, Square{7, 7}));

struct InertCase {
  // Becomes the end of the test's name through the lambda below. GoogleTest takes only letters,
  // digits and underscores there, and no name twice within one instantiation.
  const char* name;
  Square square;
};
class InertMarks : public Marks, public ::testing::WithParamInterface<InertCase> {};

TEST_P(InertMarks, ChangeNothing) {
  StartGame();
  game.Move(Direction::Left);  // (7, 8) is open now
  Press(6, 6);                 // marked before, wrongly
  // A copy is needed because s follows the live game and would otherwise be compared with itself.
  const GameState before = s;
  const FieldPicture picture = field.picture;
  const auto sounds = rig.sound.played;
  game.Mark(GetParam().square);
  EXPECT_EQ(s, before);
  EXPECT_EQ(field.picture, picture);
  EXPECT_EQ(rig.sound.played, sounds);
}
INSTANTIATE_TEST_SUITE_P(
    Table, InertMarks,
    ::testing::Values(InertCase{"the_queens_square", {8, 8}},
                      InertCase{"a_square_the_queen_opened", {7, 8}},
                      InertCase{"a_square_marked_before", {6, 6}},
                      InertCase{"right_of_the_board", {9, 1}},
                      InertCase{"below_the_board", {1, 9}},
                      InertCase{"far_outside", {112, 112}},
                      InertCase{"left_of_the_board", {0, 1}},
                      InertCase{"above_the_board", {1, -1}}),
    [](const ::testing::TestParamInfo<InertCase>& info) { return std::string(info.param.name); });

// Phases in which no round is in play, and the command that brings one back.
enum class Halt { NoGame, Paused, Exploded, RoundWon, GameOver };
struct HaltCase {
  const char* name;
  Halt halt;
};
class RefusedMarks : public GameFixture, public ::testing::WithParamInterface<HaltCase> {
 protected:
  // The usual deal's pawn stays hidden on (3, 1) in every phase but the won round.
  void Reach(Halt halt) {
    // The fixture begins without a game, so this case needs no command at all.
    if (halt == Halt::NoGame) return;
    StartGame();
    switch (halt) {
      case Halt::Paused:
        for (int col = 3; col <= 6; ++col) Press(col, 8);  // four errors: one more explodes
        game.Pause();
        break;
      case Halt::Exploded: ExplodeByStep(); break;
      case Halt::RoundWon: WinRound(); break;
      case Halt::GameOver:
        // Five lives gone leave the last one, so going on after this explosion loses the game and
        // raises the GameLost question. Answering false leaves the game over instead of starting a
        // new one.
        LoseFiveLives();
        ExplodeByStep();
        Continue();
        Answer(Question::GameLost, false);
        // ASSERT_EQ is allowed here because Reach returns void; when it fails it leaves Reach, not
        // the test that called it.
        ASSERT_EQ(s.phase, Phase::GameOver);
        break;
      case Halt::NoGame: break;
    }
  }
  void GoOn(Halt halt) {
    switch (halt) {
      case Halt::NoGame: StartGame(); break;
      case Halt::Paused: game.Resume(); break;
      case Halt::Exploded:
      case Halt::RoundWon: Continue(); break;
      case Halt::GameOver: StartGame(); break;  // a lost game: no question
    }
  }
};

TEST_P(RefusedMarks, ChangeNothingUntilTheRoundGoesOn) {
  Reach(GetParam().halt);
  const GameState before = s;
  const FieldPicture picture = field.picture;
  const auto sounds = rig.sound.played;
  // The corner square, where the paused field's one pixel lay, again and
  // again; then the hidden pawn and an empty closed square.
  for (int i = 0; i < 5; ++i) Press(1, 1);
  // Two kinds of mark are tried: on a hidden pawn a counted mark would raise found and the score,
  // on an empty square it would raise the errors and cost 75 points.
  Press(3, 1);
  Press(5, 5);
  EXPECT_EQ(s, before) << "score, errors, lids and phase as before";
  EXPECT_EQ(field.picture, picture);
  EXPECT_EQ(rig.sound.played, sounds);

  GoOn(GetParam().halt);
  ExpectFlow(Phase::Running);
  // Read after GoOn, since a new round or game need not begin with the counts of the halted one.
  // The paused round resumes with four errors, so there the next mark is the fifth and explodes
  // it; the checks below hold in that case too.
  const std::int32_t errors = s.errors;
  const std::int32_t score = s.score;
  Press(5, 5);
  EXPECT_EQ(s.errors, errors + 1) << "marks count again";
  EXPECT_EQ(s.score, score - 75);
  EXPECT_FALSE(s.closedLids(5, 5));
}
INSTANTIATE_TEST_SUITE_P(
    EachPhase, RefusedMarks,
    ::testing::Values(HaltCase{"NoGame", Halt::NoGame}, HaltCase{"Paused", Halt::Paused},
                      HaltCase{"Exploded", Halt::Exploded}, HaltCase{"RoundWon", Halt::RoundWon},
                      HaltCase{"GameOver", Halt::GameOver}),
    [](const ::testing::TestParamInfo<HaltCase>& info) { return std::string(info.param.name); });

TEST_F(Marks, NoSoundAtAllWithSoundEffectsOff) {
  StartGame();
  ToggleSound(game);
  EXPECT_FALSE(s.options.soundEffects);
  game.Move(Direction::Left);  // a lid opened by the queen
  Press(5, 5);                 // wrong
  // The earlier step and wrong mark do not keep the round from being won, so one game passes
  // through the lid, error, uncover, victory and explosion events.
  WinRound();                  // right marks and the victory
  Continue();
  ExplodeByStep();
  for (int i = 0; i < 20; ++i) Frame();
  // The record must be empty from its start, so nothing may be left in it from before the switch
  // either.
  EXPECT_TRUE(rig.sound.played.empty());
  ExpectFlow(Phase::Exploded);
}

TEST(Score, StopsAtTheLimitsInsteadOfWrapping) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // The plain sum would pass the largest value by 260, and signed overflow is undefined in C++, so
  // the limit has to be applied without first forming that sum in 32 bits.
  EXPECT_EQ(AddPoints(kMax - 100, 360), kMax);
  // Lands exactly on the limit, the largest sum that needs no cutting.
  EXPECT_EQ(AddPoints(kMax - 100, 100), kMax);
  EXPECT_EQ(AddPoints(kMax, VictoryBonus(RoundDuration::Genius)), kMax);
  // Only 10 points remain above the lower limit and a wrong mark takes 75, so the score stops at
  // the minimum.
  EXPECT_EQ(AddPoints(kMin + 10, kWrongMarkPoints), kMin);
  EXPECT_EQ(AddPoints(-300, kWrongMarkPoints), -375);
  // A score at the limit is not stuck there: points in the other direction count in full.
  EXPECT_EQ(AddPoints(kMin, 1), kMin + 1);
}

}  // namespace
}  // namespace quadrilla::testing
