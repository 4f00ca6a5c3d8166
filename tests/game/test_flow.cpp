// The flow of games, rounds and lives: what each phase offers, every
// transition between the phases, the questions with their exact texts,
// lives and game over, and the commands that arrive while the round clock
// runs under a question.
#include <gtest/gtest.h>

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

// What the window's controls offer in each phase; New game, the high
// scores, the options, help and program info are always there.
struct ControlsCase {
  Phase phase;
  Controls controls;
};
class PhaseControls : public ::testing::TestWithParam<ControlsCase> {};

TEST_P(PhaseControls, OfferWhatThePhaseAllows) {
  EXPECT_EQ(ControlsFor(GetParam().phase), GetParam().controls);
}
//                            newPuzzle pause  resume arrows continue marks  clock  paused
constexpr Controls kNothing{false, false, false, false, false, false, false, false};
constexpr Controls kPlaying{true, true, false, true, false, true, true, false};
constexpr Controls kPausing{true, false, true, false, false, false, false, true};
constexpr Controls kBetween{true, false, false, false, true, false, false, false};
INSTANTIATE_TEST_SUITE_P(Table, PhaseControls,
                         ::testing::Values(ControlsCase{Phase::NoGame, kNothing},
                                           ControlsCase{Phase::Running, kPlaying},
                                           ControlsCase{Phase::Paused, kPausing},
                                           ControlsCase{Phase::Exploded, kBetween},
                                           ControlsCase{Phase::RoundWon, kBetween},
                                           ControlsCase{Phase::GameOver, kNothing}));

enum class Start { NoGame, Running, Paused, Exploded, RoundWon, GameOver, RunningLast, ExplodedLast };
enum class Event { NewGame, NewPuzzle, W, Pause, Resume, Option };

class Flows : public GameFixture {
 protected:
  void Reach(Start start) {
    switch (start) {
      case Start::NoGame: break;
      case Start::Running: StartGame(); break;
      case Start::Paused: StartGame(); game.Pause(); break;
      case Start::Exploded: StartGame(); ExplodeByStep(); break;
      case Start::RoundWon: StartGame(); WinRound(); break;
      case Start::RunningLast: StartGame(); LoseFiveLives(); break;
      case Start::ExplodedLast: StartGame(); LoseFiveLives(); ExplodeByStep(); break;
      case Start::GameOver:
        StartGame();
        LoseFiveLives();
        ExplodeByStep();
        rig.dialogs.answers = {false};
        game.Continue();
        break;
    }
    rig.dialogs.asked.clear();
    ASSERT_TRUE(rig.dialogs.answers.empty());
  }
  void Fire(Event event) {
    switch (event) {
      case Event::NewGame: game.NewGame(); break;
      case Event::NewPuzzle: game.NewPuzzle(); break;
      case Event::W: game.Continue(); break;
      case Event::Pause: game.Pause(); break;
      case Event::Resume: game.Resume(); break;
      case Event::Option: game.SetProtectedArea(!s.options.protectedArea); break;
    }
  }
};

struct FlowCase {
  const char* name;
  Start from;
  Event event;
  std::vector<bool> answers;
  Phase to;
  int lives;
  Questions questions;
  bool unchanged;  // the whole state and the play field as before
  int scoresOffered;
};

class Transitions : public Flows, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(Transitions, LeadToTheirPhase) {
  const FlowCase& k = GetParam();
  Reach(k.from);
  rig.dialogs.answers.assign(k.answers.begin(), k.answers.end());
  const GameState before = s;
  const FieldPicture picture = field.picture;
  const std::size_t offeredBefore = rig.highscores.offered.size();

  Fire(k.event);
  ExpectFlow(k.to);
  EXPECT_EQ(s.lives, k.lives);
  EXPECT_EQ(rig.dialogs.asked, k.questions);
  EXPECT_TRUE(rig.dialogs.answers.empty()) << "every scripted answer was asked for";
  if (k.unchanged) {
    EXPECT_EQ(s, before);
    EXPECT_EQ(field.picture, picture);
  }
  EXPECT_EQ(rig.highscores.offered.size() - offeredBefore, static_cast<std::size_t>(k.scoresOffered));
  if (k.to == Phase::Running) {
    // A round that runs is a fresh, playable one, or the paused one as it was.
    EXPECT_FALSE(field.picture.exploded);
    EXPECT_EQ(s.ThreatsShown(), ThreatKindsAt(ThreatsOf(s.board), kStartSquare));
    if (k.event != Event::Resume) {
      EXPECT_EQ(s.queen, kStartSquare);
      EXPECT_EQ(field.ClosedLids(), 63);
    }
    rig.sound.played.clear();
    game.Move(Direction::Left);
    EXPECT_EQ(rig.sound.played, (std::vector<Sound>{Sound::Uncover})) << "a step opens its lid";
  }
}

using E = Event;
using S = Start;
using P = Phase;
INSTANTIATE_TEST_SUITE_P(
    StateTable, Transitions,
    ::testing::Values(
        FlowCase{"NoGame_NewGame", S::NoGame, E::NewGame, {}, P::Running, 6, {}, false, 0},
        FlowCase{"NoGame_Option", S::NoGame, E::Option, {}, P::NoGame, 6, {}, false, 0},
        FlowCase{"NoGame_W_disabled", S::NoGame, E::W, {}, P::NoGame, 6, {}, true, 0},
        FlowCase{"NoGame_NewPuzzle_disabled", S::NoGame, E::NewPuzzle, {}, P::NoGame, 6, {}, true, 0},
        FlowCase{"NoGame_Pause_disabled", S::NoGame, E::Pause, {}, P::NoGame, 6, {}, true, 0},
        FlowCase{"Running_Pause", S::Running, E::Pause, {}, P::Paused, 6, {}, false, 0},
        FlowCase{"Running_Resume_disabled", S::Running, E::Resume, {}, P::Running, 6, {}, true, 0},
        FlowCase{"Running_W_disabled", S::Running, E::W, {}, P::Running, 6, {}, true, 0},
        FlowCase{"Paused_Resume", S::Paused, E::Resume, {}, P::Running, 6, {}, false, 0},
        FlowCase{"Paused_Pause_disabled", S::Paused, E::Pause, {}, P::Paused, 6, {}, true, 0},
        FlowCase{"Running_NewGame_Yes", S::Running, E::NewGame, {true}, P::Running, 6, {kAbandon}, false, 0},
        FlowCase{"Running_NewGame_No", S::Running, E::NewGame, {false}, P::Running, 6, {kAbandon}, true, 0},
        FlowCase{"Paused_NewGame_Yes", S::Paused, E::NewGame, {true}, P::Running, 6, {kAbandon}, false, 0},
        FlowCase{"Paused_NewGame_No", S::Paused, E::NewGame, {false}, P::Paused, 6, {kAbandon}, true, 0},
        FlowCase{"Exploded_NewGame_Yes", S::Exploded, E::NewGame, {true}, P::Running, 6, {kAbandon}, false, 0},
        FlowCase{"Exploded_NewGame_No", S::Exploded, E::NewGame, {false}, P::Exploded, 6, {kAbandon}, true, 0},
        FlowCase{"RoundWon_NewGame_Yes", S::RoundWon, E::NewGame, {true}, P::Running, 6, {kAbandon}, false, 0},
        FlowCase{"RoundWon_NewGame_No", S::RoundWon, E::NewGame, {false}, P::RoundWon, 6, {kAbandon}, true, 0},
        FlowCase{"Running_Option_Yes", S::Running, E::Option, {true}, P::Running, 6, {kOption}, false, 0},
        FlowCase{"Running_Option_No", S::Running, E::Option, {false}, P::Running, 6, {kOption}, true, 0},
        FlowCase{"Paused_Option_Yes", S::Paused, E::Option, {true}, P::Running, 6, {kOption}, false, 0},
        FlowCase{"Paused_Option_No", S::Paused, E::Option, {false}, P::Paused, 6, {kOption}, true, 0},
        FlowCase{"Exploded_Option_Yes", S::Exploded, E::Option, {true}, P::Running, 6, {kOption}, false, 0},
        FlowCase{"Exploded_Option_No", S::Exploded, E::Option, {false}, P::Exploded, 6, {kOption}, true, 0},
        FlowCase{"RoundWon_Option_Yes", S::RoundWon, E::Option, {true}, P::Running, 6, {kOption}, false, 0},
        FlowCase{"RoundWon_Option_No", S::RoundWon, E::Option, {false}, P::RoundWon, 6, {kOption}, true, 0},
        FlowCase{"Running_NewPuzzle_Yes", S::Running, E::NewPuzzle, {true}, P::Running, 5, {kPuzzle}, false, 0},
        FlowCase{"Running_NewPuzzle_No", S::Running, E::NewPuzzle, {false}, P::Running, 6, {kPuzzle}, true, 0},
        FlowCase{"Paused_NewPuzzle_Yes", S::Paused, E::NewPuzzle, {true}, P::Running, 5, {kPuzzle}, false, 0},
        FlowCase{"Paused_NewPuzzle_No", S::Paused, E::NewPuzzle, {false}, P::Paused, 6, {kPuzzle}, true, 0},
        FlowCase{"Exploded_NewPuzzle_Yes", S::Exploded, E::NewPuzzle, {true}, P::Running, 5, {kPuzzle}, false, 0},
        FlowCase{"Exploded_NewPuzzle_No", S::Exploded, E::NewPuzzle, {false}, P::Exploded, 6, {kPuzzle}, true, 0},
        FlowCase{"RoundWon_NewPuzzle_Yes", S::RoundWon, E::NewPuzzle, {true}, P::Running, 6, {kPuzzle}, false, 0},
        FlowCase{"Exploded_W", S::Exploded, E::W, {}, P::Running, 5, {}, false, 0},
        FlowCase{"RoundWon_W", S::RoundWon, E::W, {}, P::Running, 6, {}, false, 0},
        FlowCase{"ExplodedLast_W_No", S::ExplodedLast, E::W, {false}, P::GameOver, 0, {kLost}, false, 1},
        FlowCase{"ExplodedLast_W_Yes", S::ExplodedLast, E::W, {true}, P::Running, 6, {kLost}, false, 1},
        FlowCase{"ExplodedLast_NewPuzzle_No", S::ExplodedLast, E::NewPuzzle, {true, false}, P::GameOver, 0, {kPuzzle, kLost}, false, 1},
        FlowCase{"RunningLast_NewPuzzle_No", S::RunningLast, E::NewPuzzle, {true, false}, P::GameOver, 0, {kPuzzle, kLost}, false, 1},
        FlowCase{"RunningLast_NewPuzzle_Yes", S::RunningLast, E::NewPuzzle, {true, true}, P::Running, 6, {kPuzzle, kLost}, false, 1},
        FlowCase{"RunningLast_NewPuzzle_Declined", S::RunningLast, E::NewPuzzle, {false}, P::Running, 1, {kPuzzle}, true, 0},
        FlowCase{"GameOver_NewGame", S::GameOver, E::NewGame, {}, P::Running, 6, {}, false, 0},
        FlowCase{"GameOver_Option", S::GameOver, E::Option, {}, P::GameOver, 0, {}, false, 0},
        FlowCase{"GameOver_W_disabled", S::GameOver, E::W, {}, P::GameOver, 0, {}, true, 0},
        FlowCase{"GameOver_NewPuzzle_disabled", S::GameOver, E::NewPuzzle, {}, P::GameOver, 0, {}, true, 0}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(Flows, LivesGoOneByOneAndTheSixthLossOffersTheScoreOnce) {
  StartGame();
  for (int lost = 1; lost <= 5; ++lost) {
    ExplodeByStep();
    game.Continue();
    EXPECT_EQ(s.lives, 6 - lost) << "after " << lost << " losses";
  }
  Press(1, 1);  // a last round's points count in the final score
  const std::int32_t finalScore = s.score;
  ASSERT_GT(finalScore, 0);
  ExplodeByStep();
  EXPECT_TRUE(rig.highscores.offered.empty());
  rig.dialogs.answers = {false};
  game.Continue();
  EXPECT_EQ(rig.highscores.offered, (std::vector<std::int32_t>{finalScore}));
  ExpectFlow(Phase::GameOver);

  // A lost game's later commands never offer it again. After the lost game
  // New game asks nothing; during the new one it asks once.
  game.NewGame();
  rig.dialogs.answers = {true};
  game.NewGame();
  EXPECT_EQ(rig.dialogs.asked, (Questions{kLost, kAbandon}));
  EXPECT_EQ(rig.highscores.offered.size(), 1u);
}

TEST_F(Flows, YesAfterALostGameStartsAFreshGameOnANewPuzzle) {
  StartGame();
  LoseFiveLives();
  Press(1, 1);
  ExplodeByStep();
  const int roundsBefore = field.roundsStarted;
  rig.dialogs.answers = {true};
  game.Continue();
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.lives, 6);
  EXPECT_EQ(s.score, 0);
  // New game deals a round, and W then deals one more.
  EXPECT_EQ(field.roundsStarted - roundsBefore, 2);
  EXPECT_EQ(rig.highscores.offered.size(), 1u);
}

TEST_F(Flows, AHighScoreFailureLeavesTheGameOverAndAsksNothingMore) {
  StartGame();
  LoseFiveLives();
  Press(1, 1);
  ExplodeByStep();
  rig.highscores.failure = "Datei nicht gefunden";
  EXPECT_THROW(game.Continue(), std::runtime_error);
  ExpectFlow(Phase::GameOver);
  EXPECT_EQ(game.controls(), ControlsFor(Phase::GameOver));
  EXPECT_EQ(rig.highscores.offered, (std::vector<std::int32_t>{s.score}));
  // The steps after the high-score entry did not run.
  EXPECT_TRUE(rig.dialogs.asked.empty());
  // The game is over: the next new game asks nothing.
  rig.highscores.failure.reset();
  game.NewGame();
  EXPECT_TRUE(rig.dialogs.asked.empty());
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.lives, 6);
}

TEST_F(Flows, AbandonedGamesAreNeverOffered) {
  StartGame();
  Press(1, 1);
  rig.dialogs.answers = {true, true};
  game.NewGame();
  game.SetFigureSets(FigureSets::Two);
  EXPECT_TRUE(rig.highscores.offered.empty());
}

TEST_F(Flows, ANewGameAfterAWonRoundPaysForItsNextExplosion) {
  StartGame();
  WinRound();
  rig.dialogs.answers = {true};
  game.NewGame();
  ExplodeByStep();
  game.Continue();
  EXPECT_EQ(s.lives, 5) << "the explosion costs its life";
}

TEST_F(Flows, NewPuzzleAfterAWonRoundLeavesNoFreeLifeBehind) {
  StartGame();
  WinRound();
  rig.dialogs.answers = {true};
  game.NewPuzzle();
  EXPECT_EQ(s.lives, 6) << "a won round costs no life";
  ExplodeByStep();
  game.Continue();
  EXPECT_EQ(s.lives, 5);
}

TEST_F(Flows, NewPuzzleDeclinedOnTheLastLifeStartsNoRoundBehindTheGameOver) {
  StartGame();
  LoseFiveLives();
  rig.dialogs.answers = {true, false};
  const std::size_t callsBefore = field.calls.size();
  game.NewPuzzle();
  ExpectFlow(Phase::GameOver);
  EXPECT_EQ(field.calls.size(), callsBefore) << "nothing shown or started";
  // The abandoned round lies still: its clock and the frame loop change nothing.
  const GameState before = s;
  for (int i = 0; i < 400; ++i) {
    Tick(1000);
    Frame();
  }
  EXPECT_EQ(s, before);
  EXPECT_EQ(rig.sound.Count(Sound::Explosion), 5);
}

TEST_F(Flows, TheClockRunsOutWhileTheNewPuzzleQuestionWaits) {
  StartGame();
  RunClockTo(1);
  rig.dialogs.whileWaiting = [this] {
    for (int i = 0; i < 3; ++i) {
      Tick(600);
      Frame();
    }
  };
  rig.dialogs.answers = {true};
  game.NewPuzzle();
  EXPECT_EQ(rig.sound.Count(Sound::Explosion), 1);
  EXPECT_EQ(s.lives, 5) << "one life for the explosion; the new puzzle is its continuation";
  ExpectFlow(Phase::Running);
}

TEST_F(Flows, TheClockRunsOutWhileTheNewGameQuestionWaits) {
  StartGame();
  RunClockTo(1);
  rig.dialogs.whileWaiting = [this] { Tick(1000); };
  rig.dialogs.answers = {false};
  game.NewGame();
  ExpectFlow(Phase::Exploded);  // No: the command goes on from what it finds and stops
  rig.dialogs.whileWaiting = nullptr;
  rig.dialogs.answers = {true};
  game.NewGame();
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.lives, 6);
}

TEST_F(Flows, PauseShowsThePausePictureAndResumeRestoresTheBoard) {
  StartGame();
  game.Move(Direction::Left);
  const GameState running = s;
  const FieldPicture picture = field.picture;
  game.Pause();
  EXPECT_TRUE(game.controls().paused);
  EXPECT_FALSE(game.controls().marks) << "the pause picture takes no marks";
  game.Resume();
  EXPECT_EQ(s, running);
  EXPECT_EQ(field.picture, picture);
}

struct OptionCase {
  const char* name;
  void (*command)(Game&);
  Options expected;  // from the default options
};
class OptionChanges : public Flows, public ::testing::WithParamInterface<OptionCase> {};

Options With(RoundDuration duration, FigureSets sets, bool protectedArea) {
  Options o;
  o.duration = duration;
  o.sets = sets;
  o.protectedArea = protectedArea;
  return o;
}

int FiguresOn(const Board& board) {
  int n = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) n += board(col, row) != kNoFigure;
  return n;
}

TEST_P(OptionChanges, WithoutAGameChangeSilentlyAndTakeEffectAtTheNextGame) {
  const Options expected = GetParam().expected;
  GetParam().command(game);
  EXPECT_EQ(s.options, expected);
  EXPECT_TRUE(rig.dialogs.asked.empty());
  ExpectFlow(Phase::NoGame);
  StartGame();
  EXPECT_EQ(s.secondsLeft, RoundSeconds(expected.duration));
  EXPECT_EQ(FiguresOn(s.board), FiguresToFind(expected.sets));
}

TEST_P(OptionChanges, DuringAGameAskAndRestartOnlyOnYes) {
  StartGame();
  Press(5, 5);
  const GameState before = s;
  rig.dialogs.answers = {false};
  GetParam().command(game);
  EXPECT_EQ(s, before) << "No changes no option";

  rig.dialogs.answers = {true};
  GetParam().command(game);
  EXPECT_EQ(s.options, GetParam().expected);
  EXPECT_EQ(rig.dialogs.asked, (Questions{kOption, kOption})) << "the new game asks nothing more";
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.errors, 0);
  EXPECT_EQ(FiguresOn(s.board), FiguresToFind(GetParam().expected.sets));
}

INSTANTIATE_TEST_SUITE_P(
    EachOption, OptionChanges,
    ::testing::Values(
        OptionCase{"protected_area_off", [](Game& g) { g.SetProtectedArea(false); }, With(RoundDuration::Normal, FigureSets::One, false)},
        OptionCase{"one_set_already_chosen", [](Game& g) { g.SetFigureSets(FigureSets::One); }, With(RoundDuration::Normal, FigureSets::One, true)},
        OptionCase{"two_sets", [](Game& g) { g.SetFigureSets(FigureSets::Two); }, With(RoundDuration::Normal, FigureSets::Two, true)},
        OptionCase{"normal_already_chosen", [](Game& g) { g.SetRoundDuration(RoundDuration::Normal); }, With(RoundDuration::Normal, FigureSets::One, true)},
        OptionCase{"advanced", [](Game& g) { g.SetRoundDuration(RoundDuration::Advanced); }, With(RoundDuration::Advanced, FigureSets::One, true)},
        OptionCase{"genius", [](Game& g) { g.SetRoundDuration(RoundDuration::Genius); }, With(RoundDuration::Genius, FigureSets::One, true)}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(Flows, SoundEffectsToggleWithoutAQuestion) {
  StartGame();
  game.ToggleSound();
  EXPECT_FALSE(s.options.soundEffects);
  game.ToggleSound();
  EXPECT_TRUE(s.options.soundEffects);
  EXPECT_TRUE(rig.dialogs.asked.empty());
  ExpectFlow(Phase::Running);
}

}  // namespace
}  // namespace quadrilla::testing
