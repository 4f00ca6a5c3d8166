// One frame of a full round: every animation steps on with count 16 and the
// explosion's reach is checked, as the frame loop does, then the back
// surface is drawn.
#include <benchmark/benchmark.h>

#include "playfield/fixture_images.h"
#include "playfield/playfieldsprites.h"

namespace {

using namespace quadrilla;

struct BenchRound {
  PlayFieldSprites field{testing::MakeFixtureImages()};

  BenchRound() { field.StartRound(testing::SampleBoard()); }
  void Frame() { benchmark::DoNotOptimize(field.AdvanceFrame()); }
};

// Every frame redrawn in full, from the board up (the worst case).
void BM_FrameFullRedraw(benchmark::State& st) {
  BenchRound round;
  BackSurface surface(kFieldPixels, kFieldPixels, static_cast<int>(st.range(0)));
  for (auto _ : st) {
    round.Frame();
    round.field.Engine().Draw(surface, surface.Bounds());
    round.field.Engine().TakeDamage();
    benchmark::DoNotOptimize(surface.Bits());
  }
}
BENCHMARK(BM_FrameFullRedraw)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Lids opening one after another (a new one every 12 frames, so four or
// five shrink at once), drawing only what changed, as the play field does.
void BM_FrameLidsOpening(benchmark::State& st) {
  BenchRound round;
  BackSurface surface(kFieldPixels, kFieldPixels, static_cast<int>(st.range(0)));
  int frame = 0;
  for (auto _ : st) {
    if (++frame % 12 == 0) {
      const int square = frame / 12 - 1;
      if (square == 63) {  // all open: a new round, not timed
        st.PauseTiming();
        round.field.StartRound(testing::SampleBoard());
        frame = 0;
        st.ResumeTiming();
        continue;
      }
      round.field.OpenLid({square / 8 + 1, square % 8 + 1});
    }
    round.Frame();
    const Rect damage = round.field.Engine().TakeDamage();
    if (!damage.Empty()) round.field.Engine().Draw(surface, damage);
    benchmark::DoNotOptimize(surface.Bits());
  }
}
BENCHMARK(BM_FrameLidsOpening)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Nothing on the field changes: only the animation step runs.
void BM_FrameNothingChanges(benchmark::State& st) {
  BenchRound round;
  for (auto _ : st) {
    round.Frame();
    benchmark::DoNotOptimize(round.field.Engine().TakeDamage());
  }
}
BENCHMARK(BM_FrameNothingChanges)->Unit(benchmark::kMicrosecond);

// The usual case in play: the queen stands on a square whose lid has opened.
void BM_FrameQueenOnOpenedSquare(benchmark::State& st) {
  BenchRound round;
  round.field.MoveQueen({7, 8});
  round.field.OpenLid({7, 8});
  for (int i = 0; i < 60; ++i) round.Frame();  // the lid has shrunk away
  round.field.Engine().TakeDamage();
  for (auto _ : st) {
    round.Frame();
    benchmark::DoNotOptimize(round.field.Engine().TakeDamage());
  }
}
BENCHMARK(BM_FrameQueenOnOpenedSquare)->Unit(benchmark::kMicrosecond);

// The burnt-out explosion beside a closed lid: every frame compares its
// empty pattern's pixels with the lid's (the most the reach check costs).
void BM_FrameExplosionBesideAClosedLid(benchmark::State& st) {
  BenchRound round;
  round.field.MoveQueen({3, 8});
  round.field.ExplodeQueen();
  for (int i = 0; i < 20; ++i) round.Frame();  // stopped on its empty pattern
  round.field.Engine().TakeDamage();
  for (auto _ : st) {
    round.Frame();
    benchmark::DoNotOptimize(round.field.Engine().TakeDamage());
  }
}
BENCHMARK(BM_FrameExplosionBesideAClosedLid)->Unit(benchmark::kMicrosecond);

}  // namespace
