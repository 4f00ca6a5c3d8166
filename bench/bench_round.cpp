// One round's deal: generating the puzzle and computing its threat maps.
#include <benchmark/benchmark.h>

#include "game/puzzle.h"
#include "game/random.h"
#include "game/threats.h"

namespace {

using namespace quadrilla;

void BM_DealAndThreats(benchmark::State& state) {
  const bool protectedArea = state.range(0) != 0;
  const bool doubleSet = state.range(1) != 0;
  SeededRandom random(1);
  Board board;
  ThreatMaps maps;
  for (auto _ : state) {
    SetFigures(board, protectedArea, doubleSet, random);
    SetEndangeredSquares(board, maps);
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
