// The fake of the sound player the rules use: it records what it plays.
// The play field's fake is in fake_play_field.h.
#pragma once

#include <algorithm>
#include <vector>

#include "game/devices.h"

namespace quadrilla::testing {

// Records every sound played, in order.
class RecordingSound final : public SoundPlayer {
 public:
  void Play(Sound sound) override { played.push_back(sound); }

  int Count(Sound sound) const {
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
  }

  std::vector<Sound> played;
};

}  // namespace quadrilla::testing
