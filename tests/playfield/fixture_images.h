// Small pictures for the play-field tests and benchmarks, made in code so
// that the engine never depends on the art. Every item has the size,
// pattern layout and colour key of the real one. Their colours all have an
// even blue value; the "@2x" pictures set the lowest blue bit, so a test
// can tell which of the two was drawn.
#pragma once

#include <memory>

#include "playfield/images.h"

namespace quadrilla::testing {

constexpr std::uint32_t kDarkSquare = Rgb(20, 90, 40);
constexpr std::uint32_t kLightSquare = Rgb(230, 220, 180);
constexpr std::uint32_t kLidColour = Rgb(150, 100, 50);
constexpr std::uint32_t kQueenColour = Rgb(250, 250, 250);
constexpr std::uint32_t kFigureColour = Rgb(10, 10, 10);
constexpr std::uint32_t kFireColour = Rgb(255, 160, 0);
constexpr std::uint32_t kCrossColour = Rgb(200, 0, 0);
// The queen and the figures are opaque only in this part of their square.
constexpr int kShapeLeft = 12, kShapeTop = 6, kShapeRight = 33, kShapeBottom = 40;

inline void FillRect(Bitmap& p, int x, int y, int w, int h, std::uint32_t c) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) p.Set(col, row, c);
}

inline std::uint32_t BoardColour(int x, int y) {
  return (x / 45 + y / 45) % 2 == 0 ? kDarkSquare : kLightSquare;
}

inline Bitmap Hires(const Bitmap& p, std::uint32_t key) {
  Bitmap big(p.width * 2, p.height * 2);
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x) {
      const std::uint32_t c = p.At(x / 2, y / 2);
      big.Set(x, y, SameRgb(c, key) ? c : (c | 1u));
    }
  return big;
}

inline Bitmap FigureBitmap(std::uint32_t colour) {
  Bitmap p(45, 45, kClRed);
  FillRect(p, kShapeLeft, kShapeTop, kShapeRight - kShapeLeft, kShapeBottom - kShapeTop, colour);
  return p;
}

// The lid shrinking: pattern k is a centred square 45 - 4k wide; pattern 11
// is empty but for one stray pixel in the middle.
inline Bitmap LidStrip() {
  Bitmap p(540, 45, kOpeningLidKey);
  for (int k = 0; k < 11; ++k) {
    const int size = 45 - 4 * k, inset = (45 - size) / 2;
    FillRect(p, k * 45 + inset, inset, size, size, kLidColour);
  }
  p.Set(11 * 45 + 22, 22, kLidColour);
  return p;
}

// The explosion: pattern 0 is opaque only within the queen's own 45
// columns; pattern 1 reaches into the next square with a single pixel at
// column 46, row 10; patterns 2 and 3 are smoke; pattern 4 is empty.
constexpr int kFireReachX = 46, kFireReachY = 10;
inline Bitmap ExplosionStrip() {
  Bitmap p(240, 32, kClBlack);
  FillRect(p, 0, 0, 45, 32, kFireColour);
  FillRect(p, 48 + 10, 5, 20, 20, kFireColour);
  p.Set(48 + kFireReachX, kFireReachY, kFireColour);
  FillRect(p, 96 + 15, 10, 10, 10, Rgb(90, 90, 90));
  FillRect(p, 144 + 20, 12, 4, 4, Rgb(90, 90, 90));
  return p;
}

inline Bitmap CrossBitmap() {
  Bitmap p(45, 45, kClBlack);
  for (int i = 0; i < 45; ++i) {
    p.Set(i, i, kCrossColour);
    p.Set(44 - i, i, kCrossColour);
  }
  return p;
}

inline Bitmap BoardBitmap() {
  Bitmap p(360, 360);
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 360; ++x) p.Set(x, y, BoardColour(x, y));
  return p;
}

inline Bitmap FixtureBitmap(Picture picture) {
  switch (picture) {
    case Picture::Board: return BoardBitmap();
    case Picture::WhiteQueen: return FigureBitmap(kQueenColour);
    case Picture::Lid: return Bitmap(45, 45, kLidColour);
    case Picture::OpeningLid: return LidStrip();
    case Picture::Explosion: return ExplosionStrip();
    case Picture::Cross: return CrossBitmap();
    default: return FigureBitmap(kFigureColour);  // the six black figures
  }
}

// A source of these pixels, made beforehand so that decoding them is a
// copy; withHires adds the "@2x" picture.
inline PictureSource SourceOf(const Bitmap& picture, std::uint32_t key, bool withHires = true) {
  PictureSource source{picture.width, picture.height, [picture] { return picture; }, {}};
  if (withHires) source.loadHires = [hires = Hires(picture, key)] { return hires; };
  return source;
}

// The game's pictures; withHires adds the "@2x" ones.
inline std::shared_ptr<ImageList> MakeFixtureImages(bool withHires = true) {
  std::array<PictureSource, kPictureCount> sources;
  for (const PictureLayout& layout : kPictureLayouts)
    sources[static_cast<std::size_t>(layout.picture)] =
        SourceOf(FixtureBitmap(layout.picture), layout.transparentColor, withHires);
  return std::make_shared<ImageList>(std::move(sources));
}

// Sixteen figures of every kind spread over the board.
inline Board SampleBoard() {
  Board board;
  board.Fill(kNoFigure);
  const Figure kinds[] = {Kind::Pawn, Kind::Bishop, Kind::Knight, Kind::Rook, Kind::Queen, Kind::King};
  for (int i = 0; i < 16; ++i) board(1 + (i * 3) % 8, 1 + (i * 5) % 7) = kinds[i % 6];
  return board;
}

}  // namespace quadrilla::testing
