// The sound effects through SDL2_mixer, on SDL's silent "dummy" device.
#include <gtest/gtest.h>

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

TEST_F(SoundTest, PlaysEverySoundOnAChannelOfItsOwn) {
  SdlSound sound(GameWaves());
  ASSERT_TRUE(sound.IsOpen());
  for (Sound s : kEverySound) sound.Play(s);
  EXPECT_EQ(Mix_Playing(-1), 4);
}

TEST_F(SoundTest, TheGamesOwnWavesAllPlay) {
  SdlSound sound;  // from the resources
  ASSERT_TRUE(sound.IsOpen());
  for (Sound s : kEverySound) {
    sound.Play(s);
    EXPECT_EQ(Mix_Playing(-1), 1) << kWaveFiles[static_cast<std::size_t>(s)].file;
    Mix_HaltChannel(-1);
  }
}

TEST_F(SoundTest, ASoundPlaysItsOwnWave) {
  // Only Error has a wave: it plays, the others stay silent.
  SdlSound sound(OnlyWave(Sound::Error, ToneWave(22050, 16, 0.5)));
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

TEST_F(SoundTest, WithoutADeviceItIsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound(GameWaves());
  EXPECT_FALSE(sound.IsOpen());
  EXPECT_EQ(sound.Channels(), 0);
  for (Sound s : kEverySound) EXPECT_NO_THROW(sound.Play(s));
}

TEST_F(SoundTest, AWaveTheDeviceCannotReadStaysSilent) {
  SdlSound::Waves waves = OnlyWave(Sound::Uncover, ToneWave(22050, 16, 0.5));
  waves[static_cast<std::size_t>(Sound::Error)] = {1, 2, 3};
  SdlSound sound(std::move(waves));
  ASSERT_TRUE(sound.IsOpen());
  EXPECT_NO_THROW(sound.Play(Sound::Error));
  EXPECT_EQ(Mix_Playing(-1), 0);
  sound.Play(Sound::Uncover);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundTest, LetsTheDeviceGoOnlyWhileSilentAndTakesItUpAgainOnPlay) {
  SdlSound::Waves waves = OnlyWave(Sound::Error, ToneWave(22050, 16, 0.05));
  waves[static_cast<std::size_t>(Sound::Uncover)] = ToneWave(22050, 16, 3.03);
  SdlSound sound(std::move(waves));
  ASSERT_TRUE(sound.DeviceHeld());
  sound.Play(Sound::Uncover);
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
