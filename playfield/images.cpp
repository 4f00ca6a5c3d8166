/*
 * Turns pictures that are decoded on demand into what drawing and collision tests need: a scaled
 * copy with its runs of opaque pixels, and a mask of one byte a pixel. Both are built inside const
 * methods and cached in mutable members without a lock, so calls on one item must not overlap.
 * Once either is built, the decoded pictures are dropped to save memory.
 */
#include "playfield/images.h"

#include "playfield/hires.h"

namespace quadrilla {

ImageItem::ImageItem(PictureSource source, int patternWidth, int patternHeight, std::uint32_t transparentColor)
    : source_(std::move(source)), transparentColor_(transparentColor) {
  SetLayout(source_.width, source_.height, patternWidth, patternHeight);
  // Must follow SetLayout, which sets patternCount_: an item without patterns never reports an
  // "@2x" picture.
  hasHires_ = patternCount_ > 0 && static_cast<bool>(source_.loadHires);
}

void ImageItem::SetLayout(int width, int height, int patternWidth, int patternHeight) {
  // Without a usable size every layout field stays 0, and AtScale then returns an image without
  // runs.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  patternWidth_ = patternWidth > 0 ? patternWidth : width;
  patternHeight_ = patternHeight > 0 ? patternHeight : height;
  // Integer division drops a leftover strip: a picture 100 pixels wide with patterns of 45 has 2
  // per row.
  patternsPerRow_ = width / patternWidth_;
  patternCount_ = patternsPerRow_ * (height / patternHeight_);
}

const Bitmap& ImageItem::DecodedPicture() const {
  if (picture_.Empty() && source_.load && width_ > 0) {
    picture_ = source_.load();
    // Later code indexes by width_ and height_, so a picture of another size is replaced by one
    // filled with the transparent colour.
    if (picture_.width != width_ || picture_.height != height_) picture_ = Bitmap(width_, height_, transparentColor_);
  }
  return picture_;
}

const Bitmap& ImageItem::DecodedHires() const {
  if (hires_.Empty() && source_.loadHires && width_ > 0) {
    hires_ = source_.loadHires();
    if (hires_.width != 2 * width_ || hires_.height != 2 * height_)
      hires_ = Bitmap(2 * width_, 2 * height_, transparentColor_);
  }
  return hires_;
}

// Empties the bitmaps that DecodedPicture and DecodedHires return by reference, so call it only
// after their last use.
void ImageItem::LetGo() const {
  picture_ = Bitmap();
  hires_ = Bitmap();
}

Bitmap ImageItem::Pixels() const {
  Bitmap pixels = DecodedPicture();
  LetGo();
  return pixels;
}

const std::uint8_t* ImageItem::OpaqueRow(int pattern, int y) const {
  // The mask is made at the first collision test: most items never collide.
  if (opaque_.empty()) {
    const Bitmap& picture = DecodedPicture();
    opaque_.resize(picture.pixels.size());
    for (std::size_t i = 0; i < opaque_.size(); ++i)
      opaque_[i] = SameRgb(picture.pixels[i], transparentColor_) ? 0 : 1;
    LetGo();
  }
  // Patterns count left to right, then down: with 4 per row of 45 x 45, pattern 5 starts at (45,
  // 45).
  const int px = (pattern % patternsPerRow_) * patternWidth_;
  const int py = (pattern / patternsPerRow_) * patternHeight_ + y;
  return opaque_.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(px);
}

const ScaledImage& ImageItem::AtScale(int scale) const {
  // The returned reference holds only until another scale is asked for.
  if (scaled_ && scaled_->scale == scale) return *scaled_;
  // A new scale replaces the last one: a field is drawn at one scale at a
  // time, and the copies for full screen are large.
  scaled_ = std::make_unique<ScaledImage>();
  ScaledImage& s = *scaled_;
  s.scale = scale;
  s.patternWidth = patternWidth_ * scale;
  s.patternHeight = patternHeight_ * scale;
  if (patternCount_ == 0) return s;

  // Even scales start from the @2x picture, so that it shows its own detail.
  const bool fromHires = DrawnFromHires(scale) && HasHires();
  const Bitmap& source = fromHires ? DecodedHires() : DecodedPicture();
  // Both ways give the same size: at scale 4 a width of 360 becomes 360 * 4 or 720 * 2, which is
  // 1440.
  const int repeat = fromHires ? PixelRepeat(scale) : scale;
  const int width = source.width * repeat;
  const int height = source.height * repeat;
  s.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = s.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) row[x] = source.At(x / repeat, y / repeat);
  }

  s.rows.reserve(static_cast<std::size_t>(patternCount_ * s.patternHeight + 1));
  for (int p = 0; p < patternCount_; ++p) {
    const int x0 = (p % patternsPerRow_) * s.patternWidth;
    const int y0 = (p / patternsPerRow_) * s.patternHeight;
    for (int y = 0; y < s.patternHeight; ++y) {
      // Stored before the row's runs are added, so a fully transparent row has the same index as
      // the next one.
      s.rows.push_back(static_cast<std::uint32_t>(s.runs.size()));
      const int base = (y0 + y) * width + x0;
      int x = 0;
      // Each turn skips transparent pixels, then measures an opaque run. With two transparent,
      // three opaque and one transparent pixel, the first turn stores x 2, length 3; the second
      // reaches the end and stores nothing.
      while (x < s.patternWidth) {
        while (x < s.patternWidth && SameRgb(s.pixels[static_cast<std::size_t>(base + x)], transparentColor_)) ++x;
        const int start = x;
        while (x < s.patternWidth && !SameRgb(s.pixels[static_cast<std::size_t>(base + x)], transparentColor_)) ++x;
        if (x > start) s.runs.push_back({base + start, start, x - start});
      }
    }
  }
  // The closing entry gives the last row an end too.
  s.rows.push_back(static_cast<std::uint32_t>(s.runs.size()));
  LetGo();
  return s;
}

ImageList::ImageList(std::array<PictureSource, kPictureCount> sources) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const PictureLayout& layout = kPictureLayouts[i];
    items_[i] = std::make_unique<ImageItem>(std::move(sources[i]), layout.patternWidth, layout.patternHeight,
                                            layout.transparentColor);
  }
}

}  // namespace quadrilla
