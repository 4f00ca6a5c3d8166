// Pixel helpers of the asset maker: coverage masks, deterministic noise and
// the colour-key rule (every pixel of a keyed sprite is either exactly the key
// or an opaque colour of the figure, never a mix of the two).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace assetmaker {

// Coverage of a shape per pixel, 0 (outside) to 1 (inside).
struct Mask {
  int w = 0;
  int h = 0;
  std::vector<float> a;

  Mask() = default;
  Mask(int width, int height) : w(width), h(height), a(std::size_t(width) * height, 0.0f) {}
  float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : a[std::size_t(y) * w + x];
  }
  float& ref(int x, int y) { return a[std::size_t(y) * w + x]; }
};

// Floating-point colour used while shading; converted once at the end.
struct Rgb {
  float r = 0, g = 0, b = 0;
};
Rgb rgb(int r, int g, int b);
Rgb mix(Rgb a, Rgb b, float t);  // a at t = 0, b at t = 1
Rgb operator*(Rgb c, float k);
Rgb operator+(Rgb a, Rgb b);
QRgb toQRgb(Rgb c);

// Fixed-seed generator (SplitMix64): the same sequence on every run and machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t state_;
};

// Smooth value noise in [0, 1] and its fractal sum, defined on the plane so that
// a picture drawn at twice the size shows the same pattern, only finer.
double valueNoise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

// Renders a path as a coverage mask of w x h pixels, by drawing it 8 times
// larger without antialiasing and averaging: exact and repeatable.
Mask pathMask(const QPainterPath& path, int w, int h);

// The filled outline of a glyph path: the path plus every hole that does not
// reach the picture's edge (a chess glyph drawn as strokes becomes its silhouette).
Mask silhouetteMask(const QPainterPath& path, int w, int h);

// Coverage by sampling an inside test on a 4 x 4 grid per pixel.
Mask sampledMask(int w, int h, const std::function<bool(double x, double y)>& inside);

Mask maxMask(const Mask& a, const Mask& b);

// The mask grown by `radius` pixels: each pixel takes the largest coverage
// within that distance.
Mask dilatedMask(const Mask& m, double radius);

// The colour-key rule. `shade` gives the figure's colour at a pixel; where the
// coverage is below one half the pixel becomes the key, elsewhere the figure's
// colour blended towards `outline` by the missing coverage. A result that
// happens to equal the key is nudged off it.
QImage keyedImage(const Mask& coverage, QRgb key, Rgb outline,
                  const std::function<Rgb(int x, int y)>& shade);

// Makes sure no pixel equals `key` (for pictures that must have no transparent pixel).
void avoidKey(QImage& image, QRgb key);

// A glyph of the DejaVu font as a path, fitted into the box (x, y, w, h) of a
// picture, centred horizontally and standing on the box's bottom edge.
QPainterPath glyphPath(char32_t code, const QRectF& box);

// Text as a path, its baseline starting at (x, y).
QPainterPath textPath(const QString& text, const QFont& font, double x, double y);

// DejaVu Sans or Serif from Debian's fonts-dejavu-core, loaded from the font
// files themselves so that the pictures never depend on font substitution.
QFont dejavu(bool serif, bool bold, double pixelSize);

// Saves as 24-bit PNG (no alpha) or 32-bit PNG (with alpha); aborts on failure.
void savePng(const QImage& image, const QString& path, bool alpha);

}  // namespace assetmaker
