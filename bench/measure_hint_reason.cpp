// How long the hint with its reason takes, position by position, on one
// thread: the distribution at the start of a round, in its middle and late,
// for each option set, with how many positions had a hint and how many
// facts its reason kept on average.
// Usage: measure_hint_reason [positions per row]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/measuring.h"
#include "bench/positions.h"
#include "deduction/hint.h"
#include "deduction/reason.h"

int main(int argc, char** argv) {
  using namespace quadrilla;
  const int positions = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::printf("%-9s %-5s %-9s | %5s %6s | CPU ms over %d positions: %6s %6s %6s %6s\n", "progress", "sets",
              "protected", "hints", "facts", positions, "p50", "p95", "p99", "max");
  for (int progress : {0, 50, 85}) {
    for (int sets = 1; sets <= 2; ++sets) {
      for (bool protectedArea : {true, false}) {
        std::vector<double> ms;
        int hints = 0;
        std::size_t facts = 0;
        for (int seed = 0; seed < positions; ++seed) {
          const Observations seen =
              PositionAt(progress / 100.0, {sets, protectedArea}, static_cast<std::uint64_t>(seed)).seen();
          const double start = ThreadCpuMs();
          const std::optional<HintMove> hint = Hint(seen);
          std::optional<Reason> reason;
          if (hint) reason = FindReason(seen, *hint);
          ms.push_back(ThreadCpuMs() - start);
          if (hint && !reason) std::printf("seed %d: a hint without a reason\n", seed);
          if (reason) {
            ++hints;
            facts += reason->facts.size();
          }
        }
        std::printf("%7d%%  %-5d %-9s | %5d %6.1f | %*s %6.2f %6.2f %6.2f %6.2f\n", progress, sets,
                    protectedArea ? "on" : "off", hints, hints ? static_cast<double>(facts) / hints : 0.0, 26, "",
                    Percentile(ms, 0.5), Percentile(ms, 0.95), Percentile(ms, 0.99), Percentile(ms, 1.0));
      }
    }
  }
}
