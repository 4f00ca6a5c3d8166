// How long one whole-board analysis takes, position by position: the
// distribution at the start of a round, in its middle and late, for each
// option set (the benchmark gives means; a hint must be instant every time).
// Usage: measure_analysis [positions per row]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/measuring.h"
#include "bench/positions.h"
#include "deduction/analysis.h"

int main(int argc, char** argv) {
  using namespace quadrilla;
  const int positions = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::printf("%-9s %-5s %-9s | CPU ms over %d positions: %6s %6s %6s %6s\n", "progress", "sets",
              "protected", positions, "p50", "p95", "p99", "max");
  for (int progress : {0, 50, 85}) {
    for (int sets = 1; sets <= 2; ++sets) {
      for (bool protectedArea : {true, false}) {
        std::vector<double> ms;
        for (int seed = 0; seed < positions; ++seed) {
          const Observations seen =
              PositionAt(progress / 100.0, {sets, protectedArea}, static_cast<std::uint64_t>(seed)).seen();
          const double start = ThreadCpuMs();
          const Analysis analysis = Analyse(seen);
          ms.push_back(ThreadCpuMs() - start);
          if (!analysis.consistent) std::printf("seed %d: no deal fits\n", seed);
        }
        std::printf("%7d%%  %-5d %-9s | %*s %6.2f %6.2f %6.2f %6.2f\n", progress, sets,
                    protectedArea ? "on" : "off", 26, "", Percentile(ms, 0.5), Percentile(ms, 0.95),
                    Percentile(ms, 0.99), Percentile(ms, 1.0));
      }
    }
  }
}
