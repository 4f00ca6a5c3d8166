// The one rule for the "@2x" pictures, the play field's and the window's
// alike. Beside a picture file "x.png" may lie "x@2x.png", the same picture
// drawn at twice the size. A picture is drawn at a whole scale (device
// pixels per picture pixel) with its pixels repeated whole, so that it stays
// sharp: an even scale from the "@2x" picture, each of its pixels
// scale / 2 times, an odd scale from the picture itself. The "@2x" picture
// counts only when it is exactly twice the size: else its pixels would not
// line up with the picture's.
#pragma once

#include <algorithm>
#include <cmath>

namespace quadrilla {

constexpr int kHiresFactor = 2;

constexpr bool DrawnFromHires(int scale) { return scale % kHiresFactor == 0; }

// How many times each pixel of the picture drawn from is repeated.
constexpr int PixelRepeat(int scale) { return DrawnFromHires(scale) ? scale / kHiresFactor : scale; }

// The whole scale for showing a picture at `factor` device pixels per
// picture pixel: the factor rounded up, so that a fractional screen scale
// is reached by smoothing a finer picture down, never by enlarging.
inline int DrawingScale(double factor) { return std::max(1, static_cast<int>(std::ceil(factor - 0.01))); }

}  // namespace quadrilla
