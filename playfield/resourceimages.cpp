#include "playfield/resourceimages.h"

#include <QFile>
#include <QStringList>
#include <cstring>
#include <stdexcept>

namespace quadrilla {

Bitmap BitmapFromImage(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width()),
                rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * sizeof(std::uint32_t));
  return bitmap;
}

namespace {

// Whether the picture holds at least one whole pattern of its layout.
bool FitsLayout(const Bitmap& bitmap, const PictureLayout& layout) {
  return !bitmap.Empty() && bitmap.width >= layout.patternWidth && bitmap.height >= layout.patternHeight;
}

}  // namespace

std::shared_ptr<ImageList> LoadImageList(const QString& dir) {
  std::array<Bitmap, kPictureCount> pictures, hires;
  QStringList failed;
  for (std::size_t i = 0; i < kPictureLayouts.size(); ++i) {
    const PictureLayout& layout = kPictureLayouts[i];
    const QString base = dir + QLatin1Char('/') + QLatin1String(layout.file);
    pictures[i] = BitmapFromImage(QImage(base + QStringLiteral(".png")));
    if (!FitsLayout(pictures[i], layout)) failed << base + QStringLiteral(".png");
    if (QFile::exists(base + QStringLiteral("@2x.png")))
      hires[i] = BitmapFromImage(QImage(base + QStringLiteral("@2x.png")));
  }
  if (!failed.isEmpty())
    throw std::runtime_error("The play field's pictures did not load: " + failed.join(QStringLiteral(", ")).toStdString());
  return std::make_shared<ImageList>(std::move(pictures), std::move(hires));
}

}  // namespace quadrilla
