// The sprite engine of the play field: sprites that show a picture still
// or play it once, in a draw list of ascending Z; the pixel-exact collision
// test of two sprites; and drawing into a back surface with only what
// changed drawn again. Standard C++ only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "playfield/images.h"

namespace quadrilla {

// A rectangle of play-field pixels; right and bottom are exclusive.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // They share at least one pixel.
  bool Overlaps(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  Rect Intersected(const Rect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
  Rect United(const Rect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  bool operator==(const Rect&) const = default;
};

// The surface the sprites are drawn on: width x height play-field pixels,
// each shown as scale x scale device pixels (2 on a HiDPI screen).
class BackSurface {
 public:
  BackSurface() = default;
  BackSurface(int width, int height, int scale = 1) { Resize(width, height, scale); }
  // New size or scale; the surface becomes black.
  void Resize(int width, int height, int scale = 1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Scale() const { return scale_; }
  int PixelWidth() const { return width_ * scale_; }
  int PixelHeight() const { return height_ * scale_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }

  // Device pixel (px, py).
  std::uint32_t Pixel(int px, int py) const {
    return pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(PixelWidth()) + static_cast<std::size_t>(px)];
  }
  // The top-left device pixel of play-field pixel (x, y).
  std::uint32_t FieldPixel(int x, int y) const { return Pixel(x * scale_, y * scale_); }

  void Fill(const Rect& area, std::uint32_t colour);
  // Draws the pattern with its top-left corner at play-field pixel (x, y),
  // leaving out transparent pixels, only inside clip (and the surface).
  void DrawPattern(const ImageItem& item, int pattern, int x, int y, const Rect& clip);

 private:
  int width_ = 0, height_ = 0, scale_ = 1;
  std::vector<std::uint32_t> pixels_;
};

class SpriteEngine;

// A picture on the play field: a pattern of an image-list item at a
// position, standing still or running once through the item's patterns.
// Every change that alters what is drawn reports the old and the new area
// to the engine, which collects them as damage: a frame in which nothing
// changed need not be drawn again.
class Sprite {
 public:
  Sprite(SpriteEngine& engine, int z) : engine_(engine), z_(z) {}
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // Shows the item's first pattern, standing still.
  void Show(const ImageItem& image);
  // Shows the item's first pattern and runs once through all of them, by
  // `speed` patterns per move count, stopping on the last.
  void PlayOnce(const ImageItem& image, double speed);
  // Shows the item's last pattern, standing still: an animation already run.
  void ShowEnd(const ImageItem& image);
  // The animation step with move count n: the position advances by
  // n x speed; once past the last pattern the sprite stops on it (its
  // speed becomes 0).
  void Animate(int moveCount);
  // Draws the current pattern at the position, only inside clip.
  void Draw(BackSurface& surface, const Rect& clip) const;
  // The area the current pattern covers; empty without a picture.
  Rect Bounds() const;
  // The pattern drawn: the animation position's integer part.
  int PatternIndex() const { return static_cast<int>(animPos_); }

  int X() const { return x_; }
  int Y() const { return y_; }
  int Z() const { return z_; }
  const ImageItem* Image() const { return image_; }
  double AnimPos() const { return animPos_; }
  double AnimSpeed() const { return animSpeed_; }
  // Whether the animation step still moves it.
  bool Animating() const { return animSpeed_ != 0; }

  void SetPosition(int x, int y);

 private:
  // Runs a change of what is drawn, reporting the drawn area before and
  // after it as damage. Callers skip it when nothing visible changes.
  template <typename F>
  void Changing(F&& change);

  SpriteEngine& engine_;
  int x_ = 0, y_ = 0;
  int z_;
  const ImageItem* image_ = nullptr;
  double animPos_ = 0;
  double animSpeed_ = 0;
};

// Whether a and b collide: an opaque pixel of each one's current pattern
// lies on the same field pixel.
bool Collide(const Sprite& a, const Sprite& b);

class SpriteEngine {
 public:
  SpriteEngine();
  ~SpriteEngine();
  SpriteEngine(const SpriteEngine&) = delete;
  SpriteEngine& operator=(const SpriteEngine&) = delete;

  // Makes a sprite without a picture yet; it joins the draw list before the
  // first sprite of equal or greater Z, so of equal Z the later one is
  // drawn beneath.
  Sprite& Make(int z);

  // The animation step of every sprite.
  void Animate(int moveCount);
  // Whether any sprite is still Animating(): else a step changes nothing.
  bool Animating() const;
  // Draws, in draw-list order, every sprite whose bounds overlap the
  // surface, only inside clip; clip is first filled black.
  void Draw(BackSurface& surface, const Rect& clip) const;
  // Frees every sprite.
  void Clear();

  // Ascending Z.
  const std::vector<Sprite*>& DrawList() const { return drawList_; }

  // The union of the play-field areas whose picture changed since the last
  // TakeDamage(); empty when a frame would look exactly like the last.
  const Rect& Damage() const { return damage_; }
  Rect TakeDamage() { return std::exchange(damage_, Rect{}); }
  void AddDamage(const Rect& area) {
    if (!area.Empty()) damage_ = damage_.United(area);
  }

 private:
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::vector<Sprite*> drawList_;
  Rect damage_;
};

template <typename F>
void Sprite::Changing(F&& change) {
  const Rect before = Bounds();
  change();
  engine_.AddDamage(before);
  engine_.AddDamage(Bounds());
}

}  // namespace quadrilla
