// The sound effects through SDL2_mixer, on SDL's silent "dummy" device.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <stdexcept>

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

std::vector<SdlSound::Wave> GameWaves() {
  return {{"Explosion", ToneWave(11025, 8, 1.37)},
          {"Fehler", ToneWave(22050, 16, 1.55)},
          {"Uncover", ToneWave(22050, 16, 3.03)},
          {"Victory", ToneWave(22050, 8, 4.99)}};
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SoundTest, PlaysByNameWithoutRegardToLetterCase) {
  SdlSound sound(GameWaves());
  ASSERT_TRUE(sound.IsOpen());
  for (const char* name : {"uncover", "EXPLOSION", "Fehler", "victory"}) EXPECT_NO_THROW(sound.Play(name)) << name;
  EXPECT_EQ(Mix_Playing(-1), 4);
}

TEST_F(SoundTest, UnknownNameThrows) {
  SdlSound sound(GameWaves());
  try {
    sound.Play("Uncovered");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Wave 'Uncovered' not found");
  }
}

TEST_F(SoundTest, ASoundPlayedAgainOverlapsItselfWithoutLimit) {
  SdlSound sound(GameWaves());
  for (int i = 0; i < 40; ++i) sound.Play("Uncover");
  EXPECT_EQ(Mix_Playing(-1), 40);  // every play on a channel of its own, none cut short
  EXPECT_GE(sound.Channels(), 40);
}

TEST_F(SoundTest, WithoutADeviceItIsSilentButStillKnowsItsNames) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound(GameWaves());
  EXPECT_FALSE(sound.IsOpen());
  EXPECT_EQ(sound.Channels(), 0);
  EXPECT_NO_THROW(sound.Play("Uncover"));
  EXPECT_THROW(sound.Play("Boom"), std::runtime_error);
}

TEST_F(SoundTest, AWaveTheDeviceCannotReadStaysSilent) {
  SdlSound sound({{"Fehler", {1, 2, 3}}, {"Uncover", ToneWave(22050, 16, 0.5)}});
  ASSERT_TRUE(sound.IsOpen());
  EXPECT_NO_THROW(sound.Play("Fehler"));
  EXPECT_EQ(Mix_Playing(-1), 0);
  sound.Play("Uncover");
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundTest, LetsTheDeviceGoOnlyWhileSilentAndTakesItUpAgainOnPlay) {
  SdlSound sound({{"Fehler", ToneWave(22050, 16, 0.05)}, {"Uncover", ToneWave(22050, 16, 3.03)}});
  ASSERT_TRUE(sound.DeviceHeld());
  sound.Play("Uncover");
  EXPECT_FALSE(sound.ReleaseDeviceIfIdle());  // a sound is playing
  EXPECT_TRUE(sound.DeviceHeld());
  Mix_HaltChannel(-1);
  EXPECT_TRUE(sound.ReleaseDeviceIfIdle());
  EXPECT_FALSE(sound.DeviceHeld());
  EXPECT_TRUE(sound.IsOpen());  // not silent: the next play takes the device up

  sound.Play("fehler");
  EXPECT_TRUE(sound.DeviceHeld());
  EXPECT_EQ(Mix_Playing(-1), 1);
  for (int i = 0; i < 20; ++i) sound.Play("Uncover");  // overlapping copies still grow
  EXPECT_EQ(Mix_Playing(-1), 21);
}

}  // namespace
}  // namespace quadrilla
