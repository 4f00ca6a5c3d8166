/*
 * Turns a directory of PNG files into the play field's image list. A first pass checks sizes and
 * gives each picture a decoder; calling that decoder later reads the file and converts it to
 * packed 32-bit pixels.
 */
#include "playfield/resourceimages.h"

#include <QStringList>
#include <cstring>
#include <stdexcept>

#include "playfield/pngpictures.h"

namespace quadrilla {

Bitmap BitmapFromImage(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height());
  // Rows lie in the bitmap without gaps: at width 48, row 2 starts at pixel 96.
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width()),
                rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * sizeof(std::uint32_t));
  return bitmap;
}

namespace {

// Whether a picture of this size holds at least one whole pattern of its layout.
bool FitsLayout(QSize size, const PictureLayout& layout) {
  return size.isValid() && size.width() >= layout.patternWidth && size.height() >= layout.patternHeight;
}

std::function<Bitmap()> Decoder(const QString& file) {
  // The name is captured by value because the decoder outlives the loader's loop; a file that no
  // longer reads then yields an empty bitmap, not an exception.
  return [file] { return BitmapFromImage(ReadPng(file)); };
}

}  // namespace

std::shared_ptr<ImageList> LoadImageList(const QString& dir) {
  std::array<PictureSource, kPictureCount> sources;
  QStringList failed;
  for (std::size_t i = 0; i < kPictureLayouts.size(); ++i) {
    const PictureLayout& layout = kPictureLayouts[i];
    const QString file = dir + QLatin1Char('/') + QLatin1String(layout.file) + QStringLiteral(".png");
    const QSize size = PngSize(file);
    if (!FitsLayout(size, layout)) {
      // Its source stays empty, which does no harm: one failure is enough to throw before the list
      // is made.
      failed << file;
      continue;
    }
    sources[i] = {size.width(), size.height(), Decoder(file), {}};
    if (HiresFits(file, size)) sources[i].loadHires = Decoder(HiresFile(file));
  }
  if (!failed.isEmpty())
    throw std::runtime_error("The play field's pictures did not load: " + failed.join(QStringLiteral(", ")).toStdString());
  return std::make_shared<ImageList>(std::move(sources));
}

}  // namespace quadrilla
