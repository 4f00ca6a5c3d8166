/*
 * Sprites change their picture, pattern or position, and each visible change adds the area covered
 * before and after to one damage rectangle in the engine. A caller takes that rectangle and passes
 * it as clip to the engine's Draw, which blackens it and paints the sprites over it in ascending
 * Z. Positions, bounds and clips are in play-field pixels; only the back surface multiplies by its
 * scale.
 */
#include "playfield/sprite.h"

#include <cstring>

namespace quadrilla {

// ---- BackSurface ---------------------------------------------------------

void BackSurface::Resize(int width, int height, int scale) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  scale_ = std::max(scale, 1);
  // A new buffer, not the old one refilled: a surface left smaller (full
  // screen left, a pause) gives the memory back.
  pixels_ = std::vector<std::uint32_t>(static_cast<std::size_t>(PixelWidth()) * static_cast<std::size_t>(PixelHeight()),
                                       kClBlack);
}

void BackSurface::Fill(const Rect& area, std::uint32_t colour) {
  const Rect r = area.Intersected(Bounds());
  if (r.Empty()) return;
  const int stride = PixelWidth();
  for (int py = r.top * scale_; py < r.bottom * scale_; ++py) {
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(stride);
    std::fill(row + r.left * scale_, row + r.right * scale_, colour);
  }
}

// Opaque pixels are stored as runs: rows[row] to rows[row + 1] bounds the runs of one picture row,
// and each run is cut to the clip and copied whole. At scale 2 with x = 32, a run at 4 of length
// 10 covers device columns 68 to 77; a clip starting at field pixel 35 moves `from` to 70 and
// skips two source pixels.
void BackSurface::DrawPattern(const ImageItem& item, int pattern, int x, int y, const Rect& clip) {
  if (pattern < 0 || pattern >= item.PatternCount()) return;
  const Rect area = clip.Intersected(Bounds()).Intersected({x, y, x + item.Width(), y + item.Height()});
  if (area.Empty()) return;
  const ScaledImage& image = item.AtScale(scale_);
  const int stride = PixelWidth();
  const int originX = x * scale_;
  const int originY = y * scale_;
  const int clipLeft = area.left * scale_;
  const int clipRight = area.right * scale_;
  // The patterns lie one below the other, so pattern n starts n pattern heights down, in device
  // pixels.
  const std::size_t firstRow = static_cast<std::size_t>(pattern) * static_cast<std::size_t>(image.patternHeight);
  for (int py = area.top * scale_; py < area.bottom * scale_; ++py) {
    const std::size_t row = firstRow + static_cast<std::size_t>(py - originY);
    std::uint32_t* dest = pixels_.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(stride);
    for (std::uint32_t r = image.rows[row]; r < image.rows[row + 1]; ++r) {
      const ScaledImage::Run& run = image.runs[r];
      const int from = std::max(originX + run.x, clipLeft);
      const int to = std::min(originX + run.x + run.length, clipRight);
      if (from >= to) continue;
      std::memcpy(dest + from, image.pixels.data() + run.offset + (from - originX - run.x),
                  static_cast<std::size_t>(to - from) * sizeof(std::uint32_t));
    }
  }
}

// ---- Sprite --------------------------------------------------------------

Rect Sprite::Bounds() const {
  if (!image_ || image_->PatternCount() == 0) return {};
  return {x_, y_, x_ + image_->Width(), y_ + image_->Height()};
}

void Sprite::SetPosition(int x, int y) {
  if (x == x_ && y == y_) return;
  Changing([&] {
    x_ = x;
    y_ = y;
  });
}

void Sprite::Show(const ImageItem& image) {
  // Nothing visible changes here, so no damage is reported, but an animation still within its
  // first pattern must be stopped.
  if (&image == image_ && PatternIndex() == 0) {
    animPos_ = 0;
    animSpeed_ = 0;
    return;
  }
  Changing([&] {
    image_ = &image;
    animPos_ = 0;
    animSpeed_ = 0;
  });
}

void Sprite::PlayOnce(const ImageItem& image, double speed) {
  Show(image);
  // Set after Show, which zeroes the speed. An item without patterns gets none, since Animate
  // would put its position at -1.
  if (image.PatternCount() > 0) animSpeed_ = speed;
}

void Sprite::ShowEnd(const ImageItem& image) {
  Show(image);
  if (image.PatternCount() > 1) Changing([&] { animPos_ = image.PatternCount() - 1; });
}

void Sprite::Draw(BackSurface& surface, const Rect& clip) const {
  if (!image_) return;
  surface.DrawPattern(*image_, PatternIndex(), x_, y_, clip);
}

void Sprite::Animate(int moveCount) {
  // Only PlayOnce sets a speed other than 0, after Show has set the picture, so image_ is not null
  // below.
  if (!Animating()) return;
  // It stops once its position has run past the last pattern, which then stays.
  const int count = image_->PatternCount();
  // With 5 patterns and 0.24 a step, step 20 reaches 4.8; step 21 would reach 5.04, so the
  // position becomes 4 and the speed 0.
  double pos = animPos_ + moveCount * animSpeed_;
  if (pos >= count) {
    pos = count - 1;
    animSpeed_ = 0;
  }
  // Drawing uses the whole pattern: a step within one shows nothing.
  if (static_cast<int>(pos) == PatternIndex())
    animPos_ = pos;
  else
    Changing([&] { animPos_ = pos; });
}

bool Collide(const Sprite& a, const Sprite& b) {
  const Rect ra = a.Bounds();
  const Rect rb = b.Bounds();
  const Rect both = ra.Intersected(rb);
  if (both.Empty()) return false;  // a sprite without a picture has no opaque pixel
  const int pa = a.PatternIndex();
  const int pb = b.PatternIndex();
  // Rows and columns are field pixels, turned into each sprite's own by subtracting its corner:
  // with a at x = 64 and b at x = 96, column 96 is a's 32 and b's 0.
  for (int y = both.top; y < both.bottom; ++y) {
    const std::uint8_t* rowA = a.Image()->OpaqueRow(pa, y - ra.top);
    const std::uint8_t* rowB = b.Image()->OpaqueRow(pb, y - rb.top);
    for (int x = both.left; x < both.right; ++x)
      if (rowA[x - ra.left] && rowB[x - rb.left]) return true;
  }
  return false;
}

// ---- SpriteEngine --------------------------------------------------------

SpriteEngine::SpriteEngine() = default;
SpriteEngine::~SpriteEngine() = default;

Sprite& SpriteEngine::Make(int z) {
  // Held by pointer, so the returned reference stays valid as the vector grows, until Clear.
  Sprite& sprite = *sprites_.emplace_back(std::make_unique<Sprite>(*this, z));
  const auto at = std::find_if(drawList_.begin(), drawList_.end(), [z](const Sprite* s) { return s->Z() >= z; });
  drawList_.insert(at, &sprite);
  return sprite;
}

void SpriteEngine::Animate(int moveCount) {
  for (const auto& sprite : sprites_) sprite->Animate(moveCount);
}

bool SpriteEngine::Animating() const {
  return std::any_of(sprites_.begin(), sprites_.end(), [](const auto& sprite) { return sprite->Animating(); });
}

void SpriteEngine::Draw(BackSurface& surface, const Rect& clip) const {
  const Rect area = clip.Intersected(surface.Bounds());
  if (area.Empty()) return;
  // Transparent pixels are not written, so without this the previous frame would show through.
  surface.Fill(area, kClBlack);
  const Rect field = surface.Bounds();
  for (const Sprite* sprite : drawList_)
    if (sprite->Bounds().Overlaps(field)) sprite->Draw(surface, area);
}

void SpriteEngine::Clear() {
  // The bounds must be taken while the sprites still exist; the damage outlives them, so the next
  // drawing can blacken where they stood.
  for (const auto& sprite : sprites_) AddDamage(sprite->Bounds());
  drawList_.clear();
  sprites_.clear();
}

}  // namespace quadrilla
