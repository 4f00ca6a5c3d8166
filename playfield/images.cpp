#include "playfield/images.h"

#include <cctype>
#include <stdexcept>

namespace quadrilla {

void Picture::FillRect(int x, int y, int w, int h, std::uint32_t c) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) Set(col, row, c);
}

ImageItem::ImageItem(std::string name, Picture picture, int patternWidth, int patternHeight,
                     std::uint32_t transparentColor, Picture hires)
    : name_(std::move(name)), picture_(std::move(picture)), transparentColor_(transparentColor) {
  if (!picture_.Empty()) {
    patternWidth_ = patternWidth > 0 ? patternWidth : picture_.width;
    patternHeight_ = patternHeight > 0 ? patternHeight : picture_.height;
    patternsPerRow_ = picture_.width / patternWidth_;
    patternCount_ = patternsPerRow_ * (picture_.height / patternHeight_);
  }
  // A high-resolution picture that is not exactly twice the size would put
  // the patterns out of step with the collision picture: it is not used.
  if (hires.width == 2 * picture_.width && hires.height == 2 * picture_.height && !picture_.Empty())
    hires_ = std::move(hires);
  opaque_.resize(picture_.pixels.size());
  for (std::size_t i = 0; i < opaque_.size(); ++i)
    opaque_[i] = SameRgb(picture_.pixels[i], transparentColor_) ? 0 : 1;
}

const std::uint8_t* ImageItem::OpaqueRow(int pattern, int y) const {
  const int px = (pattern % patternsPerRow_) * patternWidth_;
  const int py = (pattern / patternsPerRow_) * patternHeight_ + y;
  return opaque_.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(picture_.width) +
         static_cast<std::size_t>(px);
}

const ScaledImage& ImageItem::AtScale(int scale) const {
  auto& slot = scaled_[scale];
  if (slot) return *slot;
  slot = std::make_unique<ScaledImage>();
  ScaledImage& s = *slot;
  s.scale = scale;
  s.patternWidth = patternWidth_ * scale;
  s.patternHeight = patternHeight_ * scale;
  if (patternCount_ == 0) return s;

  // Even scales start from the @2x picture, so that it shows its own detail.
  const bool fromHires = scale % 2 == 0 && HasHires();
  const Picture& source = fromHires ? hires_ : picture_;
  const int repeat = fromHires ? scale / 2 : scale;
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
      s.rows.push_back(static_cast<std::uint32_t>(s.runs.size()));
      const int base = (y0 + y) * width + x0;
      int x = 0;
      while (x < s.patternWidth) {
        while (x < s.patternWidth && SameRgb(s.pixels[static_cast<std::size_t>(base + x)], transparentColor_)) ++x;
        const int start = x;
        while (x < s.patternWidth && !SameRgb(s.pixels[static_cast<std::size_t>(base + x)], transparentColor_)) ++x;
        if (x > start) s.runs.push_back({base + start, start, x - start});
      }
    }
  }
  s.rows.push_back(static_cast<std::uint32_t>(s.runs.size()));
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

const ImageItem& ImageList::Add(std::unique_ptr<ImageItem> item) {
  items_.push_back(std::move(item));
  return *items_.back();
}

const ImageItem* ImageList::FindOrNull(std::string_view name) const {
  for (const auto& item : items_)
    if (EqualNoCase(item->Name(), name)) return item.get();
  return nullptr;
}

const ImageItem& ImageList::Find(std::string_view name) const {
  if (const ImageItem* item = FindOrNull(name)) return *item;
  throw std::runtime_error("Image '" + std::string(name) + "' not found");
}

}  // namespace quadrilla
