#include "playfield/resourceimages.h"

#include <QImageReader>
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

// Whether a picture of this size holds at least one whole pattern of its layout.
bool FitsLayout(QSize size, const PictureLayout& layout) {
  return size.isValid() && size.width() >= layout.patternWidth && size.height() >= layout.patternHeight;
}

// The pictures are PNG files, read as such: left to guess, Qt would load
// every image plugin it has to ask it about the file first.
QSize HeaderSize(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.size();  // invalid for a missing or unreadable file
}

std::function<Bitmap()> Decoder(const QString& file) {
  return [file] {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return BitmapFromImage(reader.read());
  };
}

}  // namespace

std::shared_ptr<ImageList> LoadImageList(const QString& dir) {
  std::array<PictureSource, kPictureCount> sources;
  QStringList failed;
  for (std::size_t i = 0; i < kPictureLayouts.size(); ++i) {
    const PictureLayout& layout = kPictureLayouts[i];
    const QString base = dir + QLatin1Char('/') + QLatin1String(layout.file);
    const QString file = base + QStringLiteral(".png");
    const QSize size = HeaderSize(file);
    if (!FitsLayout(size, layout)) {
      failed << file;
      continue;
    }
    sources[i] = {size.width(), size.height(), Decoder(file), {}};
    // The "@2x" picture only when it is exactly twice the size: else its
    // patterns would be out of step with those of the picture.
    const QString hires = base + QStringLiteral("@2x.png");
    if (HeaderSize(hires) == size * 2) sources[i].loadHires = Decoder(hires);
  }
  if (!failed.isEmpty())
    throw std::runtime_error("The play field's pictures did not load: " + failed.join(QStringLiteral(", ")).toStdString());
  return std::make_shared<ImageList>(std::move(sources));
}

}  // namespace quadrilla
