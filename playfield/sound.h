// The game's four sound effects, played through SDL2_mixer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/closedset.h"
#include "game/devices.h"

struct Mix_Chunk;

namespace quadrilla {

// Each sound's wave in the resources (:/sounds/<file>), in the order of Sound.
struct WaveFile {
  Sound sound;
  const char* file;
};
inline constexpr auto kWaveFiles = std::to_array<WaveFile>({
    {Sound::Explosion, "Explosion.wav"},
    {Sound::Error, "Fehler.wav"},
    {Sound::Uncover, "Uncover.wav"},
    {Sound::Victory, "Victory.wav"},
});
constexpr int kSoundCount = SizeInOrder(kWaveFiles, &WaveFile::sound);

// Plays the rules' sounds without waiting. Every play starts at the beginning
// on a channel of its own, so a sound played again before it ends overlaps
// itself; channels are added when all are busy (no limit on copies). SDL
// mixes on its own thread, so painting and modal dialogs never starve it.
// Nothing is loaded or opened before the first play: SDL2_mixer (with its
// codec and sound-server libraries), the sound device and each sound's
// samples come when first needed, which keeps them out of the start and out
// of a game without sound. Without a usable sound device every play does
// nothing: no message, no delay after the first try.
class SdlSound final : public SoundPlayer {
 public:
  // A complete RIFF WAVE file, PCM; empty for a sound that stays silent.
  using Wave = std::vector<std::uint8_t>;
  using Waves = std::array<Wave, kSoundCount>;  // indexed by Sound

  // The game's waves from the resources (:/sounds/, kWaveFiles), each read
  // at its first play.
  SdlSound();
  explicit SdlSound(Waves waves);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void Play(Sound sound) override;
  // Takes up the sound device now rather than at the first play; false when
  // there is no usable one (the program is then silent for good).
  bool Open();
  // Whether a sound device has been opened (false before the first play).
  bool IsOpen() const { return state_ == State::Open; }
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
  struct Library;
  struct Item {
    Wave riff;
    bool read = false;           // riff holds the wave (or it has none)
    Mix_Chunk* chunk = nullptr;  // made at the sound's first play
    bool loaded = false;         // tried: a wave the device cannot take stays silent
  };
  enum class State { Untried, Open, Silent };
  bool OpenDevice();
  const Wave& Riff(Sound sound);
  Mix_Chunk* Chunk(Item& item);
  void FreeChunks();

  std::array<Item, kSoundCount> items_;
  const Library* sdl_ = nullptr;  // the library's functions, once loaded
  State state_ = State::Untried;
  bool held_ = false;
  // The device format the chunks were converted for.
  int frequency_ = 0;
  int channels_ = 0;
  std::uint16_t format_ = 0;
};

}  // namespace quadrilla
