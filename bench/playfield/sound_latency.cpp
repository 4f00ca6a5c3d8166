// How late a sound starts: plays "Uncover" a few times through SdlSound and
// records, in the same process, what the sound server really plays (an
// SDL capture device on the server's monitor of the output). For each play
// it reports the time from Play() to the first recorded sample of the
// sound, and how long the sound lasted. The capture path's own delay is
// included, so the figures are upper bounds. Run by measure_sound_latency.sh.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "playfield/sound.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;

struct Capture {
  std::mutex lock;
  std::vector<std::int16_t> samples;
  std::vector<std::pair<std::size_t, Clock::time_point>> arrivals;  // end index of each callback's samples
};

void OnCapture(void* user, Uint8* data, int bytes) {
  auto& c = *static_cast<Capture*>(user);
  const auto now = Clock::now();
  std::lock_guard<std::mutex> guard(c.lock);
  const auto* s = reinterpret_cast<const std::int16_t*>(data);
  c.samples.insert(c.samples.end(), s, s + bytes / 2);
  c.arrivals.emplace_back(c.samples.size(), now);
}

// When sample i was recorded: its callback's arrival less the samples after it.
Clock::time_point SampleTime(const Capture& c, std::size_t i) {
  for (const auto& [end, at] : c.arrivals)
    if (i < end) return at - std::chrono::microseconds((end - i) * 1000000 / kRate);
  return c.arrivals.back().second;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

// argv[1]: milliseconds between opening the recording and the first play.
int main(int argc, char** argv) {
  const int settleMs = argc > 1 ? std::atoi(argv[1]) : 3000;
  quadrilla::SdlSound sound;  // the game's waves from the resources
  if (!sound.Open()) {
    std::printf("no sound device\n");
    return 1;
  }
  // argv[2]: milliseconds between opening the sound and opening the recording.
  if (argc > 2) std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
  Capture capture;
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;
  want.callback = OnCapture;
  want.userdata = &capture;
  const SDL_AudioDeviceID rec = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
  if (rec == 0) {
    std::printf("no capture device: %s\n", SDL_GetError());
    return 1;
  }
  SDL_PauseAudioDevice(rec, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));

  const int plays = 6;
  std::vector<Clock::time_point> starts;
  std::vector<double> callMicros;
  std::vector<bool> reopened;
  for (int i = 0; i < plays; ++i) {
    // Every second play finds the device let go while idle, as in the game.
    reopened.push_back(i % 2 == 1 && sound.ReleaseDeviceIfIdle());
    const auto t0 = Clock::now();
    sound.Play(quadrilla::Sound::Uncover);
    const auto t1 = Clock::now();
    starts.push_back(t0);
    callMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(3600));
  }
  SDL_CloseAudioDevice(rec);

  std::vector<double> latencies;
  std::printf("play  Play() call  start latency  length\n");
  for (int i = 0; i < plays; ++i) {
    std::size_t first = 0, last = 0;
    bool found = false;
    const auto end = i + 1 < plays ? starts[i + 1] : Clock::now();
    for (std::size_t s = 0; s < capture.samples.size(); ++s) {
      const auto at = SampleTime(capture, s);
      if (at < starts[i] - std::chrono::milliseconds(5) || at >= end) continue;
      // The onset is the first clearly audible sample; the end the last non-silent one.
      const int level = std::abs(capture.samples[s]);
      if (!found && level > 300) {
        first = s;
        found = true;
      }
      if (found && level > 4) last = s;
    }
    if (!found) {
      std::printf("%4d  %8.0f us  nothing recorded\n", i + 1, callMicros[i]);
      continue;
    }
    const double latency = Ms(SampleTime(capture, first) - starts[i]);
    latencies.push_back(latency);
    std::printf("%4d  %8.0f us  %10.1f ms  %6.2f s%s\n", i + 1, callMicros[i], latency,
                static_cast<double>(last - first) / kRate, reopened[i] ? "  (device taken up again)" : "");
  }
  if (latencies.empty()) return 1;
  std::sort(latencies.begin(), latencies.end());
  std::printf("start latency: median %.1f ms, max %.1f ms (capture delay included)\n",
              latencies[latencies.size() / 2], latencies.back());
  return 0;
}
