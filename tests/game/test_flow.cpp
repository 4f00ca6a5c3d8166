// The flow of games, rounds and lives: every transition of the six states,
// the questions with their exact texts, lives and game over, and the
// commands that arrive while the round clock runs under a question.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

// The questions, verbatim, with their box types.
const ScriptedDialogs::Question kAbandon{MessageType::Confirmation,
                                         "Soll das aktuelle Spiel wirklich abgebrochen werden?"};
const ScriptedDialogs::Question kPuzzle{MessageType::Confirmation,
                                        "Soll wirklich ein neues Rätsel generiert werden?"};
const ScriptedDialogs::Question kLost{
    MessageType::Information,
    "Leider haben Sie dieses Spiel verloren. Möchten Sie ein neues beginnen?"};
const ScriptedDialogs::Question kOption{
    MessageType::Warning,
    "Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein eventuell laufendes Spiel "
    "wird beendet. Weiter?"};


using Questions = std::vector<ScriptedDialogs::Question>;

int Lives(const Controls& c) { return static_cast<int>(std::count(c.lives.begin(), c.lives.end(), true)); }

enum class Start { NoGame, Running, Paused, Exploded, RoundWon, GameOver, RunningLast, ExplodedLast };
enum class Event { NewGame, NewPuzzle, W, Pause, Continue, Option };

class Flows : public GameFixture {
 protected:
  void Reach(Start start) {
    switch (start) {
      case Start::NoGame: break;
      case Start::Running: StartGame(); break;
      case Start::Paused: StartGame(); game.Pause1Click(); break;
      case Start::Exploded: StartGame(); ExplodeByStep(); break;
      case Start::RoundWon: StartGame(); WinRound(); break;
      case Start::RunningLast: StartGame(); LoseFiveLives(); break;
      case Start::ExplodedLast: StartGame(); LoseFiveLives(); ExplodeByStep(); break;
      case Start::GameOver:
        StartGame();
        LoseFiveLives();
        ExplodeByStep();
        rig.dialogs.answers = {false};
        game.SpeedButton6Click();
        break;
    }
    rig.dialogs.asked.clear();
    ASSERT_TRUE(rig.dialogs.answers.empty());
  }
  void Fire(Event event) {
    switch (event) {
      case Event::NewGame: game.Neu1Click(); break;
      case Event::NewPuzzle: game.NeuesRtsel1Click(); break;
      case Event::W: game.FormKeyUp(GameKey::W); break;
      case Event::Pause: game.Pause1Click(); break;
      case Event::Continue: game.Weiter1Click(); break;
      case Event::Option: game.gbClick(); break;
    }
  }
};

struct FlowCase {
  const char* name;
  Start from;
  Event event;
  std::vector<bool> answers;
  Flow to;
  int lives;  // visible life icons afterwards
  Questions questions;
  bool unchanged;  // every field of the state as before
  int scoresOffered;
};

class Transitions : public Flows, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(Transitions, LeadToTheirState) {
  const FlowCase& k = GetParam();
  Reach(k.from);
  rig.dialogs.answers.assign(k.answers.begin(), k.answers.end());
  const GameState before = s;
  const std::size_t offeredBefore = rig.highscores.offered.size();

  Fire(k.event);
  ExpectFlow(k.to);
  EXPECT_EQ(Lives(c), k.lives);
  EXPECT_EQ(rig.dialogs.asked, k.questions);
  EXPECT_TRUE(rig.dialogs.answers.empty()) << "every scripted answer was asked for";
  if (k.unchanged) {
    EXPECT_TRUE(SameState(before, s));
  }
  EXPECT_EQ(rig.highscores.offered.size() - offeredBefore, static_cast<std::size_t>(k.scoresOffered));
  if (k.to == Flow::Running) {
    // A round that runs is a fresh, playable one.
    EXPECT_FALSE(rig.field.queenExploded);
    EXPECT_EQ(s.PlayerCol, 8);
    EXPECT_EQ(rig.field.ClosedLids(), 63);
    EXPECT_TRUE(s.UncoverSoundOn);
    EXPECT_EQ(c.threatSlots, ThreatKindsAt(s.threats, 8, 8));
  }
}

using E = Event;
using S = Start;
using F = Flow;
INSTANTIATE_TEST_SUITE_P(
    StateTable, Transitions,
    ::testing::Values(
        FlowCase{"NoGame_NewGame", S::NoGame, E::NewGame, {}, F::Running, 6, {}, false, 0},
        FlowCase{"NoGame_Option", S::NoGame, E::Option, {}, F::NoGame, 6, {}, false, 0},
        FlowCase{"NoGame_W_disabled", S::NoGame, E::W, {}, F::NoGame, 6, {}, true, 0},
        FlowCase{"NoGame_NewPuzzle_disabled", S::NoGame, E::NewPuzzle, {}, F::NoGame, 6, {}, true, 0},
        FlowCase{"NoGame_Pause_disabled", S::NoGame, E::Pause, {}, F::NoGame, 6, {}, true, 0},
        FlowCase{"Running_Pause", S::Running, E::Pause, {}, F::Paused, 6, {}, false, 0},
        FlowCase{"Running_Continue_disabled", S::Running, E::Continue, {}, F::Running, 6, {}, true, 0},
        FlowCase{"Running_W_disabled", S::Running, E::W, {}, F::Running, 6, {}, true, 0},
        FlowCase{"Paused_Continue", S::Paused, E::Continue, {}, F::Running, 6, {}, false, 0},
        FlowCase{"Paused_Pause_disabled", S::Paused, E::Pause, {}, F::Paused, 6, {}, true, 0},
        FlowCase{"Running_NewGame_Yes", S::Running, E::NewGame, {true}, F::Running, 6, {kAbandon}, false, 0},
        FlowCase{"Running_NewGame_No", S::Running, E::NewGame, {false}, F::Running, 6, {kAbandon}, true, 0},
        FlowCase{"Paused_NewGame_Yes", S::Paused, E::NewGame, {true}, F::Running, 6, {kAbandon}, false, 0},
        FlowCase{"Paused_NewGame_No", S::Paused, E::NewGame, {false}, F::Paused, 6, {kAbandon}, true, 0},
        FlowCase{"Exploded_NewGame_Yes", S::Exploded, E::NewGame, {true}, F::Running, 6, {kAbandon}, false, 0},
        FlowCase{"Exploded_NewGame_No", S::Exploded, E::NewGame, {false}, F::Exploded, 6, {kAbandon}, true, 0},
        FlowCase{"RoundWon_NewGame_Yes", S::RoundWon, E::NewGame, {true}, F::Running, 6, {kAbandon}, false, 0},
        FlowCase{"RoundWon_NewGame_No", S::RoundWon, E::NewGame, {false}, F::RoundWon, 6, {kAbandon}, true, 0},
        FlowCase{"Running_Option_Yes", S::Running, E::Option, {true}, F::Running, 6, {kOption}, false, 0},
        FlowCase{"Running_Option_No", S::Running, E::Option, {false}, F::Running, 6, {kOption}, true, 0},
        FlowCase{"Paused_Option_Yes", S::Paused, E::Option, {true}, F::Running, 6, {kOption}, false, 0},
        FlowCase{"Paused_Option_No", S::Paused, E::Option, {false}, F::Paused, 6, {kOption}, true, 0},
        FlowCase{"Exploded_Option_Yes", S::Exploded, E::Option, {true}, F::Running, 6, {kOption}, false, 0},
        FlowCase{"Exploded_Option_No", S::Exploded, E::Option, {false}, F::Exploded, 6, {kOption}, true, 0},
        FlowCase{"RoundWon_Option_Yes", S::RoundWon, E::Option, {true}, F::Running, 6, {kOption}, false, 0},
        FlowCase{"RoundWon_Option_No", S::RoundWon, E::Option, {false}, F::RoundWon, 6, {kOption}, true, 0},
        FlowCase{"Running_NewPuzzle_Yes", S::Running, E::NewPuzzle, {true}, F::Running, 5, {kPuzzle}, false, 0},
        FlowCase{"Running_NewPuzzle_No", S::Running, E::NewPuzzle, {false}, F::Running, 6, {kPuzzle}, true, 0},
        FlowCase{"Paused_NewPuzzle_Yes", S::Paused, E::NewPuzzle, {true}, F::Running, 5, {kPuzzle}, false, 0},
        FlowCase{"Paused_NewPuzzle_No", S::Paused, E::NewPuzzle, {false}, F::Paused, 6, {kPuzzle}, true, 0},
        FlowCase{"Exploded_NewPuzzle_Yes", S::Exploded, E::NewPuzzle, {true}, F::Running, 5, {kPuzzle}, false, 0},
        FlowCase{"Exploded_NewPuzzle_No", S::Exploded, E::NewPuzzle, {false}, F::Exploded, 6, {kPuzzle}, true, 0},
        FlowCase{"RoundWon_NewPuzzle_Yes", S::RoundWon, E::NewPuzzle, {true}, F::Running, 6, {kPuzzle}, false, 0},
        FlowCase{"Exploded_W", S::Exploded, E::W, {}, F::Running, 5, {}, false, 0},
        FlowCase{"RoundWon_W", S::RoundWon, E::W, {}, F::Running, 6, {}, false, 0},
        FlowCase{"ExplodedLast_W_No", S::ExplodedLast, E::W, {false}, F::GameOver, 0, {kLost}, false, 1},
        FlowCase{"ExplodedLast_W_Yes", S::ExplodedLast, E::W, {true}, F::Running, 6, {kLost}, false, 1},
        FlowCase{"ExplodedLast_NewPuzzle_No", S::ExplodedLast, E::NewPuzzle, {true, false}, F::GameOver, 0, {kPuzzle, kLost}, false, 1},
        FlowCase{"RunningLast_NewPuzzle_No", S::RunningLast, E::NewPuzzle, {true, false}, F::GameOver, 0, {kPuzzle, kLost}, false, 1},
        FlowCase{"RunningLast_NewPuzzle_Yes", S::RunningLast, E::NewPuzzle, {true, true}, F::Running, 6, {kPuzzle, kLost}, false, 1},
        FlowCase{"RunningLast_NewPuzzle_Declined", S::RunningLast, E::NewPuzzle, {false}, F::Running, 1, {kPuzzle}, true, 0},
        FlowCase{"GameOver_NewGame", S::GameOver, E::NewGame, {}, F::Running, 6, {}, false, 0},
        FlowCase{"GameOver_Option", S::GameOver, E::Option, {}, F::GameOver, 0, {}, false, 0},
        FlowCase{"GameOver_W_disabled", S::GameOver, E::W, {}, F::GameOver, 0, {}, true, 0},
        FlowCase{"GameOver_NewPuzzle_disabled", S::GameOver, E::NewPuzzle, {}, F::GameOver, 0, {}, true, 0}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(Flows, LivesVanishFromTheTopAndTheSixthLossOffersTheScoreOnce) {
  StartGame();
  for (int lost = 1; lost <= 5; ++lost) {
    ExplodeByStep();
    game.SpeedButton6Click();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.lives[i], i >= lost) << "after " << lost << " losses";
  }
  UsePawns(16);
  Press(1, 1);  // a last round's points count in the final score
  const std::int32_t finalScore = s.Score;
  ASSERT_GT(finalScore, 0);
  ExplodeByStep();
  EXPECT_TRUE(rig.highscores.offered.empty());
  rig.dialogs.answers = {false};
  game.SpeedButton6Click();
  EXPECT_EQ(rig.highscores.offered, (std::vector<std::int32_t>{finalScore}));
  ExpectFlow(Flow::GameOver);

  // A lost game's later commands never offer it again. After the lost game
  // New game asks nothing; during the new one it asks once.
  game.Neu1Click();
  rig.dialogs.answers = {true};
  game.Neu1Click();
  EXPECT_EQ(rig.dialogs.asked, (Questions{kLost, kAbandon}));
  EXPECT_EQ(rig.highscores.offered.size(), 1u);
}

TEST_F(Flows, YesAfterALostGameStartsAFreshGameOnANewPuzzle) {
  StartGame();
  LoseFiveLives();
  UseBoard({{8, 7, kPawn}, {1, 1, kKing}});
  Press(1, 1);
  ExplodeByStep();
  const int placedBefore = static_cast<int>(std::count(rig.field.calls.begin(), rig.field.calls.end(), "PlaceFigures"));
  rig.dialogs.answers = {true};
  game.SpeedButton6Click();
  ExpectFlow(Flow::Running);
  EXPECT_EQ(Lives(c), 6);
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(c.Panel3, 0);
  // New game sets up a round, and W then sets up one more.
  const int placed = static_cast<int>(std::count(rig.field.calls.begin(), rig.field.calls.end(), "PlaceFigures"));
  EXPECT_EQ(placed - placedBefore, 2);
  EXPECT_EQ(rig.highscores.offered.size(), 1u);
}

TEST_F(Flows, AHighScoreFailureEndsTheGameOverSequenceThere) {
  StartGame();
  LoseFiveLives();
  ExplodeByStep();
  rig.highscores.failure = "Datei nicht gefunden";
  EXPECT_THROW(game.SpeedButton6Click(), std::runtime_error);
  EXPECT_EQ(Lives(c), 0);
  EXPECT_FALSE(c.NeuesRtsel1);
  EXPECT_FALSE(c.Pause1);
  // The steps after the high-score entry did not run.
  EXPECT_TRUE(rig.dialogs.asked.empty());
  EXPECT_TRUE(s.GameInProgress);
  EXPECT_TRUE(c.DXDraw1);
}

TEST_F(Flows, AbandonedGamesAreNeverOffered) {
  StartGame();
  UsePawns(16);
  Press(1, 1);
  rig.dialogs.answers = {true, true};
  game.Neu1Click();
  game.fig2Click();
  EXPECT_TRUE(rig.highscores.offered.empty());
}

TEST_F(Flows, NewGameClearsRoundWon) {
  StartGame();
  WinRound();
  rig.dialogs.answers = {true};
  game.Neu1Click();
  EXPECT_FALSE(s.RoundWon);
  ExplodeByStep();
  game.SpeedButton6Click();
  EXPECT_EQ(Lives(c), 5) << "the explosion costs its life";
}

TEST_F(Flows, NewPuzzleAfterAWonRoundLeavesNoFreeLifeBehind) {
  StartGame();
  WinRound();
  rig.dialogs.answers = {true};
  game.NeuesRtsel1Click();
  EXPECT_FALSE(s.RoundWon);
  ExplodeByStep();
  game.SpeedButton6Click();
  EXPECT_EQ(Lives(c), 5);
}

TEST_F(Flows, NewPuzzleDeclinedOnTheLastLifeStartsNoRoundBehindTheGameOver) {
  StartGame();
  LoseFiveLives();
  UseBoard({{8, 7, kPawn}});
  rig.dialogs.answers = {true, false};
  const std::size_t callsBefore = rig.field.calls.size();
  game.NeuesRtsel1Click();
  ExpectFlow(Flow::GameOver);
  EXPECT_EQ(rig.field.calls.size(), callsBefore) << "no sprite made or cleared";
  // The abandoned round lies still: its clock and the frame loop change nothing.
  const GameState before = s;
  for (int i = 0; i < 400; ++i) {
    Tick(1000);
    Frame();
  }
  EXPECT_TRUE(SameState(before, s));
  EXPECT_EQ(rig.sound.Count("Explosion"), 5);
}

TEST_F(Flows, TheClockRunsOutWhileTheNewPuzzleQuestionWaits) {
  StartGame();
  UseBoard({{1, 1, kPawn}});
  s.TimeLeft = 1;
  rig.dialogs.whileWaiting = [this] {
    for (int i = 0; i < 3; ++i) {
      Tick(600);
      Frame();
    }
  };
  rig.dialogs.answers = {true};
  game.NeuesRtsel1Click();
  EXPECT_EQ(rig.sound.Count("Explosion"), 1);
  EXPECT_EQ(Lives(c), 5) << "one life for the explosion; the new puzzle is its continuation";
  ExpectFlow(Flow::Running);
}

TEST_F(Flows, TheClockRunsOutWhileTheNewGameQuestionWaits) {
  StartGame();
  s.TimeLeft = 1;
  rig.dialogs.whileWaiting = [this] { Tick(1000); };
  rig.dialogs.answers = {false};
  game.Neu1Click();
  ExpectFlow(Flow::Exploded);  // No: the command goes on from what it finds and stops
  rig.dialogs.whileWaiting = nullptr;
  rig.dialogs.answers = {true};
  game.Neu1Click();
  ExpectFlow(Flow::Running);
  EXPECT_EQ(Lives(c), 6);
}

TEST_F(Flows, PauseShowsThePausePictureAndContinueRestoresTheBoard) {
  StartGame();
  game.SpeedButton4Click();
  Frame();
  const GameState running = s;
  game.Pause1Click();
  EXPECT_EQ(c.DXDraw1Width, 1);
  EXPECT_EQ(c.DXDraw1Height, 1);
  game.Weiter1Click();
  EXPECT_TRUE(SameState(running, s));
}

struct OptionCase {
  const char* name;
  void (*command)(Game&);
  Options expected;  // from the default options
  bool doubleSet;
};
class OptionChanges : public Flows, public ::testing::WithParamInterface<OptionCase> {};

Options With(RoundDuration d, FigureSets f, bool gb) {
  Options o;
  o.duration = d;
  o.sets = f;
  o.gb = gb;
  return o;
}

TEST_P(OptionChanges, WithoutAGameChangeSilentlyAndTakeEffectAtTheNextGame) {
  GetParam().command(game);
  EXPECT_EQ(s.options, GetParam().expected);
  EXPECT_EQ(s.DoubleSet, GetParam().doubleSet);
  EXPECT_TRUE(rig.dialogs.asked.empty());
  ExpectFlow(Flow::NoGame);
  StartGame();
  EXPECT_EQ(s.TimeLeft, GetParam().expected.duration == RoundDuration::norm  ? 300
                        : GetParam().expected.duration == RoundDuration::fgs ? 200
                                                                             : 150);
}

TEST_P(OptionChanges, DuringAGameAskAndRestartOnlyOnYes) {
  StartGame();
  UseBoard({});
  Press(1, 1);
  const GameState before = s;
  rig.dialogs.answers = {false};
  GetParam().command(game);
  EXPECT_TRUE(SameState(before, s)) << "No changes no check mark";

  rig.dialogs.answers = {true};
  GetParam().command(game);
  EXPECT_EQ(s.options, GetParam().expected);
  EXPECT_EQ(s.DoubleSet, GetParam().doubleSet);
  EXPECT_EQ(rig.dialogs.asked, (Questions{kOption, kOption})) << "the new game asks nothing more";
  ExpectFlow(Flow::Running);
  EXPECT_EQ(s.Score, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachHandler, OptionChanges,
    ::testing::Values(
        OptionCase{"gb", [](Game& g) { g.gbClick(); }, With(RoundDuration::norm, FigureSets::fig1, false), false},
        OptionCase{"fig1_already_checked", [](Game& g) { g.fig1Click(); }, With(RoundDuration::norm, FigureSets::fig1, true), false},
        OptionCase{"fig2", [](Game& g) { g.fig2Click(); }, With(RoundDuration::norm, FigureSets::fig2, true), true},
        OptionCase{"norm_already_checked", [](Game& g) { g.normClick(RoundDuration::norm); }, With(RoundDuration::norm, FigureSets::fig1, true), false},
        OptionCase{"fgs", [](Game& g) { g.normClick(RoundDuration::fgs); }, With(RoundDuration::fgs, FigureSets::fig1, true), false},
        OptionCase{"gen", [](Game& g) { g.normClick(RoundDuration::gen); }, With(RoundDuration::gen, FigureSets::fig1, true), false}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(Flows, SoundEffectsToggleWithoutAQuestion) {
  StartGame();
  game.Soundeffekte1Click();
  EXPECT_FALSE(s.options.Soundeffekte1);
  game.Soundeffekte1Click();
  EXPECT_TRUE(s.options.Soundeffekte1);
  EXPECT_TRUE(rig.dialogs.asked.empty());
  ExpectFlow(Flow::Running);
}

}  // namespace
}  // namespace quadrilla::testing
