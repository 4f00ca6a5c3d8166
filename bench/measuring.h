// What the measuring programs share: the processor time this thread or
// the whole process has used (wall time on a machine others share counts
// their work too), wall time for work spread over threads, and
// percentiles of a sample.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace quadrilla {

inline double ClockMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
inline double ThreadCpuMs() { return ClockMs(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpuMs() { return ClockMs(CLOCK_PROCESS_CPUTIME_ID); }
inline double WallMs() { return ClockMs(CLOCK_MONOTONIC); }

// The p-th value (0 ≤ p ≤ 1) of a sample, nearest rank.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

}  // namespace quadrilla
