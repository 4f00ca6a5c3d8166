// One round's deal: generating the puzzle and computing its threat maps.
#include <benchmark/benchmark.h>

#include "game/puzzle.h"
#include "game/random.h"
#include "game/threats.h"

namespace {

using namespace quadrilla;

void BM_DealAndThreats(benchmark::State& state) {
  const bool protectedArea = state.range(0) != 0;
  // The second argument is a flag, not a count: 0 deals one set, 1 deals two.
  const int sets = state.range(1) != 0 ? 2 : 1;
  // Seeded once, outside the loop: iterations draw on through one sequence, so the time averages
  // over differing deals.
  SeededRandom random(1);
  for (auto _ : state) {
    const Board board = DealFigures(sets, protectedArea, random);
    const ThreatMaps maps = ThreatsOf(board);
    benchmark::DoNotOptimize(board);
    benchmark::DoNotOptimize(maps);
  }
}
BENCHMARK(BM_DealAndThreats)
    ->ArgNames({"protected", "double"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1});

}  // namespace
