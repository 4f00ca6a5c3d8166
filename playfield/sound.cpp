#include "playfield/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>

namespace quadrilla {

namespace {

constexpr int kFrequency = 44100;
// 256 frames at 44.1 kHz: a sound starts about 6 ms after Play at most.
constexpr int kBufferFrames = 256;
constexpr int kFirstChannels = 16;

SdlSound::Waves ResourceWaves() {
  SdlSound::Waves waves;
  for (std::size_t i = 0; i < kWaveFiles.size(); ++i) {
    QFile file(QStringLiteral(":/sounds/") + QLatin1String(kWaveFiles[i].file));
    if (!file.open(QIODevice::ReadOnly)) continue;  // silent, as without a device
    const QByteArray bytes = file.readAll();
    waves[i].assign(bytes.begin(), bytes.end());
  }
  return waves;
}

}  // namespace

SdlSound::SdlSound() : SdlSound(ResourceWaves()) {}

SdlSound::SdlSound(Waves waves) {
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i].riff = std::move(waves[i]);
  // The application handles its own signals; SDL must not take SIGINT/SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (!OpenDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  LoadChunks();
}

bool SdlSound::OpenDevice() {
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) return false;
  Mix_AllocateChannels(kFirstChannels);
  held_ = true;
  return true;
}

void SdlSound::LoadChunks() {
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  for (Item& item : items_) {
    // A wave the device cannot take stays silent, like a missing device.
    if (!item.riff.empty())
      item.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(item.riff.data(), static_cast<int>(item.riff.size())), 1);
  }
}

void SdlSound::FreeChunks() {
  for (Item& item : items_) {
    if (item.chunk) Mix_FreeChunk(item.chunk);
    item.chunk = nullptr;
  }
}

bool SdlSound::ReleaseDeviceIfIdle() {
  if (!held_ || Mix_Playing(-1) > 0) return false;
  Mix_CloseAudio();
  held_ = false;
  return true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  if (held_) Mix_HaltChannel(-1);
  FreeChunks();
  if (held_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::Channels() const { return open_ ? Mix_AllocateChannels(-1) : 0; }

void SdlSound::Play(Sound sound) {
  const Item& item = items_[static_cast<std::size_t>(sound)];
  if (!open_ || item.riff.empty()) return;
  if (!held_) {
    if (!OpenDevice()) return;  // the device went away: silent, as without one
    int frequency = 0, channels = 0;
    std::uint16_t format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency != frequency_ || format != format_ || channels != channels_) {
      FreeChunks();
      LoadChunks();
    }
  }
  if (!item.chunk) return;
  if (Mix_PlayChannel(-1, item.chunk, 0) >= 0) return;
  // Every channel is busy: add as many again and play on one of the new ones.
  Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
  Mix_PlayChannel(-1, item.chunk, 0);
}

}  // namespace quadrilla
