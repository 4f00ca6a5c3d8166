#include "shell/pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>

namespace quadrilla {

QPixmap LoadPicture(const QString& path) {
  const QSize size = QImageReader(path).size();
  if (!size.isValid()) return {};
  // The highest ratio of all screens: the window may move to the finest one.
  return QIcon(path).pixmap(size, qApp->devicePixelRatio());
}

}  // namespace quadrilla
