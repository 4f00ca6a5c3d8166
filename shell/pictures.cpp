#include "shell/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

namespace quadrilla {

QString HiresPath(const QString& path) {
  const qsizetype dot = path.lastIndexOf('.');
  return dot < 0 ? path + "@2x" : path.left(dot) + "@2x" + path.mid(dot);
}

QSize PictureSize(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.size();
}

QImage ReadPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

void AddPicture(QIcon& icon, const QString& path, QIcon::Mode mode) {
  icon.addPixmap(QPixmap::fromImage(ReadPicture(path)), mode);
}

QPixmap LoadPicture(const QString& path, int scale) {
  const QSize size = PictureSize(path);
  if (!size.isValid()) return {};
  // The highest ratio of all screens: the window may move to the finest one.
  const qreal ratio = qApp->devicePixelRatio();
  const QSize pixels = (QSizeF(size) * (scale * ratio)).toSize();
  const QString hires = HiresPath(path);
  QImage image = ReadPicture(pixels.width() > size.width() && QFile::exists(hires) ? hires : path);
  if (image.size() != pixels) image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap picture = QPixmap::fromImage(image);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace quadrilla
