// The hint and the deals that need no guessing, through the Game's own
// commands: a framed square is always right about the true deal, so the
// rules feed the deduction every clue as the player saw it; a hint marks
// the game; with "no guessing" every round dealt is one the clues solve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/board_text.h"
#include "fakes/game_rig.h"
#include "deduction/fairdeal.h"
#include "game/random.h"
#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

class Hints : public GameFixture {};

TEST_F(Hints, AHintIsShownUntilTheNextMoveAndMarksTheGame) {
  StartGame();
  EXPECT_FALSE(s.hintUsed);
  game.ShowHint();
  Answer(Question::FirstHint, true);
  ASSERT_TRUE(s.hint.has_value()) << "the protected row beside the queen is proven empty";
  EXPECT_TRUE(s.hintUsed);
  EXPECT_EQ(s.hint->action, HintAction::Step);
  EXPECT_FALSE(s.board(s.hint->square).has_value());
  game.Move(Direction::Left);
  EXPECT_FALSE(s.hint.has_value()) << "a move clears the frame";
  EXPECT_TRUE(s.hintUsed) << "the game stays marked";

  game.ShowHint();
  Press(5, 5);
  EXPECT_FALSE(s.hint.has_value()) << "a mark clears the frame";
  game.ShowHint();
  ASSERT_TRUE(s.hint.has_value());
  RunClockTo(0);
  EXPECT_EQ(s.phase, Phase::Exploded);
  EXPECT_FALSE(s.hint.has_value()) << "the time-out shows the board: nothing left to frame";
  game.NewGame(rig.now);
  Answer(Question::AbandonGame, true);
  EXPECT_FALSE(s.hintUsed) << "a new game starts unmarked";
}

// A new puzzle in the middle of a round costs a life; on the last one the
// game is over, and the frame goes with the round.
TEST_F(Hints, TheLastLifeLostTakesTheFrameWithIt) {
  StartGame();
  while (s.lives > 1) {
    game.NewPuzzle();
    Answer(Question::NewPuzzle, true);
  }
  game.ShowHint();
  Answer(Question::FirstHint, true);
  ASSERT_TRUE(s.hint.has_value());
  game.NewPuzzle();
  Answer(Question::NewPuzzle, true);
  EXPECT_EQ(s.phase, Phase::GameOver);
  EXPECT_FALSE(s.hint.has_value()) << "the game is over: nothing left to frame";
}

TEST_F(Hints, NoneBetweenRoundsOrWhilePaused) {
  game.ShowHint();
  EXPECT_FALSE(s.hintUsed) << "no game yet";
  StartGame();
  game.Pause();
  game.ShowHint();
  EXPECT_FALSE(s.hint.has_value());
  EXPECT_FALSE(s.hintUsed);
  game.Resume();
  ExplodeByStep();
  game.ShowHint();
  EXPECT_FALSE(s.hintUsed);
}

// With the protected row open and a start square nobody threatens, no
// covered square is proven: a hint frames nothing and leaves the game as
// it was.
TEST_F(Hints, NothingProvenFramesNothing) {
  game.SetOptions(WithOption(s.options, &Options::protectedArea, false));
  StartGameWith(CornerDeal());
  ASSERT_TRUE(s.ThreatsShown().empty());
  game.ShowHint();
  EXPECT_FALSE(s.hint.has_value());
  EXPECT_FALSE(s.hintUsed);
}

// A player who follows every hint and otherwise steps at random: every
// framed square is right about the true deal, in hundreds of rounds.
TEST(HintsInPlay, EveryFramedSquareIsRightAboutTheDeal) {
#ifdef __SANITIZE_ADDRESS__
  constexpr int kRounds = 40;  // the sanitizer build runs unoptimized and instrumented
#else
  constexpr int kRounds = 300;
#endif
  SeededRandom dealer(77), dice(78);
  GameRig rig(dealer);
  Game& game = rig.game;
  int hintsShown = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (round % (kRounds / 3) == 0) {
      Options options = game.state().options;
      options.protectedArea = round % (2 * kRounds / 3) == 0;
      options.sets = round < 2 * kRounds / 3 ? FigureSets::One : FigureSets::Two;
      game.SetOptions(options);
      if (game.question()) game.Answer(true, rig.now);
      if (game.state().phase == Phase::NoGame || game.state().phase == Phase::GameOver) game.NewGame(rig.now);
    }
    for (int step = 0; step < 60 && game.state().phase == Phase::Running; ++step) {
      game.ShowHint();
      if (game.question()) game.Answer(true, rig.now);  // the game's first hint
      const GameState& s = game.state();
      const bool mark = s.hint && s.hint->action == HintAction::Mark;
      if (s.hint) {
        ++hintsShown;
        SCOPED_TRACE("round " + std::to_string(round) + " step " + std::to_string(step) + " square " +
                     std::to_string(s.hint->square.col) + "," + std::to_string(s.hint->square.row));
        ASSERT_EQ(s.board(s.hint->square).has_value(), mark);
        // A step or a mark frames a covered square; a clue to read again an open one.
        ASSERT_EQ(s.closedLids(s.hint->square), s.hint->action != HintAction::ReadAgain);
      }
      if (mark) {
        game.Mark(s.hint->square);
      } else if (dice.Below(3) == 0) {
        game.Mark({dice.Below(8) + 1, dice.Below(8) + 1});
      } else {
        game.Move(static_cast<Direction>(dice.Below(4)));
      }
    }
    if (game.state().phase == Phase::Running) game.NewPuzzle();
    if (game.question()) game.Answer(true, rig.now);
    if (game.state().phase != Phase::Running) game.Continue(rig.now);
    if (game.question()) game.Answer(true, rig.now);  // the lost game: a new one
  }
  EXPECT_GT(hintsShown, kRounds * 3);
}

// "No guessing" deals rounds the clues solve, and the same seed deals the
// same rounds. (With the protected row open such deals take seconds to
// find; the deal itself is tested in test_fairdeal.)
TEST(NoGuessing, EveryRoundDealtIsSolvableAndTheSeedRepeatsIt) {
  for (const bool protectedArea : {true}) {
    for (const FigureSets sets : {FigureSets::One, FigureSets::Two}) {
      SeededRandom first(5), second(5);
      GameRig a(first), b(second);
      for (GameRig* rig : {&a, &b}) {
        Options options;
        options.noGuessing = true;
        options.protectedArea = protectedArea;
        options.sets = sets;
        rig->game.SetOptions(options);
        rig->game.NewGame(rig->now);
      }
      for (int round = 0; round < 3; ++round) {
        const GameState& s = a.game.state();
        ASSERT_TRUE(s.options.noGuessing);
        EXPECT_TRUE(SolvableWithoutGuessing(s.board, NoGuessOptions(SetCount(sets), protectedArea)))
            << "protected " << protectedArea << " sets " << SetCount(sets) << " round " << round;
        EXPECT_EQ(s.board, b.game.state().board) << "the seed deals the same round";
        for (GameRig* rig : {&a, &b}) {
          rig->game.NewPuzzle();
          rig->game.Answer(true, rig->now);
        }
      }
    }
  }
}

// The board as text, row 1 (the top) first, one letter per figure.
std::vector<std::string> BoardRows(const Board& board) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kBoardSize; ++row) {
    std::string line;
    for (int col = 1; col <= kBoardSize; ++col) line += FigureLetter(board(col, row));
    rows.push_back(line);
  }
  return rows;
}

// `quadrilla --seed 1` with "Ohne Raten" on deals exactly these first
// rounds: a change in the solver, the no-guess player or the deal's draws
// that changes the series shows here first.
TEST(NoGuessing, SeedOneDealsTheSameFirstRoundAsEver) {
  const std::vector<std::string> oneSet = {
      ".PN...R.",  //
      ".B......",  //
      "PP......",  //
      "..K.....",  //
      ".PP...R.",  //
      "P..NB...",  //
      "P.P....Q",  //
      "........",  //
  };
  const std::vector<std::string> twoSets = {
      ".PN...RP",  //
      ".B..P.PK",  //
      "PPQ...NN",  //
      "..KP...P",  //
      ".PP..PRB",  //
      "P.RNBP..",  //
      "P.P.RPBQ",  //
      "........",  //
  };
  for (const FigureSets sets : {FigureSets::One, FigureSets::Two}) {
    SeededRandom seedOne(1);
    GameRig rig(seedOne);
    Options options = rig.game.state().options;
    options.noGuessing = true;
    options.sets = sets;
    rig.game.SetOptions(options);
    rig.game.NewGame(rig.now);
    EXPECT_EQ(BoardRows(rig.game.state().board), sets == FigureSets::One ? oneSet : twoSets)
        << "sets " << SetCount(sets);
  }
}

TEST_F(Hints, NoGuessingIsAnOptionChangeLikeTheOthers) {
  StartGame();
  game.SetOptions(WithOption(s.options, &Options::noGuessing, true));
  Answer(Question::OptionChange, false);
  EXPECT_FALSE(s.options.noGuessing);
  game.SetOptions(WithOption(s.options, &Options::noGuessing, true));
  Answer(Question::OptionChange, true);
  EXPECT_TRUE(s.options.noGuessing);
  ExpectFlow(Phase::Running);
}

}  // namespace
}  // namespace quadrilla::testing
