/*
 * Sizes and decodes PNG pictures; drawing at a scale first settles from the headers alone which of
 * the two files to use, then decodes just that one.
 */
#include "playfield/pngpictures.h"

#include <QImageReader>

#include "playfield/hires.h"

namespace quadrilla {

QSize PngSize(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.size();
}

QImage ReadPng(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QString HiresFile(const QString& file) {
  const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? file + QStringLiteral("@2x") : file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

bool HiresFits(const QString& file, QSize size) {
  // An unreadable "@2x" file gives an invalid size, which never equals a multiple of a valid one,
  // so it needs no check of its own.
  return size.isValid() && PngSize(HiresFile(file)) == size * kHiresFactor;
}

QImage ReadPngAtScale(const QString& file, int scale) {
  const QSize size = PngSize(file);
  if (!size.isValid()) return {};
  const bool fromHires = DrawnFromHires(scale) && HiresFits(file, size);
  const QImage source = ReadPng(fromHires ? HiresFile(file) : file);
  // The "@2x" picture already has more pixels, so it repeats them less; from the plain file, 24
  // pixels at scale 3 become 72.
  const int repeat = fromHires ? PixelRepeat(scale) : scale;
  if (repeat == 1 || source.isNull()) return source;
  // Nearest-neighbour: at a whole factor every pixel is repeated exactly.
  return source.scaled(source.size() * repeat, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace quadrilla
