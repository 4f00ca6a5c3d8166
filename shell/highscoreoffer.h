// The rules' offer of a final score, passed on to the high-score store. The
// store itself knows nothing of the rules.
#pragma once

#include <cstdint>

#include "game/devices.h"
#include "shell/highscore/store.h"

namespace quadrilla {

class HighscoreOffer final : public HighscoreList {
 public:
  explicit HighscoreOffer(HighscoreStore& store) : store_(store) {}
  void OfferScore(std::int32_t score) override { store_.OfferScore(score); }

 private:
  HighscoreStore& store_;
};

}  // namespace quadrilla
