// The sprite engine of the play field: sprites in creation order (for moves
// and collisions) and in the draw list (ascending Z), the animation step,
// the collision test and drawing into a back surface. Standard C++ only.
#pragma once

#include <algorithm>
#include <climits>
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
class TImageSprite;

// The base sprite. Every change that alters what is drawn reports the old
// and the new area to the engine, which collects them as damage: a frame in
// which nothing changed need not be drawn again.
class TSprite {
 public:
  explicit TSprite(SpriteEngine& engine);
  virtual ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // The sprite hit by this sprite's collision test; setting stop ends the scan.
  virtual void DoCollision(TSprite& hit, bool& stop);
  virtual void DoDraw(BackSurface& surface, const Rect& clip);
  virtual void DoMove(int moveCount);
  // (trunc X, trunc Y) and width x height.
  virtual Rect GetBoundsRect() const;
  // The pair test: whether this sprite accepts a hit with other.
  virtual bool TestCollision(const TSprite& other) const;
  virtual const TImageSprite* AsImageSprite() const { return nullptr; }

  SpriteEngine& Engine() const { return engine_; }
  double X() const { return x_; }
  double Y() const { return y_; }
  int Z() const { return z_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Collidable() const { return collidable_; }

  void SetX(double x) { SetPosition(x, y_); }
  void SetY(double y) { SetPosition(x_, y); }
  void SetPosition(double x, double y);
  // Moves the sprite in the draw list at once.
  void SetZ(int z);
  void SetSize(int width, int height);
  void SetCollidable(bool on) { collidable_ = on; }

 protected:
  // The play-field area that drawing this sprite may touch.
  virtual Rect DrawnRect() const { return GetBoundsRect(); }
  // Runs a change of what is drawn, reporting the drawn area before and
  // after it as damage. Callers skip it when nothing visible changes.
  template <typename F>
  void Changing(F&& change);

 private:
  friend class SpriteEngine;
  SpriteEngine& engine_;
  double x_ = 0, y_ = 0;
  int z_ = 0;
  int width_ = 0, height_ = 0;
  bool collidable_ = true;
};

// A sprite that shows a pattern of an image-list item and animates through
// its patterns.
class TImageSprite : public TSprite {
 public:
  using TSprite::TSprite;

  void DoDraw(BackSurface& surface, const Rect& clip) override;
  // The animation step.
  void DoMove(int moveCount) override;
  bool TestCollision(const TSprite& other) const override;
  const TImageSprite* AsImageSprite() const override { return this; }

  const ImageItem* Image() const { return image_; }
  double AnimPos() const { return animPos_; }
  double AnimSpeed() const { return animSpeed_; }
  int AnimCount() const { return animCount_; }
  bool AnimLooped() const { return animLooped_; }
  bool PixelCheck() const { return pixelCheck_; }
  // The pattern drawn: the animation position's integer part, within the item.
  int PatternIndex() const;

  void SetImage(const ImageItem* image);
  void SetAnimPos(double pos);
  void SetAnimSpeed(double speed) { animSpeed_ = speed; }
  void SetAnimCount(int count) { animCount_ = count; }
  void SetAnimLooped(bool looped) { animLooped_ = looped; }
  void SetPixelCheck(bool on) { pixelCheck_ = on; }

  // The area the current pattern covers at the drawing position.
  Rect PatternRect() const;

 protected:
  // Only the pattern is ever drawn: the probe, without a picture, changes nothing on screen.
  Rect DrawnRect() const override { return PatternRect(); }

 private:
  const ImageItem* image_ = nullptr;
  double animPos_ = 0;
  double animSpeed_ = 0;
  int animCount_ = 0;
  bool animLooped_ = false;
  bool pixelCheck_ = false;
};

// The board background: one picture, not tiled, never in a collision.
// Its size is its picture's.
class TBackgroundSprite : public TSprite {
 public:
  explicit TBackgroundSprite(SpriteEngine& engine);
  void DoDraw(BackSurface& surface, const Rect& clip) override;
  const ImageItem* Image() const { return image_; }
  void SetImage(const ImageItem* image);

 private:
  const ImageItem* image_ = nullptr;
};

class SpriteEngine {
 public:
  SpriteEngine();
  ~SpriteEngine();
  SpriteEngine(const SpriteEngine&) = delete;
  SpriteEngine& operator=(const SpriteEngine&) = delete;

  // Makes a sprite of class T (constructed with the engine and args); it
  // joins both orders with Z 0.
  template <typename T, typename... Args>
  T& Make(Args&&... args) {
    auto sprite = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *sprite;
    Adopt(std::move(sprite));
    return ref;
  }

  // Runs every sprite's move handler, in creation order.
  void Move(int moveCount);
  // Draws, in draw-list order, every sprite whose bounds overlap the
  // surface, only inside clip; clip is first filled black.
  void Draw(BackSurface& surface, const Rect& clip);
  void Draw(BackSurface& surface) { Draw(surface, surface.Bounds()); }
  // The collision test of target; returns the number of hits.
  int Collision(TSprite& target);
  // Frees every sprite.
  void Clear();

  std::size_t Count() const { return sprites_.size(); }
  TSprite& At(std::size_t i) const { return *sprites_[i]; }  // creation order
  const std::vector<TSprite*>& DrawList() const { return drawList_; }

  // The union of the play-field areas whose picture changed since the last
  // TakeDamage(); empty when a frame would look exactly like the last.
  const Rect& Damage() const { return damage_; }
  Rect TakeDamage() { return std::exchange(damage_, Rect{}); }
  void AddDamage(const Rect& area) {
    if (!area.Empty()) damage_ = damage_.United(area);
  }

 private:
  friend class TSprite;
  void Adopt(std::unique_ptr<TSprite> sprite);
  void InsertIntoDrawList(TSprite& sprite);
  void RemoveFromDrawList(const TSprite& sprite);

  std::vector<std::unique_ptr<TSprite>> sprites_;
  std::vector<TSprite*> drawList_;
  Rect damage_;
  // Counts clears, so a loop over the sprites notices that they are gone.
  std::uint64_t generation_ = 0;
};

template <typename F>
void TSprite::Changing(F&& change) {
  const Rect before = DrawnRect();
  change();
  engine_.AddDamage(before);
  engine_.AddDamage(DrawnRect());
}

}  // namespace quadrilla
