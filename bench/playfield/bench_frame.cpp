// One frame of a full round: move all 130 sprites with count 16 (the
// queen's move handler runs its collision test, as the rules' handler
// does every frame), then draw into the back surface.
#include <benchmark/benchmark.h>

#include "playfield/fixture_images.h"
#include "playfield/playfieldsprites.h"

namespace {

using namespace quadrilla;

class SilentSound final : public SoundPlayer {
 public:
  void Play(std::string_view) override {}
};

struct BenchRound {
  SilentSound sound;
  GameState state;
  PlayFieldSprites field{testing::MakeFixtureImages(), sound, &state};

  BenchRound() {
    testing::MakeRoundSprites(field, testing::SampleBoard());
    field.SetPlayerMoveHandler([this] { field.PlayerCollisionTest(); });
  }
};

// Every frame redrawn in full, from the board up (the worst case).
void BM_FrameFullRedraw(benchmark::State& st) {
  BenchRound round;
  BackSurface surface(kFieldPixels, kFieldPixels, static_cast<int>(st.range(0)));
  for (auto _ : st) {
    round.field.Engine().Move(16);
    round.field.Engine().Draw(surface);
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
        round.field.ClearSprites();
        testing::MakeRoundSprites(round.field, testing::SampleBoard());
        frame = 0;
        st.ResumeTiming();
        continue;
      }
      round.field.SetProbePosition(square / 8 * 45 + 20, square % 8 * 45 + 20);
      round.field.ProbeCollisionTest();
    }
    round.field.Engine().Move(16);
    const Rect damage = round.field.Engine().TakeDamage();
    if (!damage.Empty()) round.field.Engine().Draw(surface, damage);
    benchmark::DoNotOptimize(surface.Bits());
  }
}
BENCHMARK(BM_FrameLidsOpening)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Nothing on the field changes: only the moves and the collision test run.
void BM_FrameNothingChanges(benchmark::State& st) {
  BenchRound round;
  for (auto _ : st) {
    round.field.Engine().Move(16);
    benchmark::DoNotOptimize(round.field.Engine().TakeDamage());
  }
}
BENCHMARK(BM_FrameNothingChanges)->Unit(benchmark::kMicrosecond);

// The usual case in play: the queen stands on a square whose lid has opened,
// so every frame's collision test compares her pixels with the open lid's.
void BM_FrameQueenOnOpenedSquare(benchmark::State& st) {
  BenchRound round;
  round.field.SetPlayerSquare(7, 8);
  round.field.PlayerCollisionTest();
  for (int i = 0; i < 60; ++i) round.field.Engine().Move(16);  // the lid has shrunk away
  round.field.Engine().TakeDamage();
  for (auto _ : st) {
    round.field.Engine().Move(16);
    benchmark::DoNotOptimize(round.field.Engine().TakeDamage());
  }
}
BENCHMARK(BM_FrameQueenOnOpenedSquare)->Unit(benchmark::kMicrosecond);

}  // namespace
