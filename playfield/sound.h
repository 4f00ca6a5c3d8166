// The game's four sound effects, played through SDL2_mixer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/devices.h"

struct Mix_Chunk;

namespace quadrilla {

// Plays a wave by name without waiting. Every play starts at the beginning
// on a channel of its own, so a sound played again before it ends overlaps
// itself; channels are added when all are busy (no limit on copies). SDL
// mixes on its own thread, so painting and modal dialogs never starve it.
// Without a usable sound device every play does nothing: no message, no delay.
class SdlSound final : public SoundPlayer {
 public:
  struct Wave {
    std::string name;
    std::vector<std::uint8_t> riff;  // a complete RIFF WAVE file, PCM
  };

  // The four waves of the game from the resources (:/sounds/<name>.wav).
  SdlSound();
  explicit SdlSound(std::vector<Wave> waves);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Looks the name up without regard to letter case; an unknown name
  // throws std::runtime_error("Wave '<name>' not found").
  void Play(std::string_view name) override;
  // Whether a sound device could be opened (the program is not silent).
  bool IsOpen() const { return open_; }
  // Whether the device is held open right now.
  bool DeviceHeld() const { return held_; }
  // Mixing channels allocated so far (grows with overlapping plays).
  int Channels() const;

  // An open device streams silence to the sound server many times a second
  // even when nothing plays, which costs more than the whole idle game.
  // While no sound plays, this lets the device go; the next Play takes it up
  // again (a few milliseconds). Returns whether it let the device go.
  bool ReleaseDeviceIfIdle();

 private:
  struct Item {
    std::string name;
    std::vector<std::uint8_t> riff;
    Mix_Chunk* chunk = nullptr;  // null when silent
  };
  bool OpenDevice();
  void LoadChunks();
  void FreeChunks();

  std::vector<Item> items_;
  bool open_ = false;
  bool held_ = false;
  // The device format the chunks were converted for.
  int frequency_ = 0;
  int channels_ = 0;
  std::uint16_t format_ = 0;
};

// The names of the game's waves, in the resources as :/sounds/<name>.wav.
inline constexpr const char* kWaveNames[] = {"Explosion", "Fehler", "Uncover", "Victory"};

}  // namespace quadrilla
