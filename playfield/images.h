// The image list of the play field: the game's pictures, each cut into
// equal patterns and with a transparent colour that drawing leaves out.
// Standard C++ only, so the sprite engine can be tested without a display.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/closedset.h"
#include "game/types.h"

namespace quadrilla {

// A pixel is 0xffRRGGBB; only the RGB part counts for colour keys.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t kClBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kClRed = Rgb(255, 0, 0);
constexpr std::uint32_t kOpeningLidKey = Rgb(255, 24, 24);  // 1579263

constexpr bool SameRgb(std::uint32_t a, std::uint32_t b) {
  return ((a ^ b) & 0x00ffffffu) == 0;
}

// RGB pixels, rows top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = kClBlack)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }
  void Set(int x, int y, std::uint32_t c) { pixels[Index(x, y)] = c; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

// One item's patterns prepared for drawing at a whole-number scale: the
// scaled picture and, for every pattern row, its runs of opaque pixels,
// so that drawing is a memcpy per run and never tests a colour key.
struct ScaledImage {
  struct Run {
    std::int32_t offset;  // into pixels: first pixel of the run
    std::int32_t x;       // column within the pattern
    std::int32_t length;
  };
  int scale = 1;
  int patternWidth = 0;   // in device pixels
  int patternHeight = 0;
  std::vector<std::uint32_t> pixels;
  // rows[p * patternHeight + y] .. rows[... + 1] index the runs of row y of pattern p.
  std::vector<std::uint32_t> rows;
  std::vector<Run> runs;
};

// Where an item's pixels come from when they are first needed. Its size is
// known beforehand (from the file's header), so that sprites can be laid
// out before anything is decoded.
struct PictureSource {
  int width = 0;
  int height = 0;
  std::function<Bitmap()> load;
  // The same picture at twice the size (the "@2x" file); none when empty.
  std::function<Bitmap()> loadHires;
};

// An item of the image list. Width and height are those of one pattern;
// a pattern size of 0 means the whole picture's width or height.
class ImageItem {
 public:
  // Decodes nothing yet: the picture when it is first drawn at an odd scale
  // or tested for a collision, the "@2x" picture when first drawn at an even
  // scale (never for collisions). A decoded picture is let go once the
  // scale's copy or the mask is made, and decoded anew when needed again. A
  // picture that does not come out at the promised size stays transparent.
  ImageItem(PictureSource source, int patternWidth, int patternHeight, std::uint32_t transparentColor);
  ImageItem(const ImageItem&) = delete;
  ImageItem& operator=(const ImageItem&) = delete;

  int Width() const { return patternWidth_; }
  int Height() const { return patternHeight_; }
  int PatternCount() const { return patternCount_; }
  // The picture's pixels (decoded again when they had been let go).
  Bitmap Pixels() const;
  bool HasHires() const { return hasHires_; }

  // Whether pixel (x, y) of the pattern is not the transparent colour.
  // The pattern must exist and (x, y) lie inside it.
  bool Opaque(int pattern, int x, int y) const { return OpaqueRow(pattern, y)[x] != 0; }
  // Row y of the pattern, one byte a pixel: non-zero where it is opaque.
  const std::uint8_t* OpaqueRow(int pattern, int y) const;

  // The patterns prepared for drawing at this scale, kept until another
  // scale is asked for.
  const ScaledImage& AtScale(int scale) const;

 private:
  void SetLayout(int width, int height, int patternWidth, int patternHeight);
  // The picture, decoded if need be.
  const Bitmap& DecodedPicture() const;
  const Bitmap& DecodedHires() const;
  // Lets decoded pictures go that can be decoded again.
  void LetGo() const;

  PictureSource source_;
  int width_ = 0;         // the whole picture's
  int height_ = 0;
  int patternWidth_ = 0;
  int patternHeight_ = 0;
  int patternCount_ = 0;
  int patternsPerRow_ = 0;
  bool hasHires_ = false;
  std::uint32_t transparentColor_;
  mutable Bitmap picture_;
  mutable Bitmap hires_;
  mutable std::vector<std::uint8_t> opaque_;  // one byte a pixel of the picture, made when first asked
  mutable std::unique_ptr<ScaledImage> scaled_;
};

// The game's pictures, one item each.
enum class Picture {
  Board,       // the chess board, 360 x 360
  WhiteQueen,  // the player's queen
  Queen,       // the six black figures
  Pawn,
  King,
  Bishop,
  Knight,
  Rook,
  Lid,         // a closed lid
  OpeningLid,  // the lid shrinking away, 12 patterns, the last one empty
  Explosion,   // the queen exploding, 5 patterns of 48 x 32, the last one empty
  Cross,       // the red cross over a found figure
};

// Each picture's resource file (without ".png"; the "@2x" file beside it),
// its pattern layout and colour key, in the order of Picture.
struct PictureLayout {
  Picture picture;
  const char* file;
  int patternWidth;
  int patternHeight;
  std::uint32_t transparentColor;
};
inline constexpr auto kPictureLayouts = std::to_array<PictureLayout>({
    {Picture::Board, "Schachbrett", 0, 0, kClBlack},
    {Picture::WhiteQueen, "Dame_weiss", 0, 0, kClRed},
    {Picture::Queen, "Dame", 0, 0, kClRed},
    {Picture::Pawn, "Bauer", 0, 0, kClRed},
    {Picture::King, "Koenig", 0, 0, kClRed},
    {Picture::Bishop, "Laeufer", 0, 0, kClRed},
    {Picture::Knight, "Pferd", 0, 0, kClRed},
    {Picture::Rook, "Turm", 0, 0, kClRed},
    {Picture::Lid, "Deckel", 0, 0, kClBlack},
    {Picture::OpeningLid, "Deckelweg", 45, 45, kOpeningLidKey},
    {Picture::Explosion, "Explosion", 48, 32, kClBlack},
    {Picture::Cross, "Weg", 0, 0, kClBlack},
});
constexpr int kPictureCount = SizeInOrder(kPictureLayouts, &PictureLayout::picture);

constexpr const PictureLayout& LayoutOf(Picture picture) {
  return kPictureLayouts[static_cast<std::size_t>(picture)];
}

// The picture of a figure of this kind.
constexpr Picture PictureOfFigure(Kind kind) {
  switch (kind) {
    case Kind::Pawn: return Picture::Pawn;
    case Kind::Queen: return Picture::Queen;
    case Kind::Knight: return Picture::Knight;
    case Kind::Bishop: return Picture::Bishop;
    case Kind::Rook: return Picture::Rook;
    case Kind::King: return Picture::King;
  }
  return Picture::Pawn;
}

// Every picture of the game as an item, indexed by Picture.
class ImageList {
 public:
  // The pictures decoded when first used, from sources in the order of
  // Picture, each laid out as kPictureLayouts says.
  explicit ImageList(std::array<PictureSource, kPictureCount> sources);

  const ImageItem& operator[](Picture picture) const { return *items_[static_cast<std::size_t>(picture)]; }

 private:
  std::array<std::unique_ptr<ImageItem>, kPictureCount> items_;
};

}  // namespace quadrilla
