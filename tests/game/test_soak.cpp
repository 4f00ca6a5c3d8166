// The autoplayer: a scripted player plays thousands of complete games
// through the same commands and events the window sends (moves, marks,
// frames, clock ticks, W, new puzzles and games, pauses, option changes and
// answers, with the clock ticking while questions wait), and after every
// step checks what the rules promise about the state.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

int FiguresOn(const Board& board) {
  int n = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) n += board(col, row) != kEmpty;
  return n;
}

struct SoakStats {
  long steps = 0;
  int gamesLost = 0;
  int roundsWon = 0;
  int explosions = 0;
  int timeOuts = 0;
};

class Autoplayer {
 public:
  Autoplayer(std::uint64_t seed, SoakStats& stats)
      : dice_(seed), gameRandom_(seed * 7919 + 1), rig_(gameRandom_), stats_(stats) {
    rig_.field.logCalls = false;
    rig_.dialogs.answerer = [this](const ScriptedDialogs::Question& q) { return Answer(q); };
    rig_.dialogs.whileWaiting = [this] { WhileWaiting(); };
    rig_.game.MakeEmptyBoard();
  }

  // Plays until `games` games are lost; fails at the first broken promise.
  void Play(int games) {
    while (gamesLost_ < games) {
      const std::string action = Step();
      ++stats_.steps;
      const std::string problems = Check();
      ASSERT_EQ(problems, "") << "step " << stats_.steps << " (" << action << ")";
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

 private:
  GameState& s() { return rig_.game.state(); }
  Controls& c() { return rig_.game.state().controls; }
  int Roll(int n) { return dice_.Below(n); }
  int Target() const {
    return rig_.game.state().options.sets == FigureSets::fig1 ? 16 : 32;
  }

  bool Answer(const ScriptedDialogs::Question& q) {
    const bool lost = q.text.rfind("Leider", 0) == 0;
    if (lost) {
      ++gamesLost_;
      ++stats_.gamesLost;
      scoreAtGameOver_ = s().Score;
    }
    const bool yes = Roll(100) < (lost ? 60 : 50);
    // Yes to any question but the new puzzle's starts a new game.
    if (yes && q.text.rfind("Soll wirklich", 0) != 0) newGame_ = true;
    return yes;
  }

  // The real message loop keeps the clock and the frame loop going.
  void WhileWaiting() {
    const int n = Roll(4);
    for (int i = 0; i < n; ++i) {
      rig_.ticks.Advance(static_cast<std::uint32_t>(Roll(1500)));
      rig_.game.Timer1Timer();
      rig_.field.Frame();
    }
  }

  // The score the press must give, judged from the state before it.
  std::int32_t PressPoints(MouseButton button, int x, int y) {
    const GameState& st = s();
    const Controls& ct = st.controls;
    if (!ct.DXDraw1 || button != MouseButton::Left || !ct.lives[5]) return 0;
    if (x < 0 || y < 0 || x >= ct.DXDraw1Width || y >= ct.DXDraw1Height) return 0;
    const int col = x / 45 + 1, row = y / 45 + 1;
    if (!st.CoveredSquares(col, row)) return 0;
    if (st.board(col, row) == kEmpty) return -75;
    std::int32_t points = (st.options.sets == FigureSets::fig1 ? 3 : 5) * st.TimeLeft;
    if (!st.options.gb) points += 300;
    if (st.FoundCount + 1 == Target()) {
      points += st.options.duration == RoundDuration::norm  ? 1000
                : st.options.duration == RoundDuration::fgs ? 2500
                                                            : 5000;
    }
    return points;
  }

  std::string Press() {
    MouseButton button = MouseButton::Left;
    int x = 0, y = 0;
    const int kind = Roll(10);
    if (kind < 6 && FiguresOn(s().board) > 0) {
      // A player who knows where a figure lies.
      int col, row;
      do {
        col = Roll(8) + 1;
        row = Roll(8) + 1;
      } while (s().board(col, row) == kEmpty);
      x = (col - 1) * 45 + Roll(45);
      y = (row - 1) * 45 + Roll(45);
    } else if (kind < 8) {  // anywhere on the board
      x = Roll(360);
      y = Roll(360);
    } else if (kind < 9) {
      x = Roll(480) - 60;
      y = Roll(480) - 60;
    } else {
      button = Roll(2) == 0 ? MouseButton::Right : MouseButton::Middle;
      x = Roll(360);
      y = Roll(360);
    }
    expectedScore_ += PressPoints(button, x, y);
    rig_.game.DXDraw1MouseDown(button, x, y);
    return "press " + std::to_string(x) + "," + std::to_string(y);
  }

  std::string Step() {
    Game& game = rig_.game;
    newGame_ = false;
    const std::size_t soundsBefore = rig_.sound.played.size();
    soundOffThroughout_ = !s().options.Soundeffekte1;
    std::string action;

    const int roll = Roll(1000);
    if (c().SpeedButton6 && roll < 600) {
      action = "W";
      if (Roll(2)) game.FormKeyUp(GameKey::W); else game.SpeedButton6Click();
    } else if (roll < 300) {
      static constexpr GameKey kArrows[] = {GameKey::Up, GameKey::Down, GameKey::Left, GameKey::Right};
      const GameKey key = kArrows[Roll(4)];
      action = "arrow";
      const bool enabled = c().SpeedButton1;
      std::optional<GameState> before;
      if (!enabled) before = s();
      switch (Roll(2)) {
        case 0: game.FormKeyUp(key); break;
        default:
          if (key == GameKey::Up) game.SpeedButton1Click();
          if (key == GameKey::Down) game.SpeedButton2Click();
          if (key == GameKey::Right) game.SpeedButton3Click();
          if (key == GameKey::Left) game.SpeedButton4Click();
      }
      if (before && !SameState(*before, s())) action += " CHANGED STATE WHILE DISABLED";
    } else if (roll < 600) {
      action = Press();
    } else if (roll < 750) {
      action = "frames";
      for (int i = Roll(5) + 1; i > 0; --i) rig_.field.Frame();
    } else if (roll < 900) {
      action = "tick";
      rig_.ticks.Advance(static_cast<std::uint32_t>(Roll(2500)));
      game.Timer1Timer();
    } else if (roll < 910) {
      action = "run out the clock";
      for (int i = 0; i < 320 && c().Timer1; ++i) {
        rig_.ticks.Advance(1000);
        game.Timer1Timer();
      }
    } else if (roll < 930) {
      action = "mouse move";
      if (rig_.field.probe && c().DXDraw1) rig_.field.SetProbePosition(Roll(360), Roll(360));
    } else if (roll < 945) {
      action = "new puzzle";
      game.NeuesRtsel1Click();
    } else if (roll < 955) {
      action = "new game";
      if (!s().GameInProgress) newGame_ = true;
      game.Neu1Click();
    } else if (roll < 970) {
      action = "pause";
      game.Pause1Click();
    } else if (roll < 985) {
      action = "continue";
      game.Weiter1Click();
    } else {
      action = "option";
      switch (Roll(5)) {
        case 0: game.gbClick(); break;
        case 1: game.fig1Click(); break;
        case 2: game.fig2Click(); break;
        case 3: game.normClick(static_cast<RoundDuration>(Roll(3))); break;
        default: game.Soundeffekte1Click(); break;
      }
    }

    if (newGame_) expectedScore_ = 0;
    if (soundOffThroughout_ && !s().options.Soundeffekte1 &&
        rig_.sound.played.size() != soundsBefore) {
      action += " SOUND WHILE SOUND EFFECTS OFF";
    }
    if (rig_.field.queenExploded && !wasExploded_) ++stats_.explosions;
    if (s().TimeLeft == -1 && !wasTimeOut_) ++stats_.timeOuts;
    if (s().RoundWon && !wasWon_) ++stats_.roundsWon;
    wasExploded_ = rig_.field.queenExploded;
    wasTimeOut_ = s().TimeLeft == -1;
    wasWon_ = s().RoundWon;
    everStarted_ = everStarted_ || s().GameActive;
    return action;
  }

  std::string Check() {
    const GameState& st = s();
    const Controls& ct = st.controls;
    const FakeSpriteField& field = rig_.field;
    std::string out;
    auto expect = [&out](bool ok, const char* what) {
      if (!ok) out += std::string(what) + "; ";
    };

    const std::optional<Flow> flow = ClassifyFlow(st);
    if (!flow) return "controls match no state of the table";
    expect(*flow != Flow::NoGame || !everStarted_, "back to No game");

    // Lives vanish from the top: hidden icons come before visible ones.
    for (int i = 1; i < 6; ++i) expect(!ct.lives[i - 1] || ct.lives[i], "lives not hidden from the top");

    expect(st.Score == expectedScore_, "score differs from the scoring table");
    expect(ct.Panel3 == st.Score, "Panel3 differs from Score");
    expect(st.MoveDirection == 0, "MoveDirection left set");
    expect((st.options.sets == FigureSets::fig2) == st.DoubleSet, "DoubleSet differs from fig2");
    expect(static_cast<int>(rig_.highscores.offered.size()) == gamesLost_,
           "CheckScore not once per lost game");
    if (!rig_.highscores.offered.empty()) {
      expect(rig_.highscores.offered.back() == scoreAtGameOver_, "CheckScore got another score");
    }
    if (*flow == Flow::NoGame) return out;
    expect(st.UncoverSoundOn, "UncoverSoundOn left false");
    expect(field.queen && field.QueenCol() == st.PlayerCol && field.QueenRow() == st.PlayerRow,
           "queen sprite and square disagree");
    expect(st.ErrorCount >= 0 && st.ErrorCount < 5, "ErrorCount out of 0..4");

    // Figures only ever leave the board: found, or the one the queen exploded on.
    const int placed = FiguresOn(field.figures);
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        expect(st.board(col, row) == kEmpty || st.board(col, row) == field.figures(col, row),
               "a figure appeared on the board");
    const int gone = placed - FiguresOn(st.board) - st.FoundCount;
    expect(static_cast<int>(field.marks.size()) == st.FoundCount, "cross-outs differ from FoundCount");
    expect(ct.Panel5 == st.FoundCount, "Panel5 differs from FoundCount");

    if (*flow == Flow::GameOver) return out;
    expect(placed == Target(), "round not dealt with the current number of sets");

    switch (*flow) {
      case Flow::Running:
      case Flow::Paused: {
        expect(gone == 0, "figures lost in a running round");
        expect(!field.queenExploded, "running with an exploded queen");
        expect(st.FoundCount < Target(), "running with every figure found");
        expect(st.TimeLeft >= 1 && ct.Panel6 == st.TimeLeft, "time panel or TimeLeft wrong");
        expect(ct.Panel4 == st.ErrorCount, "Panel4 differs from ErrorCount");
        const TimeColour colour = st.TimeLeft > 50   ? TimeColour::Lime
                                  : st.TimeLeft > 20 ? TimeColour::Yellow
                                                     : TimeColour::Red;
        expect(ct.Panel6Colour == colour, "time colour wrong");
        ThreatMaps maps;
        SetEndangeredSquares(st.board, maps);
        expect(maps == st.threats, "threat maps stale");
        if (!st.ShowThreatsOnMove) {
          expect(ct.threatSlots == ThreatKindsAt(st.threats, st.PlayerCol, st.PlayerRow),
                 "threat slots stale");
        }
        for (int col = 1; col <= 8; ++col)
          for (int row = 1; row <= 8; ++row)
            expect(st.CoveredSquares(col, row) == (field.lids(col, row) == Lid::Closed),
                   "CoveredSquares differs from the closed lids");
        break;
      }
      case Flow::Exploded:
        expect(field.queenExploded, "exploded without the explosion");
        expect(gone == 0 || gone == 1, "more than the queen's figure gone");
        expect(st.TimeLeft != 0, "time-out left TimeLeft at 0");
        for (int col = 1; col <= 8; ++col)
          for (int row = 1; row <= 8; ++row)
            expect(st.board(col, row) == kEmpty || field.lids(col, row) != Lid::Closed,
                   "a hidden figure not revealed");
        break;
      case Flow::RoundWon:
        expect(st.FoundCount == Target() && FiguresOn(st.board) == 0, "won with figures left");
        expect(!field.queenExploded, "won with an exploded queen");
        expect(ct.threatSlots.empty(), "threat slots after victory");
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
  std::int32_t scoreAtGameOver_ = 0;
  bool newGame_ = false;
  bool soundOffThroughout_ = false;
  bool everStarted_ = false;
  bool wasExploded_ = false, wasTimeOut_ = false, wasWon_ = false;
};

TEST(Soak, ThousandsOfGamesKeepEveryPromise) {
  constexpr int kPlayers = 8;
#ifdef __SANITIZE_ADDRESS__
  constexpr int kGamesEach = 75;  // the sanitizer build runs unoptimized and instrumented
#else
  constexpr int kGamesEach = 250;
#endif
  SoakStats stats;
  for (std::uint64_t seed = 1; seed <= kPlayers; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Autoplayer player(seed, stats);
    player.Play(kGamesEach);
    if (::testing::Test::HasFatalFailure()) return;
  }
  std::printf("soak: %d games lost, %ld steps, %d explosions (%d time-outs), %d rounds won\n",
              stats.gamesLost, stats.steps, stats.explosions, stats.timeOuts, stats.roundsWon);
  // The player must have reached every way a round ends, or it proved little.
  EXPECT_GE(stats.gamesLost, kPlayers * kGamesEach);
  EXPECT_GT(stats.roundsWon, 0);
  EXPECT_GT(stats.timeOuts, 0);
  EXPECT_GT(stats.explosions, stats.timeOuts);
}

}  // namespace
}  // namespace quadrilla::testing
