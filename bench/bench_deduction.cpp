// What the clues prove: a whole-board analysis at the start of a round, in
// its middle and late, over many deals; the hint; and the fair deal.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/positions.h"
#include "deduction/analysis.h"
#include "deduction/hint.h"
#include "deduction/fairdeal.h"
#include "deduction/reason.h"

namespace {

using namespace quadrilla;

constexpr int kPositions = 64;

std::vector<Observations> Positions(double progress, DealOptions options) {
  std::vector<Observations> positions;
  for (int seed = 0; seed < kPositions; ++seed) {
    positions.push_back(PositionAt(progress, options, static_cast<std::uint64_t>(seed)).seen());
  }
  return positions;
}

// Arguments: progress in percent, sets, protected area.
DealOptions OptionsOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(1)), state.range(2) != 0};
}

void BM_Analyse(benchmark::State& state) {
  const auto positions = Positions(static_cast<double>(state.range(0)) / 100, OptionsOf(state));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Analyse(positions[next++ % positions.size()]));
  }
}
BENCHMARK(BM_Analyse)
    ->ArgNames({"progress", "sets", "protected"})
    ->ArgsProduct({{0, 50, 85}, {1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_Hint(benchmark::State& state) {
  const auto positions = Positions(static_cast<double>(state.range(0)) / 100, OptionsOf(state));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Hint(positions[next++ % positions.size()]));
  }
}
BENCHMARK(BM_Hint)
    ->ArgNames({"progress", "sets", "protected"})
    ->ArgsProduct({{0, 50}, {1, 2}, {1}})
    ->Unit(benchmark::kMillisecond);

// The hint as the window shows it: the move, then its reason.
void BM_HintWithReason(benchmark::State& state) {
  const auto positions = Positions(static_cast<double>(state.range(0)) / 100, OptionsOf(state));
  std::size_t next = 0;
  for (auto _ : state) {
    const Observations& seen = positions[next++ % positions.size()];
    if (const std::optional<HintMove> hint = Hint(seen)) benchmark::DoNotOptimize(FindReason(seen, *hint));
  }
}
BENCHMARK(BM_HintWithReason)
    ->ArgNames({"progress", "sets", "protected"})
    ->ArgsProduct({{0, 50, 85}, {1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_FairDeal(benchmark::State& state) {
  const DealOptions options = NoGuessOptions(static_cast<int>(state.range(0)), state.range(1) != 0);
  std::uint64_t seed = 0;
  for (auto _ : state) {
    SeededRandom random(seed++);
    benchmark::DoNotOptimize(DealFairFigures(options, random));
  }
}
// A deal takes from milliseconds to a second: a fixed number of seeds, the
// same in every run (bench/measure_fair_deals gives the distribution). Its
// tries run on several threads: the time that counts is the wall time.
BENCHMARK(BM_FairDeal)
    ->ArgNames({"sets", "protected"})
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
