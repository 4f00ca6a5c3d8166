// A kept game: its bytes give back the very game, a restored game shows the
// same field and plays on exactly as the original would have, and bytes
// that are not a kept game are told apart by what is wrong with them.
#include <gtest/gtest.h>

#include <random>

#include "fakes/game_rig.h"
#include "game/keptgame.h"
#include "game/random.h"

namespace quadrilla::testing {
namespace {

// A player's command, drawn at random; the same draw on two games is the
// same command.
void RandomCommand(Game& game, std::mt19937& rng, std::uint32_t& now) {
  const int what = static_cast<int>(rng() % 10);
  const Square square{static_cast<int>(rng() % 8) + 1, static_cast<int>(rng() % 8) + 1};
  switch (what) {
    case 0: case 1: case 2: case 3: game.Move(static_cast<Direction>(rng() % 4)); break;
    case 4: case 5: game.Mark(square); break;
    case 6: now += 1000; game.Tick(now); break;
    case 7: game.ShowHint(); break;
    case 8: game.Pause(); game.Resume(); break;
    default: game.Continue(now); break;
  }
}

// The state a restore gives back for `kept`: a running round paused, the
// clock counting from the restore.
GameState AsRestored(GameState state, std::uint32_t now) {
  if (state.phase == Phase::Running) state.phase = Phase::Paused;
  state.lastTick = now;
  return state;
}

struct OptionCase {
  FigureSets sets;
  bool protectedArea;
  bool noGuessing;
};

class KeptGameTest : public ::testing::TestWithParam<OptionCase> {};

// At every moment of many random games the bytes give back the game; the
// restored game shows the same field and, resumed, answers the next
// commands of its round (the hint among them) exactly as the original.
TEST_P(KeptGameTest, aRestoredGamePlaysOnAsTheOriginal) {
  const OptionCase c = GetParam();
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SeededRandom random(seed);
    GameRig rig(random);
    Options options;
    options.sets = c.sets;
    options.protectedArea = c.protectedArea;
    options.noGuessing = c.noGuessing;
    options.duration = static_cast<RoundDuration>(seed % 3);
    rig.game.SetOptions(options);
    rig.game.NewGame(rig.now);
    std::mt19937 rng(seed);
    for (int step = 0; step < 150 && rig.game.state().phase != Phase::GameOver; ++step) {
      if (rig.game.question()) rig.game.Answer(false, rig.now);
      RandomCommand(rig.game, rng, rig.now);
      if (rig.game.question()) continue;
      const std::optional<KeptGame> kept = rig.game.Kept();
      ASSERT_TRUE(kept);
      const auto decoded = DecodeKeptGame(EncodeKeptGame(*kept));
      ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded)) << "step " << step;
      KeptGame expected = *kept;
      expected.state.lastTick = 0;  // a tick reading means nothing in another run
      ASSERT_EQ(std::get<KeptGame>(decoded), expected) << "step " << step;
      if (step % 10 != 0) continue;

      SeededRandom otherRandom(seed + 100);
      GameRig restored(otherRandom);
      restored.now = rig.now + 5000;
      restored.game.Restore(std::get<KeptGame>(decoded), restored.now);
      EXPECT_EQ(restored.game.state(), AsRestored(rig.game.state(), restored.now)) << "step " << step;
      EXPECT_EQ(restored.field.picture, rig.field.picture) << "step " << step;
      EXPECT_EQ(restored.sound.played.size(), 0u);  // a restore is silent
      if (rig.game.state().phase != Phase::Running) continue;
      // The same commands to the end of the round, on a copy of the
      // original's future.
      restored.game.Resume();
      GameRig& original = rig;
      std::mt19937 rngA(seed * 7 + static_cast<unsigned>(step)), rngB = rngA;
      std::uint32_t nowA = original.now, nowB = restored.now;
      SeededRandom probeRandom(seed);
      GameRig probe(probeRandom);  // the original's state, replayed through its own bytes
      probe.game.Restore(*kept, nowA);
      probe.game.Resume();
      for (int more = 0; more < 40 && probe.game.state().phase == Phase::Running; ++more) {
        RandomCommand(probe.game, rngA, nowA);
        RandomCommand(restored.game, rngB, nowB);
        if (probe.game.state().phase != Phase::Running) break;
        GameState a = probe.game.state(), b = restored.game.state();
        a.lastTick = b.lastTick = 0;
        ASSERT_EQ(a, b) << "step " << step << "+" << more;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Options, KeptGameTest,
                         ::testing::Values(OptionCase{FigureSets::One, true, false},
                                           OptionCase{FigureSets::Two, false, false},
                                           OptionCase{FigureSets::One, false, true}));

// A game kept while exploded comes back exploded, waiting for W; W then
// costs the life it would have.
TEST(KeptGame, anExplodedRoundComesBackWaitingForW) {
  SeededRandom random(3);
  GameRig rig(random);
  rig.game.NewGame(rig.now);
  for (int col = 1; col <= 5; ++col) rig.game.Mark({col, 8});
  ASSERT_EQ(rig.game.state().phase, Phase::Exploded);
  SeededRandom other(4);
  GameRig restored(other);
  restored.game.Restore(*rig.game.Kept(), restored.now);
  EXPECT_EQ(restored.game.state().phase, Phase::Exploded);
  EXPECT_TRUE(restored.field.picture.exploded);
  EXPECT_TRUE(restored.game.controls().continueRound);
  restored.game.Continue(restored.now);
  EXPECT_EQ(restored.game.state().lives, kLives - 1);
  EXPECT_EQ(restored.game.state().phase, Phase::Running);
}

// Before any game there is nothing to keep; a restore during a game does
// nothing.
TEST(KeptGame, nothingIsKeptWithoutAGameAndARestoreNeedsNone) {
  SeededRandom random(5);
  GameRig rig(random);
  EXPECT_FALSE(rig.game.Kept());
  rig.game.NewGame(rig.now);
  const KeptGame kept = *rig.game.Kept();
  rig.game.Move(Direction::Up);
  const GameState before = rig.game.state();
  rig.game.Restore(kept, rig.now);
  EXPECT_EQ(rig.game.state(), before);
}

KeptGame SomeGame() {
  SeededRandom random(9);
  GameRig rig(random);
  rig.game.NewGame(rig.now);
  rig.game.Move(Direction::Up);
  rig.game.Mark({1, 8});
  return *rig.game.Kept();
}

void PutU16(std::string& bytes, std::size_t at, unsigned value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// Every way bytes fail to be a kept game, each told by its fault.
TEST(KeptGame, badBytesAreToldApart) {
  const std::string good = EncodeKeptGame(SomeGame());
  const std::size_t versionAt = good.find('\n') + 1;
  struct Case {
    const char* name;
    std::string bytes;
    KeptGameFault fault;
  };
  std::vector<Case> cases = {
      {"empty", "", KeptGameFault::Damaged},
      {"another program's file", "\x89PNG\r\n\x1a\n and more bytes of a picture", KeptGameFault::NotOurs},
      {"text", "Hallo Welt\n", KeptGameFault::NotOurs},
  };
  std::string newer = good;
  PutU16(newer, versionAt, kKeptGameVersion + 1);
  cases.push_back({"a newer version", newer, KeptGameFault::NewerVersion});
  std::string older = good;
  PutU16(older, versionAt, 0);
  cases.push_back({"an unknown older version", older, KeptGameFault::OtherVersion});
  std::string longer = good + "x";
  cases.push_back({"a byte too many", longer, KeptGameFault::Damaged});
  for (const Case& c : cases) {
    const auto decoded = DecodeKeptGame(c.bytes);
    ASSERT_TRUE(std::holds_alternative<KeptGameFault>(decoded)) << c.name;
    EXPECT_EQ(std::get<KeptGameFault>(decoded), c.fault) << c.name;
  }
}

// Cut short anywhere, or any one byte changed: damaged (or, in the first
// line, not ours), never a game.
TEST(KeptGame, everyCutAndEveryChangedByteIsDamage) {
  const std::string good = EncodeKeptGame(SomeGame());
  for (std::size_t length = 0; length < good.size(); ++length) {
    const auto decoded = DecodeKeptGame(std::string_view(good).substr(0, length));
    ASSERT_TRUE(std::holds_alternative<KeptGameFault>(decoded)) << length;
    EXPECT_EQ(std::get<KeptGameFault>(decoded), KeptGameFault::Damaged) << "cut at " << length;
  }
  const std::size_t bodyAt = good.find('\n') + 1 + 6;
  for (std::size_t at = bodyAt; at < good.size(); ++at) {
    std::string changed = good;
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    const auto decoded = DecodeKeptGame(changed);
    ASSERT_TRUE(std::holds_alternative<KeptGameFault>(decoded)) << at;
    EXPECT_EQ(std::get<KeptGameFault>(decoded), KeptGameFault::Damaged) << at;
  }
}

// Bytes whose check sum is right but whose game no command could leave
// (written by a faulty program): damaged too, so the game never starts
// from them.
TEST(KeptGame, aGameNoCommandCanLeaveIsDamage) {
  struct Case {
    const char* name;
    void (*spoil)(KeptGame&);
  };
  const Case cases[] = {
      {"no life left", [](KeptGame& k) { k.state.lives = 0; }},
      {"no game", [](KeptGame& k) { k.state.phase = Phase::NoGame; }},
      {"game over", [](KeptGame& k) { k.state.phase = Phase::GameOver; }},
      {"six errors", [](KeptGame& k) { k.state.errors = 6; }},
      {"more seconds than a round", [](KeptGame& k) { k.state.secondsLeft = 301; }},
      {"a hidden figure never dealt", [](KeptGame& k) { k.state.deal.Fill(kNoFigure); }},
      {"found more than the record", [](KeptGame& k) { k.state.found = 3; }},
  };
  for (const Case& c : cases) {
    KeptGame kept = SomeGame();
    c.spoil(kept);
    const auto decoded = DecodeKeptGame(EncodeKeptGame(kept));
    ASSERT_TRUE(std::holds_alternative<KeptGameFault>(decoded)) << c.name;
    EXPECT_EQ(std::get<KeptGameFault>(decoded), KeptGameFault::Damaged) << c.name;
  }
}

}  // namespace
}  // namespace quadrilla::testing
