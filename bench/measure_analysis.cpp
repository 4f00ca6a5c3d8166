// How long one whole-board analysis takes, position by position: the
// distribution at the start of a round, in its middle and late, for each
// option set (the benchmark gives means; a hint must be instant every time).
// Then the hint where no step and no mark is proven, so that it looks for a
// clue to read again: the whole hint, and the search for the reading alone.
// Usage: measure_analysis [positions per row] [positions per row for the readings]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/measuring.h"
#include "bench/positions.h"
#include "deduction/analysis.h"
#include "deduction/hint.h"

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
  const int readings = argc > 2 ? std::atoi(argv[2]) : 300;
  std::printf("\nNo step or mark proven: CPU ms over %d positions, one thread\n", readings);
  std::printf("%-5s %-9s %-8s | %6s %6s %6s %6s | %-26s\n", "sets", "protected", "answer", "p50", "p95", "p99",
              "max", "re-read search alone p50 p95 p99 max");
  for (int sets = 1; sets <= 2; ++sets) {
    for (bool protectedArea : {true, false}) {
      const std::vector<Observations> positions =
          NothingElseProven({sets, protectedArea}, readings, 1000 + static_cast<std::uint64_t>(sets));
      std::vector<double> hint;
      std::vector<double> search;
      int readAgain = 0;
      for (const Observations& seen : positions) {
        double start = ThreadCpuMs();
        const std::optional<HintMove> move = Hint(seen);
        hint.push_back(ThreadCpuMs() - start);
        readAgain += move ? 1 : 0;
        Deducer deducer(seen.options());
        deducer.Learn(seen);
        std::vector<Board> deals;
        start = ThreadCpuMs();
        (void)SquareToReadAgain(deducer, seen, deals);
        search.push_back(ThreadCpuMs() - start);
      }
      std::printf("%-5d %-9s %3d read | %6.2f %6.2f %6.2f %6.2f | %6.2f %6.2f %6.2f %6.2f\n", sets,
                  protectedArea ? "on" : "off", readAgain, Percentile(hint, 0.5), Percentile(hint, 0.95),
                  Percentile(hint, 0.99), Percentile(hint, 1.0), Percentile(search, 0.5), Percentile(search, 0.95),
                  Percentile(search, 0.99), Percentile(search, 1.0));
    }
  }
}
