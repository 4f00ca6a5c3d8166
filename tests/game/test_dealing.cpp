// A round's deal is ordered, waited for and taken: the phase Dealing acts
// on nothing, a deal no longer wanted is never shown, and a deal made
// ahead is taken only where it draws what the round would have drawn, so
// that a seed deals the same series with deals made ahead or not, and
// whenever they come back.
#include <gtest/gtest.h>

#include <vector>

#include "fakes/game_rig.h"
#include "game/random.h"
#include "game/scoring.h"

namespace quadrilla::testing {
namespace {

// A game with deals that need no guessing, on a seeded generator.
struct Table {
  explicit Table(std::uint64_t seed = 20270104) : random(seed) {
    game.SetOptions(WithOption(s.options, &Options::noGuessing, true));
  }

  // Five wrong marks on empty lids: the queen explodes.
  void LoseRound() {
    ASSERT_EQ(s.phase, Phase::Running);
    for (int col = 1; col <= kBoardSize && s.phase == Phase::Running; ++col)
      for (int row = 1; row <= kBoardSize && s.phase == Phase::Running; ++row)
        if (s.closedLids(col, row) && s.board(col, row) == kNoFigure) game.Mark({col, row});
    ASSERT_EQ(s.phase, Phase::Exploded);
  }
  void WinRound() {
    ASSERT_EQ(s.phase, Phase::Running);
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row)
        if (s.board(col, row) != kNoFigure) game.Mark({col, row});
    ASSERT_EQ(s.phase, Phase::RoundWon);
  }
  void Answer(Question expected, bool yes) {
    ASSERT_EQ(game.question(), expected);
    game.Answer(yes, rig.now);
  }
  template <typename T>
  void Choose(T Options::*option, T value) {
    game.SetOptions(WithOption(s.options, option, value));
  }

  SeededRandom random;
  GameRig rig{random};
  Game& game = rig.game;
  ImmediateDealer& dealer = rig.dealer;
  const GameState& s = game.state();
};

class Dealing : public ::testing::Test, public Table {};

// When the deals ordered ahead come back.
enum class AheadDeals {
  Never,     // never: every round waits for its own deal
  AtOnce,    // as soon as they are ordered
  WhenSaid,  // at the script's Ahead steps only, after other commands
};

enum class Step {
  NewGame, Yes, No, NewPuzzle, Continue, LoseRound, WinRound,
  Advanced, TwoSets, Unprotected, Guessing, NoGuessing, Ahead,
};

struct Series {
  std::vector<Board> boards;
  int roundsOrdered = 0;
};

// The boards a script's commands show, in order.
struct SeriesOfDeals : Table {
  using Table::Table;
  Series Play(const std::vector<Step>& script, AheadDeals ahead) {
    dealer.dealAhead = ahead == AheadDeals::AtOnce;
    Series series;
    for (Step step : script) {
      const int roundsBefore = rig.field.roundsStarted;
      Do(step, ahead);
      if (::testing::Test::HasFatalFailure()) return series;
      if (rig.field.roundsStarted != roundsBefore) series.boards.push_back(s.board);
    }
    series.roundsOrdered = dealer.ordered;
    return series;
  }

 private:
  void Do(Step step, AheadDeals ahead) {
    switch (step) {
      case Step::NewGame: game.NewGame(rig.now); break;
      case Step::Yes: game.Answer(true, rig.now); break;
      case Step::No: game.Answer(false, rig.now); break;
      case Step::NewPuzzle: game.NewPuzzle(); break;
      case Step::Continue: game.Continue(rig.now); break;
      case Step::LoseRound: LoseRound(); break;
      case Step::WinRound: WinRound(); break;
      case Step::Advanced: Choose(&Options::duration, RoundDuration::Advanced); break;
      case Step::TwoSets: Choose(&Options::sets, FigureSets::Two); break;
      case Step::Unprotected: Choose(&Options::protectedArea, false); break;
      case Step::Guessing: Choose(&Options::noGuessing, false); break;
      case Step::NoGuessing: Choose(&Options::noGuessing, true); break;
      case Step::Ahead:
        if (ahead == AheadDeals::WhenSaid) dealer.DeliverAhead();
        break;
    }
  }
};

using enum Step;
// Five lives lost in a row, each round's W dealing the next.
const std::vector<Step> kFiveLivesLost = {LoseRound, Continue, LoseRound, Continue, LoseRound, Continue,
                                          LoseRound, Continue, LoseRound, Continue};

std::vector<Step> Script() {
  std::vector<Step> script = {
      NewGame, Ahead,               // the first round waits; the next is made ahead
      LoseRound, Continue,          // W
      NewPuzzle, No, Ahead,         // declined: the deal made ahead stays
      NewPuzzle, Yes,               // New puzzle
      Ahead, TwoSets, No,           // an option declined changes nothing
      WinRound, Ahead, Continue,    // W after a won round
      Advanced, Yes, Ahead,         // an option that keeps the deal's options still throws it away
      NewGame, Yes,                 // Yes to the New game question
      Ahead, Unprotected, Yes,      // options that shape the deal
      Ahead, Guessing, Yes,         // the rules' own deals, none made ahead
      NoGuessing, Yes, Ahead,
  };
  script.insert(script.end(), kFiveLivesLost.begin(), kFiveLivesLost.end());
  // The game is lost: No, and the next New game deals what W would have.
  script.insert(script.end(), {Ahead, LoseRound, Continue, No, Ahead, NewGame, Ahead});
  script.insert(script.end(), kFiveLivesLost.begin(), kFiveLivesLost.end());
  // Yes to the lost game's question after New puzzle.
  script.insert(script.end(), {Ahead, NewPuzzle, Yes, Yes, Ahead, LoseRound, Continue});
  return script;
}

TEST(SeriesOfDealsAcrossGames, IsTheSameWithDealsMadeAheadWheneverTheyComeBack) {
  const std::vector<Step> script = Script();
  const Series waited = SeriesOfDeals().Play(script, AheadDeals::Never);
  ASSERT_FALSE(::testing::Test::HasFailure());
  ASSERT_GE(waited.boards.size(), 20u);
  EXPECT_EQ(waited.roundsOrdered, static_cast<int>(waited.boards.size())) << "every round waited for its deal";
  for (AheadDeals ahead : {AheadDeals::AtOnce, AheadDeals::WhenSaid}) {
    const Series series = SeriesOfDeals().Play(script, ahead);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_TRUE(series.boards == waited.boards) << "deals made ahead " << static_cast<int>(ahead);
    EXPECT_LT(series.roundsOrdered, static_cast<int>(series.boards.size()) - 5)
        << "rounds took the deals made ahead";
  }
  // And the series is the seed's: another seed deals another.
  EXPECT_FALSE(SeriesOfDeals(20270105).Play(script, AheadDeals::Never).boards == waited.boards);
}

// While the round waits for its deal, the old board stays and nothing acts
// on it; the clock stands until the deal is there.
TEST_F(Dealing, TheRoundWaitsForItsDealAndNothingActsMeanwhile) {
  game.NewGame(rig.now);
  LoseRound();
  dealer.holdOrders = true;
  const GameState before = s;
  game.Continue(rig.now);
  ASSERT_EQ(s.phase, Phase::Dealing);
  EXPECT_EQ(s.lives, before.lives - 1);
  EXPECT_EQ(game.controls(), Controls{});
  EXPECT_EQ(game.NextTickAt(), std::nullopt);
  const int rounds = rig.field.roundsStarted;
  const std::size_t calls = rig.field.calls.size();
  game.Move(Direction::Left);
  game.Mark({1, 1});
  game.ShowHint();
  game.Continue(rig.now);
  game.NewPuzzle();
  game.Pause();
  rig.now += 5000;
  game.Tick(rig.now);
  EXPECT_EQ(rig.field.calls.size(), calls) << "the field was told nothing";
  EXPECT_EQ(s.secondsLeft, RoundSeconds(s.options.duration));
  EXPECT_EQ(game.question(), std::nullopt);

  dealer.DeliverHeld();
  EXPECT_EQ(s.phase, Phase::Running);
  EXPECT_EQ(rig.field.roundsStarted, rounds + 1);
  EXPECT_EQ(rig.field.picture.figures, s.board);
  // The round counts from when it is shown.
  game.RoundClockStartsAt(rig.now);
  EXPECT_EQ(game.NextTickAt(), rig.now + 1000);
}

// New game and the options ask as in any round; after a Yes the deal on
// its way is never shown, and the new one obeys the new options.
TEST_F(Dealing, ADealForOptionsChangedMeanwhileIsNeverShown) {
  dealer.holdOrders = true;
  game.NewGame(rig.now);
  ASSERT_EQ(s.phase, Phase::Dealing);
  const DealOrder oneSet = *dealer.held;
  Choose(&Options::sets, FigureSets::Two);
  Answer(Question::OptionChange, true);
  ASSERT_EQ(s.phase, Phase::Dealing);
  const DealOrder twoSets = *dealer.held;
  EXPECT_EQ(twoSets.options.sets, 2);

  const auto made = oneSet.random->Copy();
  game.Dealt(oneSet, *MakeDeal(oneSet, *made), *made);
  EXPECT_EQ(s.phase, Phase::Dealing) << "the deal for one set is thrown away";
  EXPECT_EQ(rig.field.roundsStarted, 0);

  game.NewGame(rig.now);
  Answer(Question::AbandonGame, false);
  dealer.DeliverHeld();
  EXPECT_EQ(s.phase, Phase::Running);
  int figures = 0;
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) figures += s.board(col, row) != kNoFigure;
  EXPECT_EQ(figures, 32);
}

// A deal made ahead that the next round cannot take leaves nothing behind:
// the round deals what it would have dealt without it.
TEST_F(Dealing, AnOptionChangeThrowsTheDealMadeAheadAway) {
  dealer.dealAhead = true;
  game.NewGame(rig.now);
  LoseRound();
  for (int i = 0; i < kLives - 1; ++i) {
    game.Continue(rig.now);
    LoseRound();
  }
  game.Continue(rig.now);
  Answer(Question::GameLost, false);
  ASSERT_TRUE(game.DealReadyAhead());
  Choose(&Options::duration, RoundDuration::Genius);
  EXPECT_FALSE(game.DealReadyAhead());
  EXPECT_EQ(dealer.ahead, std::nullopt);

  // The same generator, untouched by the deal thrown away.
  const auto copy = random.Copy();
  const int orderedBefore = dealer.ordered;
  game.NewGame(rig.now);
  EXPECT_EQ(dealer.ordered, orderedBefore + 1) << "the round waited for a deal of its own";
  DealOrder order;
  order.fair = true;
  order.options = NoGuessOptions(1, true);
  EXPECT_EQ(s.board, *MakeDeal(order, *copy));
}

}  // namespace
}  // namespace quadrilla::testing
