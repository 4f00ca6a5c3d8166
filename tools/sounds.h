// The game's four sound effects, synthesized sample by sample.
#pragma once

#include <QString>

#include <vector>

namespace assetmaker {

struct Sound {
  int rate = 22050;
  int bits = 16;              // 8 (unsigned) or 16 (signed)
  std::vector<double> samples;  // mono, within [-1, 1]
};

Sound explosionSound();  // 11025 Hz, 8 bits, 1.37 s: a blast that decays
Sound errorSound();      // 22050 Hz, 16 bits, 1.55 s: a short low error tone
Sound uncoverSound();    // 22050 Hz, 16 bits, 3.03 s: a soft wooden slide
Sound victorySound();    // 22050 Hz, 8 bits, 4.99 s: a bright short fanfare

// Writes a RIFF WAVE file with uncompressed PCM; aborts on failure.
void saveWav(const Sound& sound, const QString& path);

}  // namespace assetmaker
