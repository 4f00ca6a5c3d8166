// The program's pseudo-random generator: a 64-bit Mersenne Twister with an
// unbiased draw below n, so that a seed gives the same draws everywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "game/devices.h"

namespace quadrilla {

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  int Below(int n) override;
  std::unique_ptr<RandomSource> Copy() const override { return std::make_unique<SeededRandom>(*this); }
  void Adopt(const RandomSource& copy) override { *this = dynamic_cast<const SeededRandom&>(copy); }

  // A seed that differs from run to run: the operating system's entropy
  // mixed with the time of day.
  static std::uint64_t VaryingSeed();

 private:
  std::mt19937_64 engine_;
};

}  // namespace quadrilla
