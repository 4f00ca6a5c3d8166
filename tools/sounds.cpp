/*
 * Synthesises the game's sound effects from sine waves and fixed-seed noise, and writes them as
 * mono PCM WAV files. Each sound function starts from a silent buffer of doubles, adds or filters
 * its signal sample by sample, and calls finish last. Since finish rescales the whole buffer, the
 * levels inside a function matter only relative to each other. Rounding to 8 or 16 bits waits
 * until saveWav. The filters remember earlier samples, so each instance belongs to one signal and
 * must be stepped once per sample, in order.
 */
#include "sounds.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "raster.h"

namespace assetmaker {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

Sound blank(int rate, int bits, double seconds) {
  Sound s;
  s.rate = rate;
  s.bits = bits;
  // The length is rounded to whole samples: 11025 * 1.37 = 15104.25 gives 15104.
  s.samples.assign(std::size_t(std::lround(rate * seconds)), 0.0);
  return s;
}

// One-pole low-pass; its cutoff may change from sample to sample.
struct LowPass {
  double y = 0;
  double step(double x, double cutoff, int rate) {
    // For a positive cutoff the weight stays between 0 and 1, so the filter remains stable while
    // the cutoff moves; 1800 Hz at 22050 gives about 0.40.
    const double a = 1 - std::exp(-kTwoPi * cutoff / rate);
    y += a * (x - y);
    return y;
  }
};

// Band-pass biquad (constant peak gain), after the well-known audio EQ cookbook.
struct BandPass {
  // The middle input coefficient of this filter is zero, so there is no b1.
  double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double centre, double q, int rate) {
    const double w = kTwoPi * centre / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  double step(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values must be shifted first, or both delays would hold the same sample.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Scales the sound so that its loudest sample reaches `peak` (below full scale,
// so nothing clips) and fades the last few milliseconds to silence.
void finish(Sound& s, double peak) {
  double top = 0;
  for (double v : s.samples) top = std::max(top, std::abs(v));
  // A silent buffer has no peak to divide by and stays as it is.
  if (top > 0)
    for (double& v : s.samples) v *= peak / top;
  const std::size_t fade = std::min(s.samples.size(), std::size_t(s.rate / 100));
  // Counts back from the end, so the very last sample becomes exactly 0. The fade spans 10 ms, 220
  // samples at 22050.
  for (std::size_t i = 0; i < fade; ++i) s.samples[s.samples.size() - 1 - i] *= double(i) / double(fade);
}

double noise(Rng& rng) { return rng.uniform() * 2 - 1; }

// A brass-like tone: harmonics that grow brighter as the note swells, with a
// gentle vibrato once the note has settled.
void addBrass(Sound& s, double freq, double start, double length, double level) {
  const double attack = 0.025, release = 0.09;
  const std::size_t from = std::size_t(start * s.rate);
  // The note rings on for six release constants, by when it has dropped to about 0.25 %, so
  // stopping there makes no click. The buffer's end limits it.
  const std::size_t to = std::min(s.samples.size(), std::size_t((start + length + 6 * release) * s.rate));
  double phase = 0;
  for (std::size_t i = from; i < to; ++i) {
    const double t = double(i - from) / s.rate;
    // Rises to 1 within 25 ms, then sinks to 0.85 over the next 150 ms; at t = 0.1 it is 0.925.
    double env = t < attack ? t / attack : 1.0 - 0.15 * std::min(1.0, (t - attack) / 0.15);
    if (t > length) env *= std::exp(-(t - length) / release);
    const double vibrato = t > 0.25 ? 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, (t - 0.25) / 0.3) : 0;
    // The phase is accumulated because the frequency varies; computing it from t directly would
    // make the wave jump.
    phase += kTwoPi * freq * (1 + vibrato) / s.rate;
    const double bright = 0.35 + 0.45 * env;
    double v = 0, amp = 1;
    // Harmonics stop below half the sample rate to avoid aliasing: at 22050 the limit is about
    // 10023 Hz, so a 1046.5 Hz note gets nine.
    for (int k = 1; k <= 10 && k * freq < s.rate / 2.2; ++k) {
      v += amp / k * std::sin(k * phase);
      amp *= bright;
    }
    // Adding rather than assigning lets notes overlap and form chords.
    s.samples[i] += level * env * v;
  }
}

// A small room: four feedback combs and two all-passes (Schroeder's design).
void addReverb(Sound& s, double wet) {
  // Delays in samples, not time: 558 is about 25 ms at 22050, and another rate would change the
  // room. Their unequal lengths keep the echoes from piling up together.
  const std::size_t combs[] = {558, 594, 638, 678};
  const std::size_t passes[] = {278, 112};
  std::vector<double> out(s.samples.size(), 0.0);
  for (std::size_t d : combs) {
    std::vector<double> buf(d, 0.0);
    double damp = 0;
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
      // The slot still holds what was written `d` samples ago, so it must be read before it is
      // overwritten.
      const double y = buf[i % d];
      // Smoothing the feedback makes high tones die sooner. The factor 0.84 below keeps the loop
      // gain under 1, so the echoes decay.
      damp = 0.7 * y + 0.3 * damp;
      buf[i % d] = s.samples[i] + 0.84 * damp;
      out[i] += y / 4;
    }
  }
  for (std::size_t d : passes) {
    std::vector<double> buf(d, 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double b = buf[i % d];
      buf[i % d] = out[i] + 0.5 * b;
      // Uses the slot just written, not the old value `b`; the all-pass response depends on this
      // order.
      out[i] = b - 0.5 * buf[i % d];
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) s.samples[i] += wet * out[i];
}

// WAV numbers are little-endian, so the low byte goes first, whatever the machine. Negative
// samples come out in two's complement.
void put16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, std::uint32_t v) {
  put16(b, int(v & 0xFFFF));
  put16(b, int(v >> 16));
}

}  // namespace

Sound explosionSound() {
  Sound s = blank(11025, 8, 1.37);
  Rng rng(1301);
  LowPass crackle, rumble, rumble2;
  double thumpPhase = 0;
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    const double t = double(i) / s.rate;
    const double n = noise(rng);
    // The cutoff falls from 3850 Hz towards 250, so the burst opens sharp and turns dull.
    const double c = crackle.step(n, 250 + 3600 * std::exp(-t / 0.12), s.rate);
    // Two passes at 160 Hz leave little of the noise, hence the gain of 9.
    const double r = rumble2.step(rumble.step(n, 160, s.rate), 160, s.rate) * 9;
    const double env = (1 - std::exp(-t / 0.004)) * std::exp(-t / 0.30);
    // The thump glides from 98 Hz down towards 38, again with an accumulated phase.
    thumpPhase += kTwoPi * (38 + 60 * std::exp(-t / 0.1)) / s.rate;
    const double thump = std::sin(thumpPhase) * std::exp(-t / 0.18) * (1 - std::exp(-t / 0.003));
    s.samples[i] = env * (0.7 * c + r) + 0.7 * thump;
  }
  finish(s, 0.9);
  return s;
}

Sound errorSound() {
  Sound s = blank(22050, 16, 1.55);
  struct Note {
    double freq, start, length;
  };
  // Two low buzzes, the second lower: "uh-uh".
  for (const Note& note : {Note{196.0, 0.0, 0.16}, Note{147.0, 0.21, 0.34}}) {
    const std::size_t from = std::size_t(note.start * s.rate);
    for (std::size_t i = from; i < s.samples.size(); ++i) {
      const double t = double(i - from) / s.rate;
      double env = std::min(1.0, t / 0.006);
      if (t > note.length) env *= std::exp(-(t - note.length) / 0.05);
      // The envelope is also 0 at t = 0, so without the length test the note would stop at its
      // first sample. Here the tail ends about 0.58 s after the note's length.
      if (t > note.length && env < 1e-5) break;
      double v = 0;
      // Odd harmonics alone give the hollow, square-wave-like buzz.
      for (int k = 1; k <= 9; k += 2) v += std::sin(kTwoPi * k * note.freq * t) / std::pow(k, 1.3);
      s.samples[i] += env * v;
    }
  }
  LowPass soften;
  for (double& v : s.samples) v = soften.step(v, 1800, s.rate);
  finish(s, 0.7);
  return s;
}

Sound uncoverSound() {
  Sound s = blank(22050, 16, 3.03);
  Rng rng(2207);
  BandPass body(850, 0.9, s.rate), hiss(2600, 1.4, s.rate);
  LowPass wobble, soft1, soft2;
  const double slide = 0.95;  // the lid opens in about a second
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    const double t = double(i) / s.rate;
    const double n = noise(rng);
    // Friction comes in uneven grains as the wood drags.
    const double grain = 0.65 + 0.35 * std::tanh(6 * wobble.step(noise(rng), 18, s.rate));
    double env = 0;
    if (t < slide) env = std::min(1.0, t / 0.07);
    // A half cosine takes the friction from full at 0.45 s to zero at 0.95 s, just when the knock
    // starts.
    if (t > 0.45 && t < slide) env *= 0.5 + 0.5 * std::cos(kPi * (t - 0.45) / (slide - 0.45));
    // Two low-pass stages take the edge off: wood on wood, not sandpaper.
    const double rub = soft2.step(soft1.step(body.step(n) + 0.25 * hiss.step(n), 2400, s.rate), 2400, s.rate);
    double v = env * grain * rub;
    // A soft knock as the lid comes to rest.
    const double k = t - slide;
    // Before the knock, `k` is negative and the decays would grow enormously, to over a billion at
    // the start.
    if (k >= 0)
      v += 0.12 * std::exp(-k / 0.045) * std::sin(kTwoPi * 310 * k) + 0.07 * std::exp(-k / 0.022) * std::sin(kTwoPi * 780 * k) +
           0.03 * std::exp(-k / 0.01) * std::sin(kTwoPi * 1650 * k);
    s.samples[i] = v;
  }
  finish(s, 0.55);
  return s;
}

Sound victorySound() {
  Sound s = blank(22050, 8, 4.99);
  const double g4 = 392.0, c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
  addBrass(s, g4, 0.00, 0.11, 0.8);
  addBrass(s, c5, 0.13, 0.11, 0.8);
  addBrass(s, e5, 0.26, 0.11, 0.8);
  addBrass(s, g5, 0.39, 0.26, 0.9);
  addBrass(s, e5, 0.70, 0.11, 0.8);
  addBrass(s, g5, 0.83, 0.11, 0.8);
  for (double f : {c5, e5, g5, c6}) addBrass(s, f, 0.98, 1.5, 0.55);
  addBrass(s, c5 / 2, 0.98, 1.5, 0.45);
  // The reverb needs all notes in place, and precedes the fade so that its echoes fade too.
  addReverb(s, 0.35);
  // The tail fades out well before the end.
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    const double t = double(i) / s.rate;
    // Falls in a straight line from 3.4 s to 4.8 s (half at 4.1) and stays at zero after that.
    if (t > 3.4) s.samples[i] *= std::max(0.0, 1 - (t - 3.4) / 1.4);
  }
  finish(s, 0.85);
  return s;
}

void saveWav(const Sound& s, const QString& path) {
  const int bytesPerSample = s.bits / 8;
  QByteArray data;
  data.reserve(int(s.samples.size()) * bytesPerSample);
  for (double v : s.samples) {
    const double c = std::clamp(v, -1.0, 1.0);
    // 8-bit WAV samples are unsigned with silence at 128, so values run from 1 to 255; 16-bit
    // samples are signed.
    if (s.bits == 8)
      data.append(char(std::uint8_t(128 + std::lround(c * 127))));
    else
      put16(data, int(std::lround(c * 32767)));
  }
  QByteArray file;
  file.append("RIFF");
  // Counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // header, then the samples.
  put32(file, std::uint32_t(36 + data.size()));
  file.append("WAVEfmt ");
  put32(file, 16);
  put16(file, 1);  // PCM
  put16(file, 1);  // mono
  put32(file, std::uint32_t(s.rate));
  put32(file, std::uint32_t(s.rate * bytesPerSample));
  put16(file, bytesPerSample);
  put16(file, s.bits);
  file.append("data");
  put32(file, std::uint32_t(data.size()));
  file.append(data);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size()) {
    std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

}  // namespace assetmaker
