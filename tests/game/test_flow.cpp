// The flow of games, rounds and lives: what each phase offers, every
// transition between the phases, the questions the rules stop at, lives and
// game over, and the commands that arrive while a question waits and the
// round clock runs on.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <optional>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

using Questions = std::vector<Question>;
constexpr Question kAbandon = Question::AbandonGame;
constexpr Question kPuzzle = Question::NewPuzzle;
constexpr Question kLost = Question::GameLost;
constexpr Question kOption = Question::OptionChange;

// Squares are numbered from 1, so both loops run from 1 to 8. The comparison adds 1 for an
// occupied square and 0 for an empty one: a deal of one set gives 16, a deal of two sets 32.
int FiguresOn(const Board& board) {
  int n = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) n += board(col, row) != kNoFigure;
  return n;
}

// Places in a game rather than phases: RunningLast and ExplodedLast share their phase with Running
// and Exploded but have one life left, which is what brings the lost game's question into play.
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
        Continue();
        Answer(kLost, false);
        break;
    }
    ASSERT_EQ(game.question(), std::nullopt);
  }
  void Fire(Event event) {
    switch (event) {
      case Event::NewGame: game.NewGame(rig.now); break;
      case Event::NewPuzzle: game.NewPuzzle(); break;
      case Event::W: Continue(); break;
      case Event::Pause: game.Pause(); break;
      case Event::Resume: game.Resume(); break;
      case Event::Option:
        game.SetOptions(WithOption(s.options, &Options::protectedArea, !s.options.protectedArea));
        break;
    }
  }
  // Answers every question the rules stop at from `answers`, in order, and
  // returns the questions asked.
  Questions AnswerAll(std::vector<bool> answers) {
    Questions asked;
    while (const std::optional<Question> q = game.question()) {
      asked.push_back(*q);
      if (answers.empty()) {
        ADD_FAILURE() << "no answer scripted for question " << static_cast<int>(*q);
        break;
      }
      game.Answer(answers.front(), rig.now);
      answers.erase(answers.begin());
    }
    EXPECT_TRUE(answers.empty()) << "every scripted answer was asked for";
    return asked;
  }
};

// What a phase's controls offer is what its commands do: an offered command
// changes the round or asks, one not offered changes nothing, and the clock
// counts exactly while it is said to run.
enum class Command { NewGame, NewPuzzle, Pause, Resume, W, Move, Mark, Tick };

// Ties each command to the flag that should announce it. A new command needs a case here and in
// Give, or it falls through to the final return and counts as not offered.
bool Offers(const Controls& c, Command command) {
  switch (command) {
    case Command::NewGame: return true;  // always there
    case Command::NewPuzzle: return c.newPuzzle;
    case Command::Pause: return c.pause;
    case Command::Resume: return c.resume;
    case Command::W: return c.continueRound;
    case Command::Move: return c.arrows;
    case Command::Mark: return c.marks;
    case Command::Tick: return c.clockRuns;
  }
  return false;
}

// Runs every command in every listed start, so a control that is offered but dead and a command
// that works without being offered both fail.
class ControlsMeanWhatTheyDo : public Flows,
                               public ::testing::WithParamInterface<std::tuple<Start, Command>> {
 protected:
  void Give(Command command) {
    switch (command) {
      case Command::NewGame: game.NewGame(rig.now); break;
      case Command::NewPuzzle: game.NewPuzzle(); break;
      case Command::Pause: game.Pause(); break;
      case Command::Resume: game.Resume(); break;
      case Command::W: Continue(); break;
      case Command::Move: game.Move(Direction::Left); break;
      case Command::Mark: Press(5, 5); break;  // a closed square, empty in every deal here
      case Command::Tick: Tick(1000); break;
    }
  }
};

TEST_P(ControlsMeanWhatTheyDo, InEveryPhase) {
  const auto [start, command] = GetParam();
  Reach(start);
  // Read before the command is given, since the command may change the phase and the controls with
  // it: after a successful Pause, the pause itself is no longer offered.
  const Controls offered = game.controls();
  EXPECT_EQ(offered.paused, s.phase == Phase::Paused) << "the field gives way only to the pause";
  EXPECT_EQ(offered.clockRuns, game.NextTickAt().has_value());
  const GameState before = s;
  const FieldPicture picture = field.picture;
  Give(command);
  // Three signs of action are needed. A command that asks leaves state and picture as they were,
  // so only the waiting question shows that New puzzle did something in a running round. The
  // equality below then works both ways: no sign is allowed when the command was not offered.
  const bool acted = !(s == before) || !(field.picture == picture) || game.question().has_value();
  EXPECT_EQ(acted, Offers(offered, command));
}
// Six starts by eight commands make 48 cases. The two last-life starts are left out because they
// differ from Running and Exploded in lives, not in phase.
INSTANTIATE_TEST_SUITE_P(
    EachPhaseAndCommand, ControlsMeanWhatTheyDo,
    ::testing::Combine(::testing::Values(Start::NoGame, Start::Running, Start::Paused, Start::Exploded,
                                         Start::RoundWon, Start::GameOver),
                       ::testing::Values(Command::NewGame, Command::NewPuzzle, Command::Pause,
                                         Command::Resume, Command::W, Command::Move, Command::Mark,
                                         Command::Tick)));

// The table fills these fields by position, so a field inserted in the middle shifts the values of
// every row. The phase and the lives are those after the last answer, not those while a question
// waits.
struct FlowCase {
  const char* name;
  Start from;
  Event event;
  std::vector<bool> answers;
  Phase to;
  int lives;
  Questions questions;
  // True demands equality; false demands nothing, so a row with false does not prove that
  // something changed.
  bool unchanged;  // the whole state and the play field as before
};

class Transitions : public Flows, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(Transitions, LeadToTheirPhase) {
  const FlowCase& k = GetParam();
  Reach(k.from);
  const GameState before = s;
  const FieldPicture picture = field.picture;

  Fire(k.event);
  // The lost game's question is the exception because it comes after the fact: the last life is
  // gone and the phase is already GameOver when it is asked. When it only follows another
  // question, the front of the list is that other one and the check still applies.
  if (!k.questions.empty() && k.questions.front() != kLost) {
    EXPECT_EQ(s, before) << "the question comes before anything changes";
    EXPECT_EQ(field.picture, picture);
  }
  // Called for rows without questions too: an empty script against an empty list proves that the
  // event asked nothing.
  EXPECT_EQ(AnswerAll(k.answers), k.questions);
  ExpectFlow(k.to);
  EXPECT_EQ(s.lives, k.lives);
  if (k.unchanged) {
    EXPECT_EQ(s, before);
    EXPECT_EQ(field.picture, picture);
  }
  if (k.to == Phase::Running) {
    // A round that runs is a fresh, playable one, or the paused one as it was.
    EXPECT_FALSE(field.picture.exploded);
    // Comparing with the threats on the start square also suits a resumed round, because Reach
    // pauses before the queen has taken a step.
    EXPECT_EQ(s.ThreatsShown(), ThreatKindsAt(ThreatsOf(s.board), kStartSquare));
    if (k.event != Event::Resume) {
      EXPECT_EQ(s.queen, kStartSquare);
      // Of the 64 squares only the queen's own is open at the start. This holds for refused and
      // disabled events as well, since no start that ends up running has taken a step in its
      // current round.
      EXPECT_EQ(field.ClosedLids(), 63);
    }
    // Reaching the state may have played sounds, five explosions for the last-life starts, and the
    // comparison below wants those of this one step only.
    rig.sound.played.clear();
    game.Move(Direction::Left);
    EXPECT_EQ(rig.sound.played, (std::vector<Sound>{Sound::Uncover})) << "a step opens its lid";
  }
}

using E = Event;
using S = Start;
using P = Phase;
// Each row reads start, event, scripted answers, then the outcome. The lives column holds the
// price of a new puzzle: 6 becomes 5 from a running, paused or exploded round, but stays 6 after a
// won one. An exploded round pays once, not for the explosion and again for the new puzzle. The
// names become gtest test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    StateTable, Transitions,
    ::testing::Values(
        FlowCase{"NoGame_NewGame", S::NoGame, E::NewGame, {}, P::Running, 6, {}, false},
        FlowCase{"NoGame_Option", S::NoGame, E::Option, {}, P::NoGame, 6, {}, false},
        FlowCase{"NoGame_W_disabled", S::NoGame, E::W, {}, P::NoGame, 6, {}, true},
        FlowCase{"NoGame_NewPuzzle_disabled", S::NoGame, E::NewPuzzle, {}, P::NoGame, 6, {}, true},
        FlowCase{"NoGame_Pause_disabled", S::NoGame, E::Pause, {}, P::NoGame, 6, {}, true},
        FlowCase{"Running_Pause", S::Running, E::Pause, {}, P::Paused, 6, {}, false},
        FlowCase{"Running_Resume_disabled", S::Running, E::Resume, {}, P::Running, 6, {}, true},
        FlowCase{"Running_W_disabled", S::Running, E::W, {}, P::Running, 6, {}, true},
        FlowCase{"Paused_Resume", S::Paused, E::Resume, {}, P::Running, 6, {}, false},
        FlowCase{"Paused_Pause_disabled", S::Paused, E::Pause, {}, P::Paused, 6, {}, true},
        FlowCase{"Running_NewGame_Yes", S::Running, E::NewGame, {true}, P::Running, 6, {kAbandon}, false},
        FlowCase{"Running_NewGame_No", S::Running, E::NewGame, {false}, P::Running, 6, {kAbandon}, true},
        FlowCase{"Paused_NewGame_Yes", S::Paused, E::NewGame, {true}, P::Running, 6, {kAbandon}, false},
        FlowCase{"Paused_NewGame_No", S::Paused, E::NewGame, {false}, P::Paused, 6, {kAbandon}, true},
        FlowCase{"Exploded_NewGame_Yes", S::Exploded, E::NewGame, {true}, P::Running, 6, {kAbandon}, false},
        FlowCase{"Exploded_NewGame_No", S::Exploded, E::NewGame, {false}, P::Exploded, 6, {kAbandon}, true},
        FlowCase{"RoundWon_NewGame_Yes", S::RoundWon, E::NewGame, {true}, P::Running, 6, {kAbandon}, false},
        FlowCase{"RoundWon_NewGame_No", S::RoundWon, E::NewGame, {false}, P::RoundWon, 6, {kAbandon}, true},
        FlowCase{"Running_Option_Yes", S::Running, E::Option, {true}, P::Running, 6, {kOption}, false},
        FlowCase{"Running_Option_No", S::Running, E::Option, {false}, P::Running, 6, {kOption}, true},
        FlowCase{"Paused_Option_Yes", S::Paused, E::Option, {true}, P::Running, 6, {kOption}, false},
        FlowCase{"Paused_Option_No", S::Paused, E::Option, {false}, P::Paused, 6, {kOption}, true},
        FlowCase{"Exploded_Option_Yes", S::Exploded, E::Option, {true}, P::Running, 6, {kOption}, false},
        FlowCase{"Exploded_Option_No", S::Exploded, E::Option, {false}, P::Exploded, 6, {kOption}, true},
        FlowCase{"RoundWon_Option_Yes", S::RoundWon, E::Option, {true}, P::Running, 6, {kOption}, false},
        FlowCase{"RoundWon_Option_No", S::RoundWon, E::Option, {false}, P::RoundWon, 6, {kOption}, true},
        FlowCase{"Running_NewPuzzle_Yes", S::Running, E::NewPuzzle, {true}, P::Running, 5, {kPuzzle}, false},
        FlowCase{"Running_NewPuzzle_No", S::Running, E::NewPuzzle, {false}, P::Running, 6, {kPuzzle}, true},
        FlowCase{"Paused_NewPuzzle_Yes", S::Paused, E::NewPuzzle, {true}, P::Running, 5, {kPuzzle}, false},
        FlowCase{"Paused_NewPuzzle_No", S::Paused, E::NewPuzzle, {false}, P::Paused, 6, {kPuzzle}, true},
        FlowCase{"Exploded_NewPuzzle_Yes", S::Exploded, E::NewPuzzle, {true}, P::Running, 5, {kPuzzle}, false},
        FlowCase{"Exploded_NewPuzzle_No", S::Exploded, E::NewPuzzle, {false}, P::Exploded, 6, {kPuzzle}, true},
        FlowCase{"RoundWon_NewPuzzle_Yes", S::RoundWon, E::NewPuzzle, {true}, P::Running, 6, {kPuzzle}, false},
        FlowCase{"Exploded_W", S::Exploded, E::W, {}, P::Running, 5, {}, false},
        FlowCase{"RoundWon_W", S::RoundWon, E::W, {}, P::Running, 6, {}, false},
        FlowCase{"ExplodedLast_W_No", S::ExplodedLast, E::W, {false}, P::GameOver, 0, {kLost}, false},
        FlowCase{"ExplodedLast_W_Yes", S::ExplodedLast, E::W, {true}, P::Running, 6, {kLost}, false},
        FlowCase{"ExplodedLast_NewPuzzle_No", S::ExplodedLast, E::NewPuzzle, {true, false}, P::GameOver, 0, {kPuzzle, kLost}, false},
        FlowCase{"RunningLast_NewPuzzle_No", S::RunningLast, E::NewPuzzle, {true, false}, P::GameOver, 0, {kPuzzle, kLost}, false},
        FlowCase{"RunningLast_NewPuzzle_Yes", S::RunningLast, E::NewPuzzle, {true, true}, P::Running, 6, {kPuzzle, kLost}, false},
        FlowCase{"RunningLast_NewPuzzle_Declined", S::RunningLast, E::NewPuzzle, {false}, P::Running, 1, {kPuzzle}, true},
        FlowCase{"GameOver_NewGame", S::GameOver, E::NewGame, {}, P::Running, 6, {}, false},
        FlowCase{"GameOver_Option", S::GameOver, E::Option, {}, P::GameOver, 0, {}, false},
        FlowCase{"GameOver_W_disabled", S::GameOver, E::W, {}, P::GameOver, 0, {}, true},
        FlowCase{"GameOver_NewPuzzle_disabled", S::GameOver, E::NewPuzzle, {}, P::GameOver, 0, {}, true}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(Flows, LivesGoOneByOneAndOnlyTheSixthLossAsks) {
  StartGame();
  for (int lost = 1; lost <= 5; ++lost) {
    ExplodeByStep();
    Continue();
    // Runs from 5 down to 1, so the loop ends on the last life with no question asked so far.
    EXPECT_EQ(s.lives, 6 - lost) << "after " << lost << " losses";
    EXPECT_EQ(game.question(), std::nullopt);
  }
  Press(1, 1);  // a last round's points count in the final score
  const std::int32_t finalScore = s.score;
  // Guards the score comparison below: with a score of 0 it would pass even if the points had been
  // lost.
  ASSERT_GT(finalScore, 0);
  ExplodeByStep();
  Continue();
  // The game is over while the question waits: the window offers this score.
  EXPECT_EQ(game.question(), kLost);
  ExpectFlow(Phase::GameOver);
  EXPECT_EQ(s.score, finalScore);
  // The waiting question does not alter the controls; they are already those of a finished game.
  EXPECT_EQ(game.controls(), ControlsFor(Phase::GameOver));
  Answer(kLost, false);
  ExpectFlow(Phase::GameOver);

  // After the lost game New game asks nothing; during the new one it asks once.
  game.NewGame(rig.now);
  EXPECT_EQ(game.question(), std::nullopt);
  // The call before this one started a game without asking, so this one finds a game in progress
  // and has to ask.
  game.NewGame(rig.now);
  EXPECT_EQ(AnswerAll({true}), (Questions{kAbandon}));
}

TEST_F(Flows, YesAfterALostGameStartsAFreshGameOnANewPuzzle) {
  StartGame();
  LoseFiveLives();
  Press(1, 1);
  ExplodeByStep();
  // Taken after the last explosion, so that the rounds started while losing five lives are not
  // counted.
  const int roundsBefore = field.roundsStarted;
  Continue();
  Answer(kLost, true);
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.lives, 6);
  EXPECT_EQ(s.score, 0);
  // New game deals a round, and W then deals one more.
  EXPECT_EQ(field.roundsStarted - roundsBefore, 2);
}

TEST_F(Flows, AbandonedGamesNeverAskTheLostGamesQuestion) {
  StartGame();
  Press(1, 1);
  game.NewGame(rig.now);
  EXPECT_EQ(AnswerAll({true}), (Questions{kAbandon}));
  game.SetOptions(WithOption(s.options, &Options::sets, FigureSets::Two));
  EXPECT_EQ(AnswerAll({true}), (Questions{kOption}));
  ExpectFlow(Phase::Running);
}

// Leaving a won round is free. If that exemption survived into the new game, its first explosion
// would be free as well and the lives would stay at 6.
TEST_F(Flows, ANewGameAfterAWonRoundPaysForItsNextExplosion) {
  StartGame();
  WinRound();
  game.NewGame(rig.now);
  Answer(kAbandon, true);
  ExplodeByStep();
  Continue();
  EXPECT_EQ(s.lives, 5) << "the explosion costs its life";
}

// The same exemption within one game: it is used up by the new puzzle itself, so the lives go from
// 6 to 6 and then to 5 at the next explosion.
TEST_F(Flows, NewPuzzleAfterAWonRoundLeavesNoFreeLifeBehind) {
  StartGame();
  WinRound();
  game.NewPuzzle();
  Answer(kPuzzle, true);
  EXPECT_EQ(s.lives, 6) << "a won round costs no life";
  ExplodeByStep();
  Continue();
  EXPECT_EQ(s.lives, 5);
}

TEST_F(Flows, NewPuzzleDeclinedOnTheLastLifeStartsNoRoundBehindTheGameOver) {
  StartGame();
  LoseFiveLives();
  // Counting the calls to the field catches a round that was started and then covered by the game
  // over, which the final phase alone would not reveal.
  const std::size_t callsBefore = field.calls.size();
  game.NewPuzzle();
  EXPECT_EQ(AnswerAll({true, false}), (Questions{kPuzzle, kLost}));
  ExpectFlow(Phase::GameOver);
  EXPECT_EQ(field.calls.size(), callsBefore) << "nothing shown or started";
  // The abandoned round lies still: its clock and the frame loop change nothing.
  const GameState before = s;
  // A normal round lasts 300 seconds, so 400 ticks of a second would run out any clock still going
  // and add a sixth explosion to the five counted below.
  for (int i = 0; i < 400; ++i) {
    Tick(1000);
    Frame();
  }
  EXPECT_EQ(s, before);
  EXPECT_EQ(rig.sound.Count(Sound::Explosion), 5);
}

// While a question waits the clock and the frame loop go on; the answer acts
// on the state it finds.
TEST_F(Flows, TheClockRunsOutWhileTheNewPuzzleQuestionWaits) {
  StartGame();
  RunClockTo(1);
  game.NewPuzzle();
  // Three ticks of 600 add up to 1800, more than the second that is left, so the last one reaches
  // a round already exploded. The single explosion counted below shows that it does not explode
  // again.
  for (int i = 0; i < 3; ++i) {
    Tick(600);
    Frame();
  }
  ExpectFlow(Phase::Exploded);
  EXPECT_EQ(rig.sound.Count(Sound::Explosion), 1);
  // The question was put to a running round but is answered for an exploded one. Charging for both
  // would leave 4 lives.
  Answer(kPuzzle, true);
  EXPECT_EQ(s.lives, 5) << "one life for the explosion; the new puzzle is its continuation";
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.secondsLeft, 300);
}

TEST_F(Flows, TheClockRunsOutWhileTheNewGameQuestionWaits) {
  StartGame();
  RunClockTo(1);
  game.NewGame(rig.now);
  Tick(1000);
  Answer(kAbandon, false);
  ExpectFlow(Phase::Exploded);  // No: the exploded round stays
  // The refused question is gone, and an exploded round still belongs to a game in progress, so
  // the same command asks again.
  game.NewGame(rig.now);
  Answer(kAbandon, true);
  ExpectFlow(Phase::Running);
  // The life owed for the explosion belongs to the abandoned game and is not taken from the new
  // one.
  EXPECT_EQ(s.lives, 6);
}

TEST_F(Flows, TheClockRunsOutWhileAnOptionQuestionWaits) {
  StartGame();
  RunClockTo(1);
  game.SetOptions(WithOption(s.options, &Options::sets, FigureSets::Two));
  Tick(1000);
  ExpectFlow(Phase::Exploded);
  EXPECT_EQ(s.options.sets, FigureSets::One) << "nothing changes before the answer";
  Answer(kOption, true);
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.options.sets, FigureSets::Two);
  EXPECT_EQ(FiguresOn(s.board), 32);
}

// A question waits for its answer alone: commands that would ask again, or
// start a round under it, do nothing until it is answered.
TEST_F(Flows, AWaitingQuestionHoldsBackTheCommandsThatWouldAsk) {
  StartGame();
  ExplodeByStep();
  game.NewPuzzle();
  const GameState before = s;
  game.NewGame(rig.now);
  Continue();
  game.SetOptions(WithOption(s.options, &Options::protectedArea, false));
  game.SetOptions(WithOption(s.options, &Options::duration, RoundDuration::Genius));
  EXPECT_EQ(game.question(), kPuzzle);
  EXPECT_EQ(s, before);
  ToggleSound(game);  // the sound option never asks
  EXPECT_FALSE(s.options.soundEffects);
  Answer(kPuzzle, true);
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.lives, 5);
  EXPECT_FALSE(s.options.soundEffects) << "the answer keeps the sound as it is now";
  EXPECT_EQ(game.question(), std::nullopt);
  game.Answer(true, rig.now);  // an answer with no question changes nothing
  EXPECT_EQ(s.lives, 5);
}

// A hint takes the game off the high-score list: while the game is on it,
// a hint to show asks first. No changes nothing, and the next hint asks
// again; Yes shows it, and the game asks no more. Each new game is on the
// list again.
TEST_F(Flows, TheFirstHintOfAGameAsksFirst) {
  constexpr Question kHint = Question::FirstHint;
  StartGame();
  const GameState before = s;
  game.ShowHint();
  EXPECT_EQ(game.question(), kHint);
  EXPECT_EQ(s, before) << "nothing shown before the answer";
  game.ShowHint();  // the question waits alone
  Answer(kHint, false);
  EXPECT_EQ(s, before) << "No changes nothing";
  EXPECT_EQ(game.question(), std::nullopt);

  game.ShowHint();
  Answer(kHint, true);
  ASSERT_TRUE(s.hint.has_value());
  EXPECT_TRUE(s.hintUsed);
  game.Move(Direction::Left);
  game.ShowHint();
  EXPECT_EQ(game.question(), std::nullopt) << "the game is off the list already";
  EXPECT_TRUE(s.hint.has_value());

  game.NewGame(rig.now);
  Answer(kAbandon, true);
  game.ShowHint();
  Answer(kHint, true);
  EXPECT_TRUE(s.hintUsed);
  LoseFiveLives();
  ExplodeByStep();
  Continue();
  Answer(kLost, true);
  ExpectFlow(Phase::Running);
  game.ShowHint();
  EXPECT_EQ(game.question(), kHint) << "the game after a lost one asks again";
}

// The round may run out while the question waits: Yes then shows nothing,
// and the game stays on the list.
TEST_F(Flows, TheClockRunsOutWhileTheFirstHintQuestionWaits) {
  StartGame();
  RunClockTo(1);
  game.ShowHint();
  Tick(1000);
  ExpectFlow(Phase::Exploded);
  Answer(Question::FirstHint, true);
  EXPECT_FALSE(s.hint.has_value());
  EXPECT_FALSE(s.hintUsed);
}

// A hint that finds no proven square would not take the game off the
// list: it asks nothing.
TEST_F(Flows, AHintThatFindsNothingAsksNothing) {
  game.SetOptions(WithOption(s.options, &Options::protectedArea, false));
  StartGameWith(CornerDeal());
  game.ShowHint();
  EXPECT_EQ(game.question(), std::nullopt);
  EXPECT_FALSE(s.hint.has_value());
  EXPECT_FALSE(s.hintUsed);
}

TEST_F(Flows, PauseShowsThePausePictureAndResumeRestoresTheBoard) {
  StartGame();
  // The step makes this round differ from a fresh one, so a resume that merely dealt or drew the
  // start again would not pass.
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

// The options the menu hands over when one item is chosen, from the
// default options.
struct OptionCase {
  const char* name;
  Options wanted;
};
class OptionChanges : public Flows, public ::testing::WithParamInterface<OptionCase> {};

// Starts from default options and sets three of them, so the rest, such as the sound, keep their
// defaults and whole Options objects can be compared.
Options With(RoundDuration duration, FigureSets sets, bool protectedArea) {
  Options o;
  o.duration = duration;
  o.sets = sets;
  o.protectedArea = protectedArea;
  return o;
}

TEST_P(OptionChanges, WithoutAGameChangeSilentlyAndTakeEffectAtTheNextGame) {
  const Options wanted = GetParam().wanted;
  game.SetOptions(wanted);
  EXPECT_EQ(s.options, wanted);
  EXPECT_EQ(game.question(), std::nullopt);
  ExpectFlow(Phase::NoGame);
  StartGame();
  EXPECT_EQ(s.secondsLeft, RoundSeconds(wanted.duration));
  EXPECT_EQ(FiguresOn(s.board), FiguresToFind(wanted.sets));
}

TEST_P(OptionChanges, DuringAGameAskAndRestartOnlyOnYes) {
  StartGame();
  Press(5, 5);
  const GameState before = s;
  game.SetOptions(GetParam().wanted);
  Answer(kOption, false);
  EXPECT_EQ(s, before) << "No changes no option";

  game.SetOptions(GetParam().wanted);
  EXPECT_EQ(AnswerAll({true}), (Questions{kOption})) << "the new game asks nothing more";
  EXPECT_EQ(s.options, GetParam().wanted);
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.errors, 0);
  EXPECT_EQ(FiguresOn(s.board), FiguresToFind(GetParam().wanted.sets));
}

INSTANTIATE_TEST_SUITE_P(
    EachOption, OptionChanges,
    ::testing::Values(OptionCase{"protected_area_off", With(RoundDuration::Normal, FigureSets::One, false)},
                      OptionCase{"already_chosen", Options{}},
                      OptionCase{"two_sets", With(RoundDuration::Normal, FigureSets::Two, true)},
                      OptionCase{"advanced", With(RoundDuration::Advanced, FigureSets::One, true)},
                      OptionCase{"genius", With(RoundDuration::Genius, FigureSets::One, true)}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(Flows, SoundEffectsToggleWithoutAQuestion) {
  StartGame();
  ToggleSound(game);
  EXPECT_FALSE(s.options.soundEffects);
  ToggleSound(game);
  EXPECT_TRUE(s.options.soundEffects);
  EXPECT_EQ(game.question(), std::nullopt);
  ExpectFlow(Phase::Running);
}

// A kept game comes back with its options all at once: with no game in
// progress (before the first, or after a lost one) nothing is asked and
// every option takes its value.
TEST_F(Flows, AllOptionsAtOnceWithNoGameInProgressAskNothing) {
  Options kept = With(RoundDuration::Genius, FigureSets::Two, false);
  kept.soundEffects = false;
  for (const Start start : {Start::NoGame, Start::GameOver}) {
    Reach(start);
    const Phase phase = s.phase;
    game.SetOptions(kept);
    EXPECT_EQ(game.question(), std::nullopt);
    EXPECT_EQ(s.options, kept);
    ExpectFlow(phase);
    game.SetOptions(Options{});
    EXPECT_EQ(s.options, Options{});
  }
}

// During a game the sound never waits for the question that the other
// options ask: it changes at once, and a No keeps it changed.
TEST_F(Flows, TheSoundChangesAtOnceBesideAnAskedOption) {
  StartGame();
  Options wanted = With(RoundDuration::Advanced, FigureSets::One, true);
  wanted.soundEffects = false;
  game.SetOptions(wanted);
  EXPECT_FALSE(s.options.soundEffects);
  EXPECT_EQ(s.options.duration, RoundDuration::Normal) << "not before the answer";
  Answer(kOption, false);
  EXPECT_FALSE(s.options.soundEffects);
  EXPECT_EQ(s.options.duration, RoundDuration::Normal);
  game.SetOptions(wanted);
  Answer(kOption, true);
  EXPECT_EQ(s.options, wanted);
  ExpectFlow(Phase::Running);
}

}  // namespace
}  // namespace quadrilla::testing
