// How varied the fair deals are: how often each square holds a figure over
// many fair deals, beside how often it does in the rules' own deals under
// the same options (the start's corner moved free where the no-guess
// options keep it so), per option set; then the largest deviation. Some
// squares must hold figures less often in any deal that needs no guessing
// (those the first steps need empty): the rules' own deals that the player
// wins as dealt show how much, as every such deal is as likely as another.
// Usage: measure_deal_variety [fair deals per option set] [workers] [sets] [protected 0/1]
//        [won as dealt]
//   (sets 0 and protected -1: every option set; won as dealt: how many of
//   those to count, 0 for none). Each fair deal comes from its own seed on
//   one thread (the same deal as on any number), the seeds shared out among
//   `workers` threads.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "deduction/fairdeal.h"
#include "deduction/noguessplayer.h"
#include "game/random.h"

namespace {

using namespace quadrilla;

// How many deals of each kind put a figure on each square.
using Counts = Grid<long>;

void Count(const Board& deal, Counts& counts) {
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) counts(col, row) += deal(col, row) ? 1 : 0;
  }
}

Counts Sum(const std::vector<Counts>& parts) {
  Counts total;
  for (const Counts& counts : parts) {
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) total(col, row) += counts(col, row);
    }
  }
  return total;
}

Counts RulesDeals(DealOptions options, int deals) {
  Counts counts;
  SeededRandom random(777);
  for (int i = 0; i < deals; ++i) Count(DrawWithin(options, random), counts);
  return counts;
}

Counts FairDeals(DealOptions options, int deals, int workers) {
  std::vector<Counts> perWorker(static_cast<std::size_t>(workers));
  std::atomic<int> next{0};
  {
    std::vector<std::jthread> threads;
    for (auto& counts : perWorker) {
      threads.emplace_back([&, counts = &counts] {
        for (int seed = next++; seed < deals; seed = next++) {
          SeededRandom random(static_cast<std::uint64_t>(seed));
          Count(DealFairFigures(options, random, 1), *counts);
        }
      });
    }
  }
  return Sum(perWorker);
}

// The first `wins` of the rules' own deals (one seed each) that the
// no-guess player wins as they are dealt.
Counts WonAsDealt(DealOptions options, int wins, int workers) {
  std::vector<Counts> perWorker(static_cast<std::size_t>(workers));
  std::atomic<int> next{0};
  std::atomic<int> won{0};
  {
    std::vector<std::jthread> threads;
    for (auto& counts : perWorker) {
      threads.emplace_back([&, counts = &counts] {
        NoGuessPlayer player(options);
        while (won < wins) {
          SeededRandom random(1000000 + static_cast<std::uint64_t>(next++));
          const Board deal = DrawWithin(options, random);
          if (player.Play(deal).won && won++ < wins) Count(deal, *counts);
        }
      });
    }
  }
  return Sum(perWorker);
}

double Percent(long count, int deals) { return 100.0 * static_cast<double>(count) / deals; }

void PrintTable(const char* title, const Counts& counts, int deals) {
  std::printf("%s (row 1 first, %% of deals):\n", title);
  for (int row = 1; row <= kBoardSize; ++row) {
    for (int col = 1; col <= kBoardSize; ++col) std::printf(" %5.1f", Percent(counts(col, row), deals));
    std::printf("\n");
  }
}

// Prints `fair` minus `reference` in percentage points, square by square,
// then the largest deviation.
void PrintDeviation(const char* reference, const Counts& fair, int fairDeals, const Counts& counts,
                    int deals, const DealOptions& options) {
  std::printf("Fair minus %s (percentage points):\n", reference);
  double largest = 0;
  double sumOfDeviations = 0;
  int squares = 0;
  Square where{};
  for (int row = 1; row <= kBoardSize; ++row) {
    for (int col = 1; col <= kBoardSize; ++col) {
      const double deviation = Percent(fair(col, row), fairDeals) - Percent(counts(col, row), deals);
      std::printf(" %+5.1f", deviation);
      if (!MayHoldFigure({col, row}, options)) continue;
      ++squares;
      sumOfDeviations += std::abs(deviation);
      if (std::abs(deviation) > std::abs(largest)) {
        largest = deviation;
        where = {col, row};
      }
    }
    std::printf("\n");
  }
  std::printf("Largest deviation from %s: %+.1f points at (%d,%d) (fair %.1f%%, %s %.1f%%);"
              " mean deviation %.1f points over the %d squares a figure may take\n",
              reference, largest, where.col, where.row, Percent(fair(where), fairDeals), reference,
              Percent(counts(where), deals), sumOfDeviations / squares, squares);
}

void Report(DealOptions options, int fairDeals, int workers, int wonAsDealt) {
  const int rulesDeals = 100000;
  const Counts rules = RulesDeals(options, rulesDeals);
  const Counts fair = FairDeals(options, fairDeals, workers);
  std::printf("\n== %d set%s, protected row %s: %d fair deals, %d of the rules' own ==\n",
              options.sets, options.sets == 1 ? "" : "s", options.protectedArea ? "on" : "off",
              fairDeals, rulesDeals);
  PrintTable("Fair deals", fair, fairDeals);
  PrintTable("Rules' own deals", rules, rulesDeals);
  PrintDeviation("rules' own", fair, fairDeals, rules, rulesDeals, options);
  if (wonAsDealt == 0) return;
  const Counts won = WonAsDealt(options, wonAsDealt, workers);
  PrintTable("Rules' own deals won as dealt", won, wonAsDealt);
  PrintDeviation("won as dealt", fair, fairDeals, won, wonAsDealt, options);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int fairDeals = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int workers = argc > 2 ? std::max(1, std::atoi(argv[2]))
                               : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int onlySets = argc > 3 ? std::atoi(argv[3]) : 0;
  const int onlyProtected = argc > 4 ? std::atoi(argv[4]) : -1;
  const int wonAsDealt = argc > 5 ? std::atoi(argv[5]) : 2000;
  for (int sets = 1; sets <= 2; ++sets) {
    if (onlySets != 0 && sets != onlySets) continue;
    for (bool protectedArea : {true, false}) {
      if (onlyProtected >= 0 && protectedArea != (onlyProtected != 0)) continue;
      Report(NoGuessOptions(sets, protectedArea), fairDeals, workers, wonAsDealt);
    }
  }
}
