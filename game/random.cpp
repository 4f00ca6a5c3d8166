#include "game/random.h"

#include <cassert>
#include <chrono>

namespace quadrilla {

int SeededRandom::Below(int n) {
  assert(n >= 1);
  // Rejection sampling keeps every value equally likely and, unlike
  // std::uniform_int_distribution, is the same on every standard library.
  const std::uint64_t range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x;
  do {
    x = engine_();
  } while (x >= limit);
  return static_cast<int>(x % range);
}

std::uint64_t SeededRandom::VaryingSeed() {
  std::random_device device;
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
         static_cast<std::uint64_t>(now);
}

}  // namespace quadrilla
