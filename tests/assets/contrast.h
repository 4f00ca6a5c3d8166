// Measures from the pictures how well a figure stands out on the board: the
// WCAG 2.1 contrast ratio between a figure's layers and the board's two
// square colours, and how much of a figure the cross-out mark hides.
#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace contrast {

// Relative luminance of an sRGB colour (WCAG 2.1).
inline double Luminance(QRgb px) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(px)) + 0.7152 * linear(qGreen(px)) + 0.0722 * linear(qBlue(px));
}

// Contrast ratio of two luminances, 1 to 21, whichever is lighter.
inline double Ratio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The typical luminance of the board's light and dark squares: the median
// over each kind's squares, leaving out the bevel at their edges.
struct Squares {
  double light = 0;
  double dark = 0;
};

inline Squares SquareLuminances(const QImage& board) {
  const int side = board.width() / 8;
  const int inset = std::max(2, side / 15);
  std::vector<double> light, dark;
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      for (int y = row * side + inset; y < (row + 1) * side - inset; ++y)
        for (int x = col * side + inset; x < (col + 1) * side - inset; ++x)
          ((col + row) % 2 == 0 ? dark : light).push_back(Luminance(board.pixel(x, y)));
  return {Median(light), Median(dark)};
}

// How many 4-neighbour steps each opaque pixel lies from the transparent
// key (or the picture's edge); 0 for key pixels.
inline std::vector<int> DepthFromKey(const QImage& image, QRgb key) {
  const int w = image.width(), h = image.height();
  std::vector<int> depth(std::size_t(w) * h, -1);
  std::deque<int> queue;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = y * w + x;
      const bool keyed = (image.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      if (keyed) depth[i] = 0;
      if (keyed || edge) {
        if (!keyed) depth[i] = 1;
        queue.push_back(i);
      }
    }
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    const int x = i % w, y = i / w;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const int j = ny * w + nx;
      if (depth[j] >= 0) continue;
      depth[j] = depth[i] + 1;
      queue.push_back(j);
    }
  }
  return depth;
}

// A keyed figure seen as two layers: its outer ring (the pixels touching
// the background, `scale` pixels deep) and its inside (deeper than three
// times that). A figure's shape shows on a square when either layer stands
// out from it: the ring draws the outline itself; a ring that melts into
// the square leaves the inside to draw it.
struct Layers {
  double outer = 0;  // median luminance
  double inner = 0;
  int pixels = 0;    // opaque pixels
};

inline Layers FigureLayers(const QImage& figure, QRgb key, int scale) {
  const std::vector<int> depth = DepthFromKey(figure, key);
  std::vector<double> outer, inner;
  int pixels = 0;
  for (int y = 0; y < figure.height(); ++y)
    for (int x = 0; x < figure.width(); ++x) {
      const int d = depth[std::size_t(y) * figure.width() + x];
      if (d <= 0) continue;
      ++pixels;
      if (d <= scale) outer.push_back(Luminance(figure.pixel(x, y)));
      if (d > 3 * scale) inner.push_back(Luminance(figure.pixel(x, y)));
    }
  return {Median(outer), Median(inner), pixels};
}

// The contrast by which the figure's shape stands out on a square of
// luminance `square`: the better of its two layers.
inline double ShapeContrast(const Layers& layers, double square) {
  return std::max(Ratio(layers.outer, square), Ratio(layers.inner, square));
}

// The share of the figure's opaque pixels that the cross's opaque pixels
// cover, 0 to 1.
inline double HiddenShare(const QImage& figure, QRgb figureKey, const QImage& cross, QRgb crossKey) {
  int opaque = 0, hidden = 0;
  for (int y = 0; y < figure.height(); ++y)
    for (int x = 0; x < figure.width(); ++x) {
      if ((figure.pixel(x, y) & 0xFFFFFF) == (figureKey & 0xFFFFFF)) continue;
      ++opaque;
      hidden += (cross.pixel(x, y) & 0xFFFFFF) != (crossKey & 0xFFFFFF);
    }
  return opaque == 0 ? 0 : double(hidden) / opaque;
}

// Of the pixels where two figures differ (one opaque, the other not), the
// share still visible under the cross: what is left to tell them apart by.
inline double VisibleDifference(const QImage& a, const QImage& b, QRgb figureKey, const QImage& cross,
                                QRgb crossKey) {
  int differ = 0, visible = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const bool inA = (a.pixel(x, y) & 0xFFFFFF) != (figureKey & 0xFFFFFF);
      const bool inB = (b.pixel(x, y) & 0xFFFFFF) != (figureKey & 0xFFFFFF);
      if (inA == inB) continue;
      ++differ;
      visible += (cross.pixel(x, y) & 0xFFFFFF) == (crossKey & 0xFFFFFF);
    }
  return differ == 0 ? 0 : double(visible) / differ;
}

}  // namespace contrast
