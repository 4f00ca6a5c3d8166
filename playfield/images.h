// The image list of the play field: named pictures cut into equal patterns,
// each with a transparent colour that drawing leaves out. Standard C++ only,
// so the sprite engine can be tested without a display.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quadrilla {

// A pixel is 0xffRRGGBB; only the RGB part counts for colour keys.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t kClBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kClRed = Rgb(255, 0, 0);
constexpr std::uint32_t kDeckelwegKey = Rgb(255, 24, 24);  // 1579263

constexpr bool SameRgb(std::uint32_t a, std::uint32_t b) {
  return ((a ^ b) & 0x00ffffffu) == 0;
}

// An RGB picture, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Picture() = default;
  Picture(int w, int h, std::uint32_t fill = kClBlack)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }
  void Set(int x, int y, std::uint32_t c) { pixels[Index(x, y)] = c; }
  void FillRect(int x, int y, int w, int h, std::uint32_t c);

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

// An item of the image list. Width and height are those of one pattern;
// a pattern size of 0 means the whole picture's width or height.
class ImageItem {
 public:
  // hires, when given, is the same picture drawn at twice the size (the
  // "@2x" file); it is used for drawing at even scales, never for collisions.
  ImageItem(std::string name, Picture picture, int patternWidth, int patternHeight,
            std::uint32_t transparentColor, Picture hires = {});
  ImageItem(const ImageItem&) = delete;
  ImageItem& operator=(const ImageItem&) = delete;

  const std::string& Name() const { return name_; }
  int Width() const { return patternWidth_; }
  int Height() const { return patternHeight_; }
  int PatternCount() const { return patternCount_; }
  std::uint32_t TransparentColor() const { return transparentColor_; }
  const Picture& Pixels() const { return picture_; }
  bool HasHires() const { return !hires_.Empty(); }

  // Whether pixel (x, y) of the pattern is not the transparent colour.
  // The pattern must exist and (x, y) lie inside it.
  bool Opaque(int pattern, int x, int y) const { return OpaqueRow(pattern, y)[x] != 0; }
  // Row y of the pattern, one byte a pixel: non-zero where it is opaque.
  const std::uint8_t* OpaqueRow(int pattern, int y) const;

  // The patterns prepared for drawing at this scale (made once, then kept).
  const ScaledImage& AtScale(int scale) const;

 private:
  std::string name_;
  Picture picture_;
  Picture hires_;
  int patternWidth_ = 0;
  int patternHeight_ = 0;
  int patternCount_ = 0;
  int patternsPerRow_ = 0;
  std::uint32_t transparentColor_;
  std::vector<std::uint8_t> opaque_;  // one byte a pixel of picture_
  mutable std::map<int, std::unique_ptr<ScaledImage>> scaled_;
};

// The list of items, found by name without regard to letter case.
class ImageList {
 public:
  const ImageItem& Add(std::unique_ptr<ImageItem> item);
  // Throws std::runtime_error("Image '<name>' not found").
  const ImageItem& Find(std::string_view name) const;
  const ImageItem* FindOrNull(std::string_view name) const;
  std::size_t Count() const { return items_.size(); }

 private:
  std::vector<std::unique_ptr<ImageItem>> items_;
};

// The thirteen items of the game, their pattern layout and colour keys.
struct ImageLayout {
  const char* name;
  int patternWidth;
  int patternHeight;
  std::uint32_t transparentColor;
  bool hasPicture;  // "leer" is an item without a picture
};
inline constexpr std::array<ImageLayout, 13> kImageLayouts = {{
    {"Schachbrett", 0, 0, kClBlack, true},
    {"Dame_weiss", 0, 0, kClRed, true},
    {"Dame", 0, 0, kClRed, true},
    {"Bauer", 0, 0, kClRed, true},
    {"Koenig", 0, 0, kClRed, true},
    {"Laeufer", 0, 0, kClRed, true},
    {"Pferd", 0, 0, kClRed, true},
    {"Turm", 0, 0, kClRed, true},
    {"Deckel", 0, 0, kClBlack, true},
    {"Deckelweg", 45, 45, kDeckelwegKey, true},
    {"leer", 0, 0, kClBlack, false},
    {"Explosion", 48, 32, kClBlack, true},
    {"Weg", 0, 0, kClBlack, true},
}};

bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace quadrilla
