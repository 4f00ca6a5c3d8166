#include "playfield/sprite.h"

#include <cmath>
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
  const int left = static_cast<int>(x_);  // truncated toward zero
  const int top = static_cast<int>(y_);
  return {left, top, left + width_, top + height_};
}

int Sprite::PatternIndex() const {
  if (!image_ || image_->PatternCount() == 0) return 0;
  const int count = image_->PatternCount();
  int index = static_cast<int>(animPos_) % count;
  return index < 0 ? index + count : index;
}

Rect Sprite::PatternRect() const {
  if (!image_ || image_->PatternCount() == 0) return {};
  const int left = static_cast<int>(x_);
  const int top = static_cast<int>(y_);
  return {left, top, left + image_->Width(), top + image_->Height()};
}

void Sprite::SetPosition(double x, double y) {
  // Drawing uses whole pixels: a change below a pixel shows nothing.
  if (static_cast<int>(x) == static_cast<int>(x_) && static_cast<int>(y) == static_cast<int>(y_)) {
    x_ = x;
    y_ = y;
    return;
  }
  Changing([&] {
    x_ = x;
    y_ = y;
  });
}

void Sprite::SetZ(int z) {
  engine_.RemoveFromDrawList(*this);
  z_ = z;
  engine_.InsertIntoDrawList(*this);
  engine_.AddDamage(PatternRect());
}

void Sprite::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Changing([&] {
    width_ = width;
    height_ = height;
  });
}

void Sprite::SetImage(const ImageItem* image) {
  if (image == image_) return;
  Changing([&] { image_ = image; });
}

void Sprite::SetAnimPos(double pos) {
  if (static_cast<int>(pos) == static_cast<int>(animPos_)) {
    animPos_ = pos;
    return;
  }
  Changing([&] { animPos_ = pos; });
}

void Sprite::Draw(BackSurface& surface, const Rect& clip) const {
  if (!image_) return;
  surface.DrawPattern(*image_, PatternIndex(), static_cast<int>(x_), static_cast<int>(y_), clip);
}

void Sprite::Animate(int moveCount) {
  double pos = animPos_ + moveCount * animSpeed_;
  if (animLooped_) {
    if (animCount_ > 0) {
      pos = std::fmod(pos, static_cast<double>(animCount_));
      if (pos < 0) pos += animCount_;
    } else {
      pos = 0;
    }
  } else {
    // The animation stops on its last pattern, or on the first when it ran backwards.
    if (pos >= animCount_) {
      pos = animCount_ - 1;
      animSpeed_ = 0;
    }
    if (pos < 0) {
      pos = 0;
      animSpeed_ = 0;
    }
  }
  SetAnimPos(pos);
}

namespace {

// Whether a accepts the collision with b: always, unless a is pixel-exact;
// then an opaque pixel of each must lie on the same field pixel.
bool PairTest(const Sprite& a, const Sprite& b) {
  if (!a.PixelExact()) return true;
  const Rect ra = a.PatternRect();
  const Rect rb = b.PatternRect();
  const Rect both = ra.Intersected(rb);
  if (both.Empty()) return false;  // an item without a picture has no opaque pixel
  const int pa = a.PatternIndex();
  const int pb = b.PatternIndex();
  for (int y = both.top; y < both.bottom; ++y) {
    const std::uint8_t* rowA = a.Image()->OpaqueRow(pa, y - ra.top);
    const std::uint8_t* rowB = b.Image()->OpaqueRow(pb, y - rb.top);
    for (int x = both.left; x < both.right; ++x)
      if (rowA[x - ra.left] && rowB[x - rb.left]) return true;
  }
  return false;
}

}  // namespace

bool Collide(const Sprite& a, const Sprite& b) {
  return a.Bounds().Overlaps(b.Bounds()) && PairTest(a, b) && PairTest(b, a);
}

// ---- SpriteEngine --------------------------------------------------------

SpriteEngine::SpriteEngine() = default;
SpriteEngine::~SpriteEngine() = default;

void SpriteEngine::Adopt(std::unique_ptr<Sprite> sprite) {
  Sprite& ref = *sprite;
  sprites_.push_back(std::move(sprite));
  InsertIntoDrawList(ref);
}

void SpriteEngine::InsertIntoDrawList(Sprite& sprite) {
  // Before the first sprite whose Z is equal or greater: of equal Z, the
  // later one is drawn beneath.
  const auto at = std::find_if(drawList_.begin(), drawList_.end(),
                               [&](const Sprite* s) { return s->Z() >= sprite.Z(); });
  drawList_.insert(at, &sprite);
}

void SpriteEngine::RemoveFromDrawList(const Sprite& sprite) {
  const auto at = std::find(drawList_.begin(), drawList_.end(), &sprite);
  if (at != drawList_.end()) drawList_.erase(at);
}

void SpriteEngine::Animate(int moveCount) {
  for (const auto& sprite : sprites_)
    if (sprite->Animated()) sprite->Animate(moveCount);
}

bool SpriteEngine::Animating() const {
  return std::any_of(sprites_.begin(), sprites_.end(), [](const auto& sprite) { return sprite->Animating(); });
}

void SpriteEngine::Draw(BackSurface& surface, const Rect& clip) const {
  const Rect area = clip.Intersected(surface.Bounds());
  if (area.Empty()) return;
  surface.Fill(area, kClBlack);
  const Rect field = surface.Bounds();
  for (const Sprite* sprite : drawList_)
    if (sprite->Bounds().Overlaps(field)) sprite->Draw(surface, area);
}

void SpriteEngine::Clear() {
  for (const auto& sprite : sprites_) AddDamage(sprite->PatternRect());
  drawList_.clear();
  sprites_.clear();
}

}  // namespace quadrilla
