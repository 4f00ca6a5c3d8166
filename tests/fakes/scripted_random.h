// A random source for tests: hands out scripted draws in order and records
// every request. When the script is used up it asks `refill` for more, or
// falls back to a seeded generator. DealDraws turns the squares of a wanted deal into the draws that make it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/random.h"
#include "game/types.h"

namespace quadrilla::testing {

class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws = {}, std::uint64_t fallbackSeed = 0,
                          bool allowFallback = false)
      : script_(draws.begin(), draws.end()), fallback_(fallbackSeed), allowFallback_(allowFallback) {}

  int Below(int n) override {
    requests.push_back(n);
    if (script_.empty() && refill) Queue(refill());
    if (script_.empty()) {
      if (!allowFallback_) throw std::logic_error("ScriptedRandom: script used up");
      return fallback_.Below(n);
    }
    const int value = script_.front();
    script_.pop_front();
    if (value < 0 || value >= n) throw std::logic_error("ScriptedRandom: draw out of range");
    return value;
  }

  // A copy hands out what this one would next; its requests start empty and
  // join this one's when it is adopted.
  std::unique_ptr<RandomSource> Copy() const override {
    auto copy = std::make_unique<ScriptedRandom>(*this);
    copy->requests.clear();
    return copy;
  }
  void Adopt(const RandomSource& copy) override {
    const auto& drawn = dynamic_cast<const ScriptedRandom&>(copy);
    requests.insert(requests.end(), drawn.requests.begin(), drawn.requests.end());
    script_ = drawn.script_;
    fallback_ = drawn.fallback_;
  }

  // Adds draws to the end of the script.
  void Queue(const std::vector<int>& draws) { script_.insert(script_.end(), draws.begin(), draws.end()); }

  std::size_t remaining() const { return script_.size(); }
  std::vector<int> requests;  // the n of every draw, in order
  std::function<std::vector<int>()> refill;

 private:
  std::deque<int> script_;
  SeededRandom fallback_;
  bool allowFallback_;
};

// The draws that deal the figures onto these squares, one square per figure
// in dealing order (a set: 8 pawns, 2 bishops, 2 knights, 2 rooks, the
// queen, the king; a second set the same again). Every square must be
// allowed and free: no refused attempt is scripted.
inline std::vector<int> DealDraws(const std::vector<Square>& squares) {
  std::vector<int> draws;
  for (const Square& square : squares) {
    draws.push_back(square.col - 1);
    draws.push_back(square.row - 1);
  }
  return draws;
}

}  // namespace quadrilla::testing
