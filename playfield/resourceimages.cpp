#include "playfield/resourceimages.h"

#include <QFile>
#include <cstring>
#include <stdexcept>

namespace quadrilla {

Picture PictureFromImage(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Picture picture(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width()),
                rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * sizeof(std::uint32_t));
  return picture;
}

std::shared_ptr<ImageList> LoadImageList(const QString& dir) {
  auto list = std::make_shared<ImageList>();
  for (const ImageLayout& layout : kImageLayouts) {
    Picture picture, hires;
    if (layout.hasPicture) {
      const QString base = dir + QLatin1Char('/') + QLatin1String(layout.name);
      const QImage image(base + QStringLiteral(".png"));
      if (image.isNull())
        throw std::runtime_error("Picture '" + (base + QStringLiteral(".png")).toStdString() + "' missing");
      picture = PictureFromImage(image);
      if (QFile::exists(base + QStringLiteral("@2x.png"))) hires = PictureFromImage(QImage(base + QStringLiteral("@2x.png")));
    }
    list->Add(std::make_unique<ImageItem>(layout.name, std::move(picture), layout.patternWidth, layout.patternHeight,
                                          layout.transparentColor, std::move(hires)));
  }
  return list;
}

}  // namespace quadrilla
