// The sound effects through SDL2_mixer, on SDL's silent "dummy" device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "playfield/sound.h"

namespace quadrilla {
namespace {

// A RIFF WAVE file of a mono tone, made in code.
std::vector<std::uint8_t> ToneWave(int rate, int bits, double seconds) {
  const int samples = static_cast<int>(rate * seconds);
  const int bytesPerSample = bits / 8;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples * bytesPerSample);
  std::vector<std::uint8_t> w;
  auto put = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF"); put(36 + dataBytes, 4); tag("WAVE");
  tag("fmt "); put(16, 4); put(1, 2); put(1, 2); put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * bytesPerSample), 4); put(static_cast<std::uint32_t>(bytesPerSample), 2);
  put(static_cast<std::uint32_t>(bits), 2);
  tag("data"); put(dataBytes, 4);
  for (int i = 0; i < samples; ++i) {
    const bool high = (i / 20) % 2 == 0;
    if (bits == 8) put(high ? 200 : 56, 1);
    else put(static_cast<std::uint16_t>(high ? 12000 : -12000), 2);
  }
  return w;
}

// Waves of the game's lengths and formats, in the order of Sound.
SdlSound::Waves GameWaves() {
  return {ToneWave(11025, 8, 1.37),    // Explosion
          ToneWave(22050, 16, 1.55),   // Error
          ToneWave(22050, 16, 3.03),   // Uncover
          ToneWave(22050, 8, 4.99)};   // Victory
}

// Only the given sound has a wave.
SdlSound::Waves OnlyWave(Sound sound, SdlSound::Wave wave) {
  SdlSound::Waves waves;
  waves[static_cast<std::size_t>(sound)] = std::move(wave);
  return waves;
}

constexpr Sound kEverySound[] = {Sound::Explosion, Sound::Error, Sound::Uncover, Sound::Victory};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST(WaveFiles, EverySoundHasItsOwnResource) {
  const char* files[] = {"Explosion.wav", "Fehler.wav", "Uncover.wav", "Victory.wav"};
  for (std::size_t i = 0; i < std::size(kEverySound); ++i) {
    EXPECT_EQ(kWaveFiles[static_cast<std::size_t>(kEverySound[i])].sound, kEverySound[i]);
    EXPECT_STREQ(kWaveFiles[static_cast<std::size_t>(kEverySound[i])].file, files[i]);
  }
}

// Whether SDL's sound side runs and the mixer has a device open.
bool DeviceOpen() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return SDL_WasInit(SDL_INIT_AUDIO) != 0 && Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

TEST_F(SoundTest, TheDeviceOpensAtTheFirstSoundNotBefore) {
  SdlSound sound(OnlyWave(Sound::Error, ToneWave(22050, 16, 0.5)));
  EXPECT_FALSE(DeviceOpen());
  EXPECT_FALSE(sound.IsOpen());
  EXPECT_FALSE(sound.DeviceHeld());
  EXPECT_EQ(sound.Channels(), 0);
  EXPECT_FALSE(sound.ReleaseDeviceIfIdle());
  sound.Play(Sound::Uncover);  // no wave: nothing to open the device for
  EXPECT_FALSE(DeviceOpen());

  sound.Play(Sound::Error);
  EXPECT_TRUE(DeviceOpen());
  EXPECT_TRUE(sound.IsOpen());
  EXPECT_TRUE(sound.DeviceHeld());
  EXPECT_EQ(Mix_Playing(-1), 1);  // the first sound itself plays
}

TEST_F(SoundTest, PlaysEverySoundOnAChannelOfItsOwn) {
  SdlSound sound(GameWaves());
  for (Sound s : kEverySound) sound.Play(s);
  EXPECT_TRUE(sound.IsOpen());
  EXPECT_EQ(Mix_Playing(-1), 4);
}

TEST_F(SoundTest, TheGamesOwnWavesAllPlay) {
  SdlSound sound;  // from the resources
  ASSERT_TRUE(sound.Open());
  for (Sound s : kEverySound) {
    sound.Play(s);
    EXPECT_EQ(Mix_Playing(-1), 1) << kWaveFiles[static_cast<std::size_t>(s)].file;
    Mix_HaltChannel(-1);
  }
}

TEST_F(SoundTest, ASoundPlaysItsOwnWave) {
  // Only Error has a wave: it plays, the others stay silent.
  SdlSound sound(OnlyWave(Sound::Error, ToneWave(22050, 16, 0.5)));
  ASSERT_TRUE(sound.Open());
  for (Sound s : {Sound::Explosion, Sound::Uncover, Sound::Victory}) sound.Play(s);
  EXPECT_EQ(Mix_Playing(-1), 0);
  sound.Play(Sound::Error);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundTest, ASoundPlayedAgainOverlapsItselfWithoutLimit) {
  SdlSound sound(GameWaves());
  for (int i = 0; i < 40; ++i) sound.Play(Sound::Uncover);
  EXPECT_EQ(Mix_Playing(-1), 40);  // every play on a channel of its own, none cut short
  EXPECT_GE(sound.Channels(), 40);
}

TEST_F(SoundTest, WithoutADeviceItIsSilentForGood) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound(GameWaves());
  for (Sound s : kEverySound) EXPECT_NO_THROW(sound.Play(s));
  EXPECT_FALSE(sound.IsOpen());
  EXPECT_FALSE(sound.DeviceHeld());
  EXPECT_EQ(sound.Channels(), 0);
  // One try: later plays do not search for a device again.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sound.Play(Sound::Error);
  EXPECT_FALSE(sound.Open());
  EXPECT_FALSE(DeviceOpen());
}

TEST_F(SoundTest, AWaveTheDeviceCannotReadStaysSilent) {
  SdlSound::Waves waves = OnlyWave(Sound::Uncover, ToneWave(22050, 16, 0.5));
  waves[static_cast<std::size_t>(Sound::Error)] = {1, 2, 3};
  SdlSound sound(std::move(waves));
  ASSERT_TRUE(sound.Open());
  EXPECT_NO_THROW(sound.Play(Sound::Error));
  EXPECT_EQ(Mix_Playing(-1), 0);
  sound.Play(Sound::Uncover);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundTest, LetsTheDeviceGoOnlyWhileSilentAndTakesItUpAgainOnPlay) {
  SdlSound::Waves waves = OnlyWave(Sound::Error, ToneWave(22050, 16, 0.05));
  waves[static_cast<std::size_t>(Sound::Uncover)] = ToneWave(22050, 16, 3.03);
  SdlSound sound(std::move(waves));
  sound.Play(Sound::Uncover);
  ASSERT_TRUE(sound.DeviceHeld());
  EXPECT_FALSE(sound.ReleaseDeviceIfIdle());  // a sound is playing
  EXPECT_TRUE(sound.DeviceHeld());
  Mix_HaltChannel(-1);
  EXPECT_TRUE(sound.ReleaseDeviceIfIdle());
  EXPECT_FALSE(sound.DeviceHeld());
  EXPECT_TRUE(sound.IsOpen());  // not silent: the next play takes the device up

  sound.Play(Sound::Error);
  EXPECT_TRUE(sound.DeviceHeld());
  EXPECT_EQ(Mix_Playing(-1), 1);
  for (int i = 0; i < 20; ++i) sound.Play(Sound::Uncover);  // overlapping copies still grow
  EXPECT_EQ(Mix_Playing(-1), 21);
}

}  // namespace
}  // namespace quadrilla
