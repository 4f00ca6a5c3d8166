// How often the rules' own deals need no guessing, per option set, and how
// long a fair deal takes. Usage: measure_fair_deals [deals per option set]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/fairdeal.h"
#include "game/puzzle.h"
#include "game/random.h"

namespace {

using namespace quadrilla;
using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int deals = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int fairDeals = argc > 2 ? std::atoi(argv[2]) : deals / 10;
  std::printf("%-10s %-9s %10s %8s | fair deal ms over %d seeds: %7s %7s %7s %7s\n", "sets",
              "protected", "fair", "share", fairDeals, "p50", "p95", "p99", "max");
  for (int sets = 1; sets <= 2; ++sets) {
    for (bool protectedArea : {true, false}) {
      const DealOptions options = NoGuessOptions(sets, protectedArea);
      SeededRandom random(12345);
      int fair = 0;
      for (int i = 0; i < deals; ++i) {
        fair += SolvableWithoutGuessing(DealFigures(sets, protectedArea, random), {sets, protectedArea}) ? 1 : 0;
      }
      std::vector<double> ms;
      for (int seed = 0; seed < fairDeals; ++seed) {
        SeededRandom seeded(static_cast<std::uint64_t>(seed));
        const auto start = Clock::now();
        (void)DealFairFigures(options, seeded);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      }
      std::printf("%-10d %-9s %5d/%-5d %7.2f%% | %*s %7.1f %7.1f %7.1f %7.1f\n", sets,
                  protectedArea ? "on" : "off", fair, deals, 100.0 * fair / deals, 22, "",
                  Percentile(ms, 0.5), Percentile(ms, 0.95), Percentile(ms, 0.99),
                  Percentile(ms, 1.0));
    }
  }
}
