// The start of a round: every counter, lid and square a round starts from,
// what the play field is told to show, and what a new game resets on top.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

using Calls = std::vector<std::string>;

class RoundReset : public GameFixture {};

int CountFigures(const Board& board) {
  int n = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) n += board(col, row) != kNoFigure;
  return n;
}

// The whole picture of a round just begun on `board`.
FieldPicture FreshRound(const Board& board) {
  FieldPicture p;
  p.boardShown = true;
  p.queenShown = true;
  p.queen = kStartSquare;
  p.figures = board;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      p.lids(col, row) = Square{col, row} == kStartSquare ? LidState::None : LidState::Closed;
  return p;
}

TEST_F(RoundReset, TheEmptyBoardFirstThenEveryRoundShownWhole) {
  EXPECT_EQ(field.calls, (Calls{"ShowEmptyBoard"}));
  FieldPicture emptyBoard;
  emptyBoard.boardShown = true;
  EXPECT_EQ(field.picture, emptyBoard);
  EXPECT_TRUE(s.ThreatsShown().empty());
  field.calls.clear();

  StartGame();
  EXPECT_EQ(field.calls, (Calls{"StartRound"}));
  EXPECT_EQ(field.picture, FreshRound(s.board));

  // A later round replaces everything of the one before: the lids it
  // opened, its crosses and its explosion.
  Press(1, 1);  // a right mark
  ExplodeByStep();
  field.calls.clear();
  Continue();
  EXPECT_EQ(field.calls, (Calls{"StartRound"}));
  EXPECT_EQ(field.picture, FreshRound(s.board)) << "the figures shown are the new puzzle's";
  EXPECT_EQ(field.roundsStarted, 2);
}

// A start-up cut short by a high-score file error shows no empty board
// before the first game; the first round needs nothing from start-up: it
// shows the board with its round, and a right mark opens its lid.
TEST_F(RoundReset, TheFirstRoundNeedsNothingFromStartUp) {
  field.picture = FieldPicture{};  // as if start-up had shown nothing
  field.calls.clear();
  StartGame();
  EXPECT_EQ(field.calls, (Calls{"StartRound"}));
  EXPECT_EQ(field.picture, FreshRound(s.board));
  ASSERT_EQ(s.board(3, 1), Kind::Pawn);
  Press(3, 1);
  EXPECT_EQ(s.found, 1);
  EXPECT_EQ(field.Lid({3, 1}), LidState::Opening);
  EXPECT_TRUE(field.picture.crosses(3, 1));
}

TEST_F(RoundReset, LeavesAFreshRoundWhateverCameBefore) {
  StartGame();
  // Dirty everything a round touches: the clock red, errors, a find, moves.
  RunClockTo(15);
  Press(5, 5);
  Press(6, 6);
  Press(1, 1);
  game.Move(Direction::Left);
  game.Move(Direction::Up);
  rig.now += 777;
  ASSERT_EQ(s.TimeColourShown(), TimeColour::Red);

  game.NewPuzzle();
  Answer(Question::NewPuzzle, true);
  EXPECT_EQ(s.phase, Phase::Running);
  EXPECT_EQ(s.board(8, 8), kNoFigure);
  EXPECT_EQ(CountFigures(s.board), 16);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(s.closedLids(col, row), !(col == 8 && row == 8)) << col << "," << row;
  EXPECT_EQ(s.errors, 0);
  EXPECT_EQ(s.found, 0);
  EXPECT_EQ(s.secondsLeft, 300);
  EXPECT_EQ(s.TimeColourShown(), TimeColour::Lime);
  EXPECT_EQ(s.lastTick, rig.now) << "the clock counts from the answer";
  EXPECT_EQ(s.queen, kStartSquare);
  EXPECT_EQ(game.controls(), ControlsFor(Phase::Running));
  EXPECT_EQ(field.picture, FreshRound(s.board));
  EXPECT_EQ(field.ClosedLids(), 63);
  EXPECT_EQ(s.threats, ThreatsOf(s.board));
}

struct DurationCase {
  RoundDuration duration;
  std::int32_t seconds;
};
class ResetDuration : public GameFixture, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ResetDuration, SetsTheSecondsFromTheChosenDuration) {
  game.SetOptions(WithOption(s.options, &Options::duration, GetParam().duration));  // no game yet: no question
  StartGame();
  EXPECT_EQ(s.secondsLeft, GetParam().seconds);
  EXPECT_EQ(s.TimeColourShown(), TimeColour::Lime);
}
INSTANTIATE_TEST_SUITE_P(Durations, ResetDuration,
                         ::testing::Values(DurationCase{RoundDuration::Normal, 300},
                                           DurationCase{RoundDuration::Advanced, 200},
                                           DurationCase{RoundDuration::Genius, 150}));

TEST_F(RoundReset, DealsTwoSetsWhenChosen) {
  game.SetOptions(WithOption(s.options, &Options::sets, FigureSets::Two));  // no game yet: no question
  StartGame();
  EXPECT_EQ(CountFigures(s.board), 32);
  EXPECT_EQ(field.picture.figures, s.board);
}

TEST_F(RoundReset, NextRoundKeepsScoreAndLivesNewGameRestoresThem) {
  StartGame();
  Press(5, 5);  // wrong: -75
  for (int i = 0; i < 2; ++i) {
    ExplodeByStep();
    Continue();
  }
  EXPECT_EQ(s.score, -75);
  EXPECT_EQ(s.lives, 4);

  game.NewGame(rig.now);
  Answer(Question::AbandonGame, true);
  EXPECT_EQ(s.score, 0) << "even when the previous game stood below zero";
  EXPECT_EQ(s.lives, 6);
}

// Every command that begins a round shows the threats of the start square
// at once: here a knight on (7, 6) threatens (8, 8).
enum class Starter { NewGame, NewPuzzle, WAfterExplosion, WAfterWin, OptionChange };
class RoundStarters : public GameFixture, public ::testing::WithParamInterface<Starter> {};

TEST_P(RoundStarters, ShowTheStartSquaresThreatsAndAPlayableRound) {
  const Deal threatened = CornerDeal({{Kind::Pawn, {8, 7}}, {Kind::Knight, {7, 6}}});
  StartGame();
  switch (GetParam()) {
    case Starter::NewGame:
      NextDeal(threatened);
      game.NewGame(rig.now);
      Answer(Question::AbandonGame, true);
      break;
    case Starter::NewPuzzle:
      NextDeal(threatened);
      game.NewPuzzle();
      Answer(Question::NewPuzzle, true);
      break;
    case Starter::WAfterExplosion:
      ExplodeByStep();
      NextDeal(threatened);
      Continue();
      break;
    case Starter::WAfterWin:
      WinRound();
      ASSERT_TRUE(s.ThreatsShown().empty());
      NextDeal(threatened);
      Continue();
      break;
    case Starter::OptionChange:
      NextDeal(threatened);
      game.SetOptions(WithOption(s.options, &Options::duration, RoundDuration::Normal));
      Answer(Question::OptionChange, true);
      break;
  }
  ExpectFlow(Phase::Running);
  EXPECT_EQ(game.controls(), ControlsFor(Phase::Running));
  ASSERT_EQ(s.ThreatsShown().count, 1);
  EXPECT_EQ(s.ThreatsShown().kinds[0], Kind::Knight);
  // The first step onto a closed lid sounds.
  rig.sound.played.clear();
  game.Move(Direction::Left);
  EXPECT_EQ(rig.sound.played, (std::vector<Sound>{Sound::Uncover}));
}
INSTANTIATE_TEST_SUITE_P(EachCommand, RoundStarters,
                         ::testing::Values(Starter::NewGame, Starter::NewPuzzle,
                                           Starter::WAfterExplosion, Starter::WAfterWin,
                                           Starter::OptionChange));

// The fixture's usual corner keeps its figures' threats to itself, so the
// queen's way along row 8 and up columns 7 and 8 is unthreatened.
TEST(FixtureDeals, TheCornerThreatensOnlyItsCorner) {
  for (bool topRight : {false, true}) {
    const ThreatMaps maps = ThreatsOf(BoardOf(CornerDeal({}, topRight)));
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row) {
        const int colFromCorner = topRight ? 9 - col : col;
        if (colFromCorner <= 6 && row <= 6) continue;
        EXPECT_TRUE(ThreatKindsAt(maps, {col, row}).empty()) << col << "," << row;
      }
  }
}

}  // namespace
}  // namespace quadrilla::testing
