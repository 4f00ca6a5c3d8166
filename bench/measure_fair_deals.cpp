// How often the rules' own deals need no guessing, per option set, how
// often the start position alone proves a square, and how long a fair
// deal takes (wall time, what the player waits for, and the processor time
// of all its threads); then one worked example.
// Usage: measure_fair_deals [deals per option set] [fair deals per option set] [sets]
//        [threads]  (sets 0: both; threads: the deal's own choice by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/measuring.h"
#include "deduction/analysis.h"
#include "deduction/fairdeal.h"
#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/random.h"

namespace {

using namespace quadrilla;

// Squares that a deal may use and that the start clue alone settles.
int ProvenAtStart(const Board& deal, DealOptions options) {
  const Analysis analysis = Analyse(PlayedRound(deal, options).seen());
  int proven = 0;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const bool open = MayHoldFigure({col, row}, options);
      if (open && analysis.verdict(col, row) != Certainty::Either) ++proven;
    }
  }
  return proven;
}

// Whether every figure of `deal` lies where `options` allow one.
bool FitsOptions(const Board& deal, const DealOptions& options) {
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (deal(col, row) && !MayHoldFigure({col, row}, options)) return false;
    }
  }
  return true;
}

const char* KindName(Kind kind) {
  constexpr const char* kNames[] = {"pawn", "bishop", "knight", "rook", "queen", "king"};
  return kNames[static_cast<int>(kind)];
}

// The first seed whose start clue proves a square, with what it proves.
void WorkedExample() {
  const DealOptions options{1, true};
  for (std::uint64_t seed = 0;; ++seed) {
    SeededRandom random(seed);
    const Board deal = DealFigures(options.sets, options.protectedArea, random);
    PlayedRound round(deal, options);
    const Analysis analysis = Analyse(round.seen());
    if (ProvenAtStart(deal, options) == 0) continue;
    std::printf("\nWorked example: seed %llu, one set, protected area on. Start clue at (8,8):",
                static_cast<unsigned long long>(seed));
    for (Kind kind : round.seen().clues().front().shown) std::printf(" %s", KindName(kind));
    std::printf("\nProven:");
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row < kBoardSize; ++row) {
        const Certainty verdict = analysis.verdict(col, row);
        if (verdict == Certainty::Either) continue;
        std::printf(" (%d,%d) %s", col, row, verdict == Certainty::Figure ? "figure" : "empty");
      }
    }
    std::printf("\nDeal (row 1 first):\n");
    for (int row = 1; row <= kBoardSize; ++row) {
      for (int col = 1; col <= kBoardSize; ++col) {
        std::printf("%c", deal(col, row) ? "PBNRQK"[static_cast<int>(*deal(col, row))] : '.');
      }
      std::printf("\n");
    }
    return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int deals = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int fairDeals = argc > 2 ? std::atoi(argv[2]) : deals / 10;
  const int onlySets = argc > 3 ? std::atoi(argv[3]) : 0;
  const int threads = argc > 4 ? std::atoi(argv[4]) : DealingThreads();
  // "fair" plays each deal under the rules' options; "corner free" takes
  // the deals whose figures leave the start's neighbours free and plays them
  // under the options of a no-guess deal (the same with the protected area on).
  std::printf("%-5s %-9s %11s %8s %12s %14s | fair deal ms over %d seeds, %d threads:"
              " wall p50 p95 p99 max, CPU p50 p95\n",
              "sets", "protected", "fair", "share", "start proves", "corner free", fairDeals,
              threads);
  for (int sets = 1; sets <= 2; ++sets) {
    if (onlySets != 0 && sets != onlySets) continue;
    for (bool protectedArea : {true, false}) {
      const DealOptions options = NoGuessOptions(sets, protectedArea);
      SeededRandom random(12345);
      int fair = 0;
      int startProves = 0;
      int cornerFree = 0;
      int cornerFreeFair = 0;
      for (int i = 0; i < deals; ++i) {
        const Board deal = DealFigures(sets, protectedArea, random);
        const bool fairHere = SolvableWithoutGuessing(deal, {sets, protectedArea});
        fair += fairHere ? 1 : 0;
        startProves += ProvenAtStart(deal, {sets, protectedArea}) > 0 ? 1 : 0;
        if (FitsOptions(deal, options)) {
          ++cornerFree;
          cornerFreeFair += options.startCornerFree ? SolvableWithoutGuessing(deal, options) : fairHere;
        }
      }
      std::vector<double> wall;
      std::vector<double> cpu;
      for (int seed = 0; seed < fairDeals; ++seed) {
        SeededRandom seeded(static_cast<std::uint64_t>(seed));
        const double wallStart = WallMs();
        const double cpuStart = ProcessCpuMs();
        (void)DealFairFigures(options, seeded, threads);
        wall.push_back(WallMs() - wallStart);
        cpu.push_back(ProcessCpuMs() - cpuStart);
      }
      const int shown = std::max(deals, 1);
      std::printf("%-5d %-9s %5d/%-5d %7.2f%% %11.2f%% %6d %6.2f%% | %*s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f\n",
                  sets, protectedArea ? "on" : "off", fair, deals, 100.0 * fair / shown,
                  100.0 * startProves / shown, cornerFree, 100.0 * cornerFreeFair / std::max(cornerFree, 1),
                  16, "", Percentile(wall, 0.5), Percentile(wall, 0.95), Percentile(wall, 0.99),
                  Percentile(wall, 1.0), Percentile(cpu, 0.5), Percentile(cpu, 0.95));
    }
  }
  WorkedExample();
}
