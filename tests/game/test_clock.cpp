// The round clock: whole seconds measured on a wrapping millisecond counter,
// the time panel's colours, the time-out and pausing.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quadrilla::testing {
namespace {

class Clock : public GameFixture {
 protected:
  void SetUp() override {
    StartGame();
    UseBoard({{1, 1, kPawn}});
  }
};

struct ElapsedCase {
  std::uint32_t startTick;
  std::uint32_t elapsed;
  int counted;
};
class ClockElapsed : public GameFixture, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(ClockElapsed, CountsASecondFrom1000MsOnAcrossTheWrap) {
  rig.ticks.now = GetParam().startTick;
  StartGame();
  ASSERT_EQ(s.LastTick, GetParam().startTick);
  Tick(GetParam().elapsed);
  EXPECT_EQ(s.TimeLeft, 300 - GetParam().counted);
  EXPECT_EQ(c.Panel6, 300 - GetParam().counted);
}
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ClockElapsed,
    ::testing::Values(ElapsedCase{5000, 999, 0}, ElapsedCase{5000, 1000, 1},
                      ElapsedCase{5000, 20, 0}, ElapsedCase{5000, 7000, 1},
                      // the counter wraps from 2^32-1 to 0 between the two readings
                      ElapsedCase{0xFFFFFF00u, 999, 0}, ElapsedCase{0xFFFFFF00u, 1000, 1},
                      ElapsedCase{0xFFFFFFFFu, 1000, 1},
                      // 20 ms before the wrap, LastTick + 1000 has wrapped already while
                      // the counter has not: only the difference tells 19 ms from a second
                      ElapsedCase{0xFFFFFFECu, 19, 0}));

TEST_F(Clock, NextSecondCountsFromTheNewReading) {
  const std::uint32_t start = s.LastTick;
  rig.ticks.stepPerRead = 7;  // every reading is 7 ms later than the one before
  Tick(1000);                 // elapsed 1000 at the first reading; LastTick from the second
  EXPECT_EQ(s.TimeLeft, 299);
  EXPECT_EQ(s.LastTick, start + 1007);

  rig.ticks.stepPerRead = 0;
  rig.ticks.now = start + 1007 + 999;
  game.Timer1Timer();
  EXPECT_EQ(s.TimeLeft, 299) << "measured from the second reading, not from start + 1000";
  Tick(1);
  EXPECT_EQ(s.TimeLeft, 298);
}

struct ColourCase {
  std::int32_t before;
  TimeColour colour;
};
class ClockColour : public Clock, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ClockColour, TurnsYellowAt50AndRedAt20) {
  s.TimeLeft = GetParam().before;
  Tick(1000);
  EXPECT_EQ(c.Panel6, GetParam().before - 1);
  EXPECT_EQ(c.Panel6Colour, GetParam().colour);
}
INSTANTIATE_TEST_SUITE_P(Thresholds, ClockColour,
                         ::testing::Values(ColourCase{52, TimeColour::Lime},
                                           ColourCase{51, TimeColour::Yellow},
                                           ColourCase{22, TimeColour::Yellow},
                                           ColourCase{21, TimeColour::Red},
                                           ColourCase{2, TimeColour::Red}));

TEST_F(Clock, ANewRoundIsLimeAgain) {
  s.TimeLeft = 10;
  Tick(1000);
  ASSERT_EQ(c.Panel6Colour, TimeColour::Red);
  game.ResetValues(false);
  EXPECT_EQ(c.Panel6Colour, TimeColour::Lime);
  EXPECT_EQ(c.Panel6, 300);
}

TEST_F(Clock, TimeOutExplodesAndLeavesMinusOne) {
  s.TimeLeft = 1;
  Tick(1000);
  EXPECT_EQ(c.Panel6, 0);
  EXPECT_EQ(c.Panel6Colour, TimeColour::Red);
  EXPECT_EQ(s.TimeLeft, -1);
  EXPECT_EQ(rig.sound.played.back(), "Explosion");
  EXPECT_EQ(rig.field.lids(1, 1), Lid::Opening);
  ExpectFlow(Flow::Exploded);

  for (int i = 0; i < 5; ++i) Tick(1000);
  Frame();
  EXPECT_EQ(s.TimeLeft, -1);
  EXPECT_EQ(c.Panel6, 0);
  EXPECT_EQ(rig.sound.Count("Explosion"), 1);
}

TEST_F(Clock, ThreeHundredSecondsRunOutExactly) {
  for (int i = 0; i < 299; ++i) Tick(1000);
  ExpectFlow(Flow::Running);
  EXPECT_EQ(s.TimeLeft, 1);
  Tick(1000);
  ExpectFlow(Flow::Exploded);
}

TEST_F(Clock, PauseStopsItAndResumingCountsOneCatchUpSecond) {
  Tick(1000);
  ASSERT_EQ(s.TimeLeft, 299);
  game.Pause1Click();
  for (int i = 0; i < 8; ++i) Tick(1000);
  EXPECT_EQ(s.TimeLeft, 299);

  game.Weiter1Click();
  Tick(20);
  EXPECT_EQ(s.TimeLeft, 298) << "one second at once";
  Tick(20);
  Tick(500);
  EXPECT_EQ(s.TimeLeft, 298) << "and only one";
  Tick(480);
  EXPECT_EQ(s.TimeLeft, 297);
}

TEST_F(Clock, StoppedTimerIgnoresEvents) {
  SeededRandom otherRandom(2);
  GameRig fresh(otherRandom);
  fresh.ticks.Advance(5000);
  fresh.game.Timer1Timer();
  EXPECT_EQ(fresh.game.state().TimeLeft, 0);
  EXPECT_TRUE(fresh.sound.played.empty());

  WinRound();
  const std::int32_t left = s.TimeLeft;
  Tick(3000);
  EXPECT_EQ(s.TimeLeft, left);
}

}  // namespace
}  // namespace quadrilla::testing
