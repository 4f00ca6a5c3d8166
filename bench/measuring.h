// What the measuring programs share: the processor time this thread has
// used (wall time on a machine others share counts their work too), and
// percentiles of a sample.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace quadrilla {

inline double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The p-th value (0 ≤ p ≤ 1) of a sample, nearest rank.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

}  // namespace quadrilla
