// The millisecond tick counter that times the round clock.
#pragma once

#include <chrono>
#include <cstdint>


namespace quadrilla {

// A millisecond counter from an arbitrary start, 32 bits wide, wrapping
// modulo 2^32. Only differences of its readings mean anything.
class TickCounter {
 public:
  virtual ~TickCounter() = default;
  virtual std::uint32_t Now() = 0;
};

// Milliseconds of the monotonic clock, truncated to 32 bits (wraps like GetTickCount).
class SteadyTicks final : public TickCounter {
 public:
  std::uint32_t Now() override {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
  }
};

}  // namespace quadrilla
