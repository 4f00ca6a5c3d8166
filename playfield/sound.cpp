#include "playfield/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <QFile>
#include <type_traits>

namespace quadrilla {

namespace {

// The waves' own format: every one is mono at 22.05 kHz or less, so mixing
// at that rate in mono loses nothing and keeps each converted sound as small
// as its wave (at 44.1 kHz in stereo each took 8 to 16 times its size).
constexpr int kFrequency = 22050;
constexpr int kOutputChannels = 1;
// 128 frames at 22.05 kHz: a sound starts about 6 ms after Play at most.
constexpr int kBufferFrames = 128;
constexpr int kFirstChannels = 16;

// SDL2_mixer's stable name; SDL2 itself comes with it.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
static_assert(SDL_MIXER_MAJOR_VERSION == 2, "the library name is that of SDL2_mixer 2.x");

// Empty when missing: the sound is silent, as without a device.
SdlSound::Wave ResourceWave(Sound sound) {
  QFile file(QStringLiteral(":/sounds/") + QLatin1String(kWaveFiles[static_cast<std::size_t>(sound)].file));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return SdlSound::Wave(bytes.begin(), bytes.end());
}

}  // namespace

// The functions of SDL and SDL2_mixer that the sounds use, looked up in the
// library when the first sound plays. Linked instead, it would load with
// the program, and with it the more than forty codec and sound-server
// libraries it brings: about as long to load as all of Qt, and megabytes
// of memory in a game played without sound.
struct SdlSound::Library {
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_RWFromConstMem) rwFromConstMem = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;

  // The library, loaded once for the program's life; null when it is
  // missing or lacks a function.
  static const Library* Get() {
    static const Library* const library = Load();
    return library;
  }

 private:
  static const Library* Load() {
    void* handle = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static Library l;
    bool complete = true;
    auto take = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      complete = complete && function;
    };
    take(l.setHint, "SDL_SetHint");
    take(l.initSubSystem, "SDL_InitSubSystem");
    take(l.quitSubSystem, "SDL_QuitSubSystem");
    take(l.rwFromConstMem, "SDL_RWFromConstMem");
    take(l.openAudio, "Mix_OpenAudio");
    take(l.closeAudio, "Mix_CloseAudio");
    take(l.querySpec, "Mix_QuerySpec");
    take(l.allocateChannels, "Mix_AllocateChannels");
    take(l.loadWav, "Mix_LoadWAV_RW");
    take(l.freeChunk, "Mix_FreeChunk");
    take(l.playChannel, "Mix_PlayChannel");
    take(l.playing, "Mix_Playing");
    take(l.haltChannel, "Mix_HaltChannel");
    return complete ? &l : nullptr;
  }
};

SdlSound::SdlSound() = default;

SdlSound::SdlSound(Waves waves) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i].riff = std::move(waves[i]);
    items_[i].read = true;
  }
}

const SdlSound::Wave& SdlSound::Riff(Sound sound) {
  Item& item = items_[static_cast<std::size_t>(sound)];
  if (!item.read) {
    item.riff = ResourceWave(sound);
    item.read = true;
  }
  return item.riff;
}

bool SdlSound::Open() {
  if (state_ != State::Untried) return IsOpen();
  state_ = State::Silent;
  sdl_ = Library::Get();
  if (!sdl_) return false;
  // The application handles its own signals; SDL must not take SIGINT/SIGTERM.
  sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (!OpenDevice()) {
    sdl_->quitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  state_ = State::Open;
  sdl_->querySpec(&frequency_, &format_, &channels_);
  return true;
}

bool SdlSound::OpenDevice() {
  if (sdl_->openAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) return false;
  sdl_->allocateChannels(kFirstChannels);
  held_ = true;
  return true;
}

Mix_Chunk* SdlSound::Chunk(Item& item) {
  if (!item.loaded && !item.riff.empty()) {
    // A wave the device cannot take stays silent, like a missing device.
    item.chunk = sdl_->loadWav(sdl_->rwFromConstMem(item.riff.data(), static_cast<int>(item.riff.size())), 1);
    item.loaded = true;
  }
  return item.chunk;
}

void SdlSound::FreeChunks() {
  for (Item& item : items_) {
    if (item.chunk) sdl_->freeChunk(item.chunk);
    item.chunk = nullptr;
    item.loaded = false;
  }
}

bool SdlSound::ReleaseDeviceIfIdle() {
  if (!held_ || sdl_->playing(-1) > 0) return false;
  sdl_->closeAudio();
  held_ = false;
  return true;
}

SdlSound::~SdlSound() {
  if (!IsOpen()) return;
  if (held_) sdl_->haltChannel(-1);
  FreeChunks();
  if (held_) sdl_->closeAudio();
  sdl_->quitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::Channels() const { return IsOpen() ? sdl_->allocateChannels(-1) : 0; }

void SdlSound::Play(Sound sound) {
  if (Riff(sound).empty() || !Open()) return;
  if (!held_) {
    if (!OpenDevice()) return;  // the device went away: silent, as without one
    int frequency = 0, channels = 0;
    std::uint16_t format = 0;
    sdl_->querySpec(&frequency, &format, &channels);
    if (frequency != frequency_ || format != format_ || channels != channels_) {
      FreeChunks();
      frequency_ = frequency;
      format_ = format;
      channels_ = channels;
    }
  }
  Mix_Chunk* chunk = Chunk(items_[static_cast<std::size_t>(sound)]);
  if (!chunk) return;
  if (sdl_->playChannel(-1, chunk, 0) >= 0) return;
  // Every channel is busy: add as many again and play on one of the new ones.
  sdl_->allocateChannels(sdl_->allocateChannels(-1) * 2);
  sdl_->playChannel(-1, chunk, 0);
}

}  // namespace quadrilla
