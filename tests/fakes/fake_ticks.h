// A tick counter for the window's round clock that moves only when told.
#pragma once

#include <cstdint>

#include "playfield/ticks.h"

namespace quadrilla::testing {

// A millisecond counter that moves only when told (or by a fixed step on
// every reading). Unsigned arithmetic wraps modulo 2^32 like the real one.
class FakeTicks final : public TickCounter {
 public:
  explicit FakeTicks(std::uint32_t start = 0) : now(start) {}
  std::uint32_t Now() override {
    ++reads;
    const std::uint32_t value = now;
    now += stepPerRead;
    return value;
  }
  void Advance(std::uint32_t ms) { now += ms; }

  std::uint32_t now;
  std::uint32_t stepPerRead = 0;
  int reads = 0;
};

}  // namespace quadrilla::testing
