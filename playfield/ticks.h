// The millisecond tick counter of the rules' round clock.
#pragma once

#include <chrono>
#include <cstdint>

#include "game/devices.h"

namespace quadrilla {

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
