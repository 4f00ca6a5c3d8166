// The points of the game and the length of a round, by the options.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/gamestate.h"
#include "game/puzzle.h"

namespace quadrilla {

constexpr std::int32_t kWrongMarkPoints = -75;
constexpr std::int32_t kOpenAreaPoints = 300;  // per found figure without the protected area

constexpr std::int32_t RoundSeconds(RoundDuration duration) {
  switch (duration) {
    case RoundDuration::Normal: return 300;
    case RoundDuration::Advanced: return 200;
    case RoundDuration::Genius: return 150;
  }
  return 300;
}

constexpr std::int32_t VictoryBonus(RoundDuration duration) {
  switch (duration) {
    case RoundDuration::Normal: return 1000;
    case RoundDuration::Advanced: return 2500;
    case RoundDuration::Genius: return 5000;
  }
  return 1000;
}

constexpr int SetCount(FigureSets sets) { return sets == FigureSets::One ? 1 : 2; }

constexpr int FiguresToFind(FigureSets sets) { return SetCount(sets) * kFiguresPerSet; }

// A right mark: 3 points per second left with one set, 5 with two, and 300
// more without the protected area.
constexpr std::int64_t RightMarkPoints(const Options& options, std::int32_t secondsLeft) {
  const std::int64_t perSecond = options.sets == FigureSets::One ? 3 : 5;
  return perSecond * secondsLeft + (options.protectedArea ? 0 : kOpenAreaPoints);
}

// The score is a 32-bit count of points; it stops at the limits instead of
// wrapping over, which only an endless run of won rounds could reach.
constexpr std::int32_t AddPoints(std::int32_t score, std::int64_t points) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{score} + points,
                               std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace quadrilla
