/*
 * Turns vector paths and inside tests into per-pixel coverage masks, joins a mask with a shading
 * function into a colour-keyed image, and supplies the noise, fonts and PNG output used around
 * that. A path is drawn enlarged as a field of 0/1 bits and then averaged down to coverage; the
 * silhouette variant fills enclosed holes between those two steps, while the bits are still sharp.
 * Apart from the fonts, which are loaded once per process, no state is kept between calls, so
 * equal arguments give equal masks and noise. A font or output file that fails ends the program
 * with exit code 1.
 */
#include "raster.h"

#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetmaker {

namespace {

// Coverage therefore comes in steps of 1/64, and a 45 x 45 mask needs a 360 x 360 working image.
constexpr int kSuper = 8;  // supersampling of path masks per axis

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Renders the path 8 times larger without antialiasing; true where it is filled.
std::vector<std::uint8_t> hiresBits(const QPainterPath& path, int w, int h) {
  QImage big(w * kSuper, h * kSuper, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before painting.
  big.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(kSuper, kSuper);
    p.fillPath(path, Qt::white);
  }
  std::vector<std::uint8_t> bits(std::size_t(big.width()) * big.height());
  for (int y = 0; y < big.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
    // Stored as exactly 0 or 1, because downsample adds the values up as a count.
    for (int x = 0; x < big.width(); ++x) bits[std::size_t(y) * big.width() + x] = qAlpha(line[x]) > 127;
  }
  return bits;
}

Mask downsample(const std::vector<std::uint8_t>& bits, int w, int h) {
  Mask m(w, h);
  const int bw = w * kSuper;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With 48 of the 64 subpixels filled, the coverage is 48 / 64 = 0.75.
      int n = 0;
      for (int sy = 0; sy < kSuper; ++sy)
        for (int sx = 0; sx < kSuper; ++sx) n += bits[std::size_t(y * kSuper + sy) * bw + x * kSuper + sx];
      m.ref(x, y) = float(n) / float(kSuper * kSuper);
    }
  return m;
}

// Scrambles a lattice point and seed into 32 bits. Everything is unsigned, so negative coordinates
// and overflow wrap in a defined way and the result is the same everywhere.
std::uint32_t hash2(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

}  // namespace

Rgb rgb(int r, int g, int b) { return Rgb{float(r), float(g), float(b)}; }
Rgb mix(Rgb a, Rgb b, float t) { return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb operator*(Rgb c, float k) { return Rgb{c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return Rgb{a.r + b.r, a.g + b.g, a.b + b.b}; }
QRgb toQRgb(Rgb c) {
  // Clamping comes before rounding, so overshoot from shading saturates (260 becomes 255, -3
  // becomes 0) instead of spilling into a neighbouring channel.
  auto q = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  return qRgb(q(c.r), q(c.g), q(c.b));
}

std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53; the largest
// result is just below 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double valueNoise(double x, double y, std::uint32_t seed) {
  // Floor rather than truncation keeps cells even across zero: x = -0.3 lies in cell -1 at
  // fraction 0.7.
  const double fx = std::floor(x), fy = std::floor(y);
  const auto ix = std::int32_t(fx), iy = std::int32_t(fy);
  double tx = x - fx, ty = y - fy;
  // Easing the fraction makes the slope zero at cell borders, which hides the lattice; 0.25
  // becomes 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto v = [&](int dx, int dy) { return double(hash2(ix + dx, iy + dy, seed) & 0xFFFFFF) / double(0xFFFFFF); };
  const double top = v(0, 0) + (v(1, 0) - v(0, 0)) * tx;
  const double bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
  // Dividing by the summed amplitudes keeps the result in [0, 1]: three octaves weigh 1 + 0.5 +
  // 0.25 = 1.75. At least one octave is required, or this would be 0 / 0.
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x, y, seed + std::uint32_t(o) * 101u);
    norm += amp;
    amp *= 0.5;
    // A factor slightly off 2 keeps the lattice lines of successive octaves from coinciding.
    x *= 2.03;
    y *= 2.03;
  }
  return sum / norm;
}

Mask pathMask(const QPainterPath& path, int w, int h) { return downsample(hiresBits(path, w, h), w, h); }

Mask silhouetteMask(const QPainterPath& path, int w, int h) {
  std::vector<std::uint8_t> bits = hiresBits(path, w, h);
  const int bw = w * kSuper, bh = h * kSuper;
  // Flood the empty area from the border; whatever it cannot reach is inside.
  std::vector<std::uint8_t> outside(bits.size(), 0);
  // An explicit stack, since recursion over so many subpixels could exhaust the call stack.
  std::vector<int> stack;
  auto push = [&](int x, int y) {
    const std::size_t i = std::size_t(y) * bw + x;
    if (!bits[i] && !outside[i]) {
      // Marked when pushed, not when popped, so a subpixel enters the stack at most once.
      outside[i] = 1;
      stack.push_back(int(i));
    }
  };
  // Starting from the whole border reaches background that the shape cuts into separate areas.
  // Corners are offered twice, which push ignores.
  for (int x = 0; x < bw; ++x) push(x, 0), push(x, bh - 1);
  for (int y = 0; y < bh; ++y) push(0, y), push(bw - 1, y);
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    const int x = i % bw, y = i / bw;
    // Only the four direct neighbours are visited, so the flood cannot slip diagonally through a
    // thin slanting stroke.
    if (x > 0) push(x - 1, y);
    if (x < bw - 1) push(x + 1, y);
    if (y > 0) push(x, y - 1);
    if (y < bh - 1) push(x, y + 1);
  }
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = !outside[i];
  return downsample(bits, w, h);
}

Mask sampledMask(int w, int h, const std::function<bool(double, double)>& inside) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int n = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) n += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0);
      m.ref(x, y) = float(n) / 16.0f;
    }
  return m;
}

// Both masks must have the same size; the loop runs over the size of `a` and indexes `b` alike.
Mask maxMask(const Mask& a, const Mask& b) {
  Mask m(a.w, a.h);
  for (std::size_t i = 0; i < m.a.size(); ++i) m.a[i] = std::max(a.a[i], b.a[i]);
  return m;
}

Mask dilatedMask(const Mask& m, double radius) {
  Mask out(m.w, m.h);
  // The square is rounded up, and the exact radius then selects within it: for 1.5, offset (1, 1)
  // counts (2 <= 2.25) but (2, 0) does not. Neighbours beyond the picture read as 0.
  const int r = int(std::ceil(radius));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (dx * dx + dy * dy <= radius * radius) best = std::max(best, m.at(x + dx, y + dy));
      out.ref(x, y) = best;
    }
  return out;
}

QImage keyedImage(const Mask& coverage, QRgb key, Rgb outline, const std::function<Rgb(int, int)>& shade) {
  QImage img(coverage.w, coverage.h, QImage::Format_RGB32);
  for (int y = 0; y < coverage.h; ++y)
    for (int x = 0; x < coverage.w; ++x) {
      const float c = clamp01(coverage.at(x, y));
      QRgb px = key;
      // `shade` is called only for pixels that pass this test. At coverage 0.75 the pixel is three
      // quarters shade and one quarter outline.
      if (c >= 0.5f) {
        // Edge pixels lean towards the outline colour, never towards the key.
        px = toQRgb(mix(outline, shade(x, y), c));
        // Flipping the lowest red bit is invisible but leaves the key: (255, 0, 0) becomes (254,
        // 0, 0). Alpha is left out of the comparison.
        if ((px & 0xFFFFFF) == (key & 0xFFFFFF)) px = qRgb(qRed(px) ^ 1, qGreen(px), qBlue(px));
      }
      img.setPixel(x, y, px | 0xFF000000u);
    }
  return img;
}

void avoidKey(QImage& image, QRgb key) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb px = image.pixel(x, y);
      if ((px & 0xFFFFFF) == (key & 0xFFFFFF)) image.setPixel(x, y, qRgb(qRed(px) ^ 1, qGreen(px) ^ 1, qBlue(px)));
    }
}

QFont dejavu(bool serif, bool bold, double pixelSize) {
  // The static initialiser runs on the first call only. QFontDatabase needs a QGuiApplication, so
  // one must exist by then.
  static const bool loaded = [] {
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}) {
      const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(file);
      if (QFontDatabase::addApplicationFont(path) < 0) {
        std::fprintf(stderr, "make_assets: cannot load %s (install fonts-dejavu-core)\n", qPrintable(path));
        std::exit(1);
      }
    }
    return true;
  }();
  (void)loaded;
  QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
  f.setBold(bold);
  // Qt wants a positive whole pixel size, so small requests end at 1.
  f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

QPainterPath textPath(const QString& text, const QFont& font, double x, double y) {
  QPainterPath p;
  p.addText(x, y, font, text);
  return p;
}

QPainterPath glyphPath(char32_t code, const QRectF& box) {
  QPainterPath p;
  p.addText(0, 0, dejavu(false, false, 200), QString::fromUcs4(&code, 1));
  const QRectF br = p.boundingRect();
  // The smaller ratio keeps the proportions and fits both sides: a 100 x 160 outline in a 40 x 40
  // box gets 0.25 and becomes 25 x 40. The glyph must have a visible outline, as its bounds are
  // the divisors.
  const double k = std::min(box.width() / br.width(), box.height() / br.height());
  QTransform t;
  // Points pass through these steps last to first: bottom centre to the origin, scaling, then the
  // move into the box.
  t.translate(box.center().x(), box.bottom());
  t.scale(k, k);
  t.translate(-br.center().x(), -br.bottom());
  return t.map(p);
}

void savePng(const QImage& image, const QString& path, bool alpha) {
  const QImage out = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
  if (!out.save(path, "PNG")) {
    std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

}  // namespace assetmaker
