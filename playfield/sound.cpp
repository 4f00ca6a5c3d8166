#include "playfield/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <stdexcept>

#include "playfield/images.h"

namespace quadrilla {

namespace {

constexpr int kFrequency = 44100;
// 256 frames at 44.1 kHz: a sound starts about 6 ms after Play at most.
constexpr int kBufferFrames = 256;
constexpr int kFirstChannels = 16;

std::vector<SdlSound::Wave> ResourceWaves() {
  std::vector<SdlSound::Wave> waves;
  for (const char* name : kWaveNames) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
    SdlSound::Wave wave{name, {}};
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = file.readAll();
      wave.riff.assign(bytes.begin(), bytes.end());
    }
    waves.push_back(std::move(wave));
  }
  return waves;
}

}  // namespace

SdlSound::SdlSound() : SdlSound(ResourceWaves()) {}

SdlSound::SdlSound(std::vector<Wave> waves) {
  Open();
  for (Wave& wave : waves) {
    Item item{std::move(wave.name), nullptr};
    // A wave the device cannot take stays silent, like a missing device.
    if (open_ && !wave.riff.empty())
      item.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.riff.data(), static_cast<int>(wave.riff.size())), 1);
    items_.push_back(std::move(item));
  }
}

void SdlSound::Open() {
  // The application handles its own signals; SDL must not take SIGINT/SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kFirstChannels);
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (Item& item : items_)
    if (item.chunk) Mix_FreeChunk(item.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::Channels() const { return open_ ? Mix_AllocateChannels(-1) : 0; }

void SdlSound::Play(std::string_view name) {
  const Item* found = nullptr;
  for (const Item& item : items_)
    if (EqualNoCase(item.name, name)) {
      found = &item;
      break;
    }
  if (!found) throw std::runtime_error("Wave '" + std::string(name) + "' not found");
  if (!open_ || !found->chunk) return;
  if (Mix_PlayChannel(-1, found->chunk, 0) >= 0) return;
  // Every channel is busy: add as many again and play on one of the new ones.
  Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
  Mix_PlayChannel(-1, found->chunk, 0);
}

}  // namespace quadrilla
