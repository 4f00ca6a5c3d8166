// The autoplayer: a scripted player plays ten thousand complete games
// through the same commands and events the window sends (moves, marks,
// frames, clock ticks, W, new puzzles and games, pauses, option changes and
// answers, with the clock ticking while questions wait, and the play field's
// reports of the explosion reaching a lid), and after every step checks what
// the rules promise about the state and the play field.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "fakes/game_rig.h"
#include "game/random.h"

namespace quadrilla::testing {
namespace {

int FiguresOn(const Board& board) {
  int n = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) n += board(col, row) != kNoFigure;
  return n;
}

int CrossesOn(const SquareFlags& crosses) {
  int n = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) n += crosses(col, row);
  return n;
}

struct SoakStats {
  long steps = 0;
  int gamesLost = 0;
  int roundsWon = 0;
  int explosions = 0;
  int timeOuts = 0;
  int lidsReached = 0;  // lids the explosion's picture opened
};

class Autoplayer {
 public:
  Autoplayer(std::uint64_t seed, SoakStats& stats)
      : dice_(seed), gameRandom_(seed * 7919 + 1), rig_(gameRandom_), stats_(stats) {
    rig_.field.logCalls = false;
  }

  // Plays until `games` games are lost; fails at the first broken promise.
  void Play(int games) {
    while (gamesLost_ < games) {
      const std::string action = Step();
      ++stats_.steps;
      const std::string problems = Check();
      ASSERT_EQ(problems, "") << "step " << stats_.steps << " (" << action << ")";
    }
  }

 private:
  const GameState& s() const { return rig_.game.state(); }
  int Roll(int n) { return dice_.Below(n); }
  int Target() const { return s().options.sets == FigureSets::One ? 16 : 32; }
  bool GameInProgress() const { return s().phase != Phase::NoGame && s().phase != Phase::GameOver; }

  // Answers the questions the last command stopped at, as a player does
  // while the clock and the frame loop go on; returns what went wrong.
  std::string AnswerQuestions() {
    std::string problems;
    while (const std::optional<Question> q = rig_.game.question()) {
      const bool lost = *q == Question::GameLost;
      if (lost) {
        ++gamesLost_;
        ++stats_.gamesLost;
        if (s().phase != Phase::GameOver) problems += " ASKED A LOST GAME'S QUESTION IN ANOTHER PHASE";
      }
      WhileWaiting();
      const bool yes = Roll(100) < (lost ? 60 : 50);
      // Yes to any question but the new puzzle's starts a new game.
      if (yes && *q != Question::NewPuzzle) newGame_ = true;
      rig_.game.Answer(yes, rig_.now);
    }
    return problems;
  }

  // The real message loop keeps the clock and the frame loop going.
  void WhileWaiting() {
    const int n = Roll(4);
    for (int i = 0; i < n; ++i) {
      rig_.now += static_cast<std::uint32_t>(Roll(1500));
      rig_.game.Tick(rig_.now);
      rig_.Frame();
    }
  }

  // The points the mark must give, judged from the state before it by the
  // scoring table.
  std::int32_t MarkPoints(Square square) const {
    const GameState& st = s();
    if (st.phase != Phase::Running || !OnBoard(square) || !st.closedLids(square)) return 0;
    if (st.board(square) == kNoFigure) return -75;
    std::int32_t points = (st.options.sets == FigureSets::One ? 3 : 5) * st.secondsLeft;
    if (!st.options.protectedArea) points += 300;
    if (st.found + 1 == Target()) {
      points += st.options.duration == RoundDuration::Normal     ? 1000
                : st.options.duration == RoundDuration::Advanced ? 2500
                                                                 : 5000;
    }
    return points;
  }

  std::string Mark() {
    Square square;
    const int kind = Roll(10);
    if (kind < 6 && FiguresOn(s().board) > 0) {
      // A player who knows where a figure lies.
      do {
        square = {Roll(8) + 1, Roll(8) + 1};
      } while (s().board(square) == kNoFigure);
    } else if (kind < 9) {
      square = {Roll(8) + 1, Roll(8) + 1};
    } else {
      square = {Roll(12) - 2, Roll(12) - 2};  // off the board too
    }
    expectedScore_ += MarkPoints(square);
    rig_.game.Mark(square);
    return "mark " + std::to_string(square.col) + "," + std::to_string(square.row);
  }

  // A step that must change nothing: the state and the picture stay.
  template <typename Command>
  std::string Inert(std::string action, Command command) {
    const GameState before = s();
    const FieldPicture picture = rig_.field.picture;
    command();
    if (!(s() == before) || !(rig_.field.picture == picture)) action += " CHANGED WHAT IT MUST NOT";
    return action;
  }

  std::string Step() {
    Game& game = rig_.game;
    newGame_ = false;
    const std::size_t soundsBefore = rig_.sound.played.size();
    soundOffThroughout_ = !s().options.soundEffects;
    std::string action;

    const int roll = Roll(1000);
    if (game.controls().continueRound && roll < 600) {
      action = "W";
      game.Continue(rig_.now);
    } else if (roll < 300) {
      const auto direction = static_cast<Direction>(Roll(4));
      if (game.controls().arrows) {
        action = "move";
        game.Move(direction);
      } else {
        action = Inert("move while refused", [&] { game.Move(direction); });
      }
    } else if (roll < 600) {
      action = Mark();
    } else if (roll < 750) {
      action = "frames";
      const std::size_t openedBefore = rig_.field.opened.size();
      for (int i = Roll(5) + 1; i > 0; --i) rig_.Frame();
      if (s().phase == Phase::Exploded || s().phase == Phase::GameOver) {
        stats_.lidsReached += static_cast<int>(rig_.field.opened.size() - openedBefore);
      }
    } else if (roll < 900) {
      action = "tick";
      rig_.now += static_cast<std::uint32_t>(Roll(2500));
      game.Tick(rig_.now);
    } else if (roll < 910) {
      action = "run out the clock";
      for (int i = 0; i < 320 && game.controls().clockRuns; ++i) {
        rig_.now += 1000;
        game.Tick(rig_.now);
      }
    } else if (roll < 930) {
      // A report of the explosion's picture for some square, as the play
      // field sends it only for the lid right of its exploded queen; any
      // other report opens nothing.
      const Square square{Roll(8) + 1, Roll(8) + 1};
      if (rig_.field.picture.exploded && square == Square{s().queen.col + 1, s().queen.row}) {
        action = "explosion reaches the lid to the right";
        game.ExplosionReachedLid(square);
      } else {
        action = Inert("stray explosion report", [&] { game.ExplosionReachedLid(square); });
      }
    } else if (roll < 945) {
      action = "new puzzle";
      game.NewPuzzle();
    } else if (roll < 955) {
      action = "new game";
      if (!GameInProgress()) newGame_ = true;
      game.NewGame(rig_.now);
    } else if (roll < 970) {
      action = "pause";
      game.Pause();
    } else if (roll < 985) {
      action = "resume";
      game.Resume();
    } else {
      action = "option";
      const Options& now = game.state().options;
      switch (Roll(4)) {
        case 0: game.SetOptions(WithOption(now, &Options::protectedArea, Roll(2) == 0)); break;
        case 1: game.SetOptions(WithOption(now, &Options::sets, static_cast<FigureSets>(Roll(2)))); break;
        case 2: game.SetOptions(WithOption(now, &Options::duration, static_cast<RoundDuration>(Roll(3)))); break;
        default: ToggleSound(game); break;
      }
    }

    action += AnswerQuestions();
    if (newGame_) expectedScore_ = 0;
    if (soundOffThroughout_ && !s().options.soundEffects &&
        rig_.sound.played.size() != soundsBefore) {
      action += " SOUND WHILE SOUND EFFECTS OFF";
    }
    const bool exploded = rig_.field.picture.exploded;
    const bool timeOut = s().phase == Phase::Exploded && s().secondsLeft == 0;
    const bool won = s().phase == Phase::RoundWon;
    stats_.explosions += exploded && !wasExploded_;
    stats_.timeOuts += timeOut && !wasTimeOut_;
    stats_.roundsWon += won && !wasWon_;
    wasExploded_ = exploded;
    wasTimeOut_ = timeOut;
    wasWon_ = won;
    everStarted_ = everStarted_ || s().phase != Phase::NoGame;
    return action;
  }

  std::string Check() const {
    const GameState& st = s();
    const FieldPicture& picture = rig_.field.picture;
    std::string out;
    auto expect = [&out](bool ok, const char* what) {
      if (!ok) out += std::string(what) + "; ";
    };

    expect(st.phase != Phase::NoGame || !everStarted_, "back to no game");
    expect(st.lives >= 0 && st.lives <= kLives, "lives out of 0..6");
    expect((st.lives == 0) == (st.phase == Phase::GameOver), "no lives but not over, or over with lives");
    if (st.phase == Phase::NoGame) expect(st.lives == kLives, "lives lost before the first game");
    expect(st.score == expectedScore_, "score differs from the scoring table");
    expect(!rig_.game.question().has_value(), "a question left unanswered");
    if (st.phase == Phase::NoGame) return out;

    expect(picture.queenShown && picture.queen == st.queen, "queen on the field and square disagree");
    // Figures only ever leave the board: found, or the one the queen exploded on.
    const int placed = FiguresOn(picture.figures);
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        expect(st.board(col, row) == kNoFigure || st.board(col, row) == picture.figures(col, row),
               "a figure appeared on the board");
    const int gone = placed - FiguresOn(st.board) - st.found;
    expect(CrossesOn(picture.crosses) == st.found, "crosses differ from the figures found");
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        expect(st.closedLids(col, row) == (picture.lids(col, row) == LidState::Closed),
               "the rules' closed lids differ from the field's");

    if (st.phase == Phase::GameOver) return out;
    expect(placed == Target(), "round not dealt with the current number of sets");

    switch (st.phase) {
      case Phase::Running:
      case Phase::Paused: {
        expect(gone == 0, "figures lost in a running round");
        expect(!picture.exploded, "running with an exploded queen");
        expect(st.found < Target(), "running with every figure found");
        expect(st.errors >= 0 && st.errors < 5, "errors out of 0..4");
        expect(st.secondsLeft >= 1, "running without time");
        const TimeColour colour = st.secondsLeft > 50   ? TimeColour::Lime
                                  : st.secondsLeft > 20 ? TimeColour::Yellow
                                                        : TimeColour::Red;
        expect(st.TimeColourShown() == colour, "time colour wrong");
        expect(ThreatsOf(st.board) == st.threats, "threat maps stale");
        break;
      }
      case Phase::Exploded:
        expect(picture.exploded, "exploded without the explosion");
        expect(gone == 0 || gone == 1, "more than the queen's figure gone");
        expect(gone == 1 || st.errors == 5 || st.secondsLeft == 0, "exploded without a cause");
        for (int col = 1; col <= 8; ++col)
          for (int row = 1; row <= 8; ++row)
            expect(st.board(col, row) == kNoFigure || picture.lids(col, row) != LidState::Closed,
                   "a hidden figure not revealed");
        break;
      case Phase::RoundWon:
        expect(st.found == Target() && FiguresOn(st.board) == 0, "won with figures left");
        expect(!picture.exploded, "won with an exploded queen");
        expect(st.ThreatsShown().empty(), "threats shown after victory");
        break;
      default: break;
    }
    return out;
  }

  SeededRandom dice_;
  SeededRandom gameRandom_;
  GameRig rig_;
  SoakStats& stats_;
  int gamesLost_ = 0;
  std::int32_t expectedScore_ = 0;
  bool newGame_ = false;
  bool soundOffThroughout_ = false;
  bool everStarted_ = false;
  bool wasExploded_ = false, wasTimeOut_ = false, wasWon_ = false;
};

TEST(Soak, TenThousandGamesKeepEveryPromise) {
  constexpr int kPlayers = 20;
#ifdef __SANITIZE_ADDRESS__
  constexpr int kGamesEach = 30;  // the sanitizer build runs unoptimized and instrumented
#else
  constexpr int kGamesEach = 500;
#endif
  SoakStats stats;
  for (std::uint64_t seed = 1; seed <= kPlayers; ++seed) {
    SCOPED_TRACE("player seed " + std::to_string(seed));
    Autoplayer player(seed, stats);
    player.Play(kGamesEach);
    if (::testing::Test::HasFatalFailure()) return;
  }
  std::printf("soak: %d games lost, %ld steps, %d explosions (%d time-outs), %d rounds won, "
              "%d lids opened by the explosion\n",
              stats.gamesLost, stats.steps, stats.explosions, stats.timeOuts, stats.roundsWon,
              stats.lidsReached);
  // The player must have reached every way a round ends, or it proved little.
  EXPECT_GE(stats.gamesLost, kPlayers * kGamesEach);
  EXPECT_GT(stats.roundsWon, 0);
  EXPECT_GT(stats.timeOuts, 0);
  EXPECT_GT(stats.explosions, stats.timeOuts);
  EXPECT_GT(stats.lidsReached, 0);
}

}  // namespace
}  // namespace quadrilla::testing
