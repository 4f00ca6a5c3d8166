// The round clock: whole seconds measured on a wrapping millisecond counter,
// the time panel lime again in a new round, the time-out and pausing. (The
// panel's colours as the seconds run down are shown in the window's test,
// where the player sees them.)
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

// Feeds the round clock made-up tick readings and checks what it counts, shows and triggers. The
// Tick helper moves rig.now and hands it to the game, which measures from s.lastTick, lowers
// s.secondsLeft and explodes the queen at zero. No real time passes, so a test sets or moves
// rig.now before the command that is to see it. Tests on this fixture begin in a running round
// with 300 seconds left; those that need their own first reading, or no game at all, start from
// GameFixture or a fresh GameRig.
class Clock : public GameFixture {
 protected:
  void SetUp() override { StartGame(); }
};

// One reading after the start of a round: `counted` is 0 or 1, because a single tick takes off one
// second at most, even after 7000 ms.
struct ElapsedCase {
  std::uint32_t startTick;
  std::uint32_t elapsed;
  int counted;
};
// Built on GameFixture rather than Clock, whose SetUp would start the round before the test could
// choose the counter's start.
class ClockElapsed : public GameFixture, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(ClockElapsed, CountsASecondFrom1000MsOnAcrossTheWrap) {
  rig.now = GetParam().startTick;
  StartGame();
  ASSERT_EQ(s.lastTick, GetParam().startTick);
  Tick(GetParam().elapsed);
  EXPECT_EQ(s.secondsLeft, 300 - GetParam().counted);
}
// 0xFFFFFF00 lies 256 ms before the wrap, so 1000 ms later the counter reads 744; the unsigned
// difference is still 1000.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ClockElapsed,
    ::testing::Values(ElapsedCase{5000, 999, 0}, ElapsedCase{5000, 1000, 1},
                      ElapsedCase{5000, 20, 0}, ElapsedCase{5000, 7000, 1},
                      // the counter wraps from 2^32-1 to 0 between the two readings
                      ElapsedCase{0xFFFFFF00u, 999, 0}, ElapsedCase{0xFFFFFF00u, 1000, 1},
                      ElapsedCase{0xFFFFFFFFu, 1000, 1},
                      // 20 ms before the wrap, lastTick + 1000 has wrapped already while
                      // the counter has not: only the difference tells 19 ms from a second
                      ElapsedCase{0xFFFFFFECu, 19, 0}));

TEST_F(Clock, NextSecondCountsFromTheTickThatCountedOne) {
  const std::uint32_t start = s.lastTick;
  Tick(1007);  // woken 7 ms late
  EXPECT_EQ(s.secondsLeft, 299);
  EXPECT_EQ(s.lastTick, start + 1007);
  EXPECT_EQ(game.NextTickAt(), start + 2007);

  // Now 2006 ms after the start: a clock counting from start + 1000 would already take off its
  // second here.
  Tick(999);
  EXPECT_EQ(s.secondsLeft, 299) << "measured from the late tick, not from start + 1000";
  Tick(1);
  EXPECT_EQ(s.secondsLeft, 298);
}

// A deal that needs no guessing can take a moment: the round counts from
// when it is dealt, once, and later readings leave the clock alone.
TEST_F(Clock, ARoundCountsFromWhenItsDealWasDone) {
  // Moves the time without a Tick, which would count a second for the 1500 ms.
  rig.now += 1500;
  game.RoundClockStartsAt(rig.now);
  EXPECT_EQ(game.NextTickAt(), rig.now + 1000);
  Tick(999);
  EXPECT_EQ(s.secondsLeft, 300) << "the deal's 1500 ms cost nothing";
  Tick(1);
  EXPECT_EQ(s.secondsLeft, 299);
  const std::uint32_t counted = s.lastTick;
  game.RoundClockStartsAt(rig.now + 500);
  EXPECT_EQ(s.lastTick, counted) << "only the round just dealt";
}

TEST_F(Clock, SaysWhenItNextNeedsATickWhileItRuns) {
  EXPECT_EQ(game.NextTickAt(), s.lastTick + 1000);
  game.Pause();
  EXPECT_EQ(game.NextTickAt(), std::nullopt);
  game.Resume();
  EXPECT_EQ(game.NextTickAt(), s.lastTick + 1000) << "due at once after a long pause";
  ExplodeByStep();
  EXPECT_EQ(game.NextTickAt(), std::nullopt);

  // 512 ms before the wrap, so the expected sum wraps to 488. It is set before Continue because
  // the new round counts from the reading it is given.
  rig.now = 0xFFFFFE00u;  // the next second lies beyond the counter's wrap
  Continue();
  EXPECT_EQ(game.NextTickAt(), 0xFFFFFE00u + 1000u);
}

TEST_F(Clock, ANewRoundIsLimeAgain) {
  RunClockTo(10);
  ASSERT_EQ(s.TimeColourShown(), TimeColour::Red);
  game.NewPuzzle();
  Answer(Question::NewPuzzle, true);
  EXPECT_EQ(s.TimeColourShown(), TimeColour::Lime);
  EXPECT_EQ(s.secondsLeft, 300);
}

TEST_F(Clock, TimeOutExplodesAndTheTimeStaysAtZero) {
  RunClockTo(1);
  Tick(1000);
  EXPECT_EQ(s.secondsLeft, 0);
  EXPECT_EQ(s.TimeColourShown(), TimeColour::Red);
  EXPECT_EQ(rig.sound.played.back(), Sound::Explosion);
  EXPECT_EQ(field.Lid({3, 1}), LidState::Opening) << "the hidden pawn is revealed";
  EXPECT_TRUE(field.picture.exploded);
  ExpectFlow(Phase::Exploded);

  // Further ticks must neither take the time below zero nor explode the queen a second time.
  for (int i = 0; i < 5; ++i) Tick(1000);
  Frame();
  EXPECT_EQ(s.secondsLeft, 0);
  EXPECT_EQ(rig.sound.Count(Sound::Explosion), 1);
  ExpectFlow(Phase::Exploded);
}

TEST_F(Clock, ThreeHundredSecondsRunOutExactly) {
  for (int i = 0; i < 299; ++i) Tick(1000);
  ExpectFlow(Phase::Running);
  EXPECT_EQ(s.secondsLeft, 1);
  Tick(1000);
  ExpectFlow(Phase::Exploded);
}

TEST_F(Clock, PauseStopsItAndResumingCountsOneCatchUpSecond) {
  Tick(1000);
  ASSERT_EQ(s.secondsLeft, 299);
  game.Pause();
  EXPECT_FALSE(game.controls().clockRuns);
  for (int i = 0; i < 8; ++i) Tick(1000);
  EXPECT_EQ(s.secondsLeft, 299);

  // The pause leaves lastTick alone: 8020 ms have passed at the next tick, which takes off one
  // second and measures anew from there. The following 20 + 500 + 480 ms make up the next full
  // second.
  game.Resume();
  Tick(20);
  EXPECT_EQ(s.secondsLeft, 298) << "one second at once";
  Tick(20);
  Tick(500);
  EXPECT_EQ(s.secondsLeft, 298) << "and only one";
  Tick(480);
  EXPECT_EQ(s.secondsLeft, 297);
}

TEST_F(Clock, AStoppedClockIgnoresTicks) {
  ScriptedRandom noDraws;
  GameRig fresh(noDraws);
  fresh.game.Tick(fresh.now + 5000);
  EXPECT_EQ(fresh.game.state().secondsLeft, 0);
  EXPECT_EQ(fresh.game.state().phase, Phase::NoGame);
  EXPECT_TRUE(fresh.sound.played.empty());

  // The fixture's own round, won here, stops the clock too and keeps the seconds that were left.
  WinRound();
  const std::int32_t left = s.secondsLeft;
  Tick(3000);
  EXPECT_EQ(s.secondsLeft, left);
}

}  // namespace
}  // namespace quadrilla::testing
