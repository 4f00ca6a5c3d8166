// A random source for tests: hands out scripted draws in order and records
// every request, or falls back to a seeded generator when the script is used up.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

#include "game/random.h"

namespace quadrilla::testing {

class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws = {}, std::uint64_t fallbackSeed = 0,
                          bool allowFallback = false)
      : script_(draws.begin(), draws.end()), fallback_(fallbackSeed), allowFallback_(allowFallback) {}

  int Below(int n) override {
    requests.push_back(n);
    if (script_.empty()) {
      if (!allowFallback_) throw std::logic_error("ScriptedRandom: script used up");
      return fallback_.Below(n);
    }
    const int value = script_.front();
    script_.pop_front();
    if (value < 0 || value >= n) throw std::logic_error("ScriptedRandom: draw out of range");
    return value;
  }

  std::size_t remaining() const { return script_.size(); }
  std::vector<int> requests;  // the n of every draw, in order

 private:
  std::deque<int> script_;
  SeededRandom fallback_;
  bool allowFallback_;
};

}  // namespace quadrilla::testing
