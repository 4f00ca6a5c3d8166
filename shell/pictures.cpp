/*
 * Reads the window's PNG pictures and turns them into pixmaps and icons at the sizes the screens
 * need. The enum mappings choose a WindowPicture, FileOf gives its file, and the loaders scale and
 * wrap what is read. Nothing is cached here, so each call reads its files again.
 */
#include "shell/pictures.h"

#include <QGuiApplication>
#include <QImage>

#include "playfield/hires.h"
#include "playfield/pngpictures.h"

namespace quadrilla {

namespace {

// Multiplies zoom by ratio for the device pixels, then divides the ratio out through the pixmap. A
// 100 x 40 picture at zoom 1.5 and ratio 2 gets 300 x 120 pixels and a logical size of 150 x 60.
// An invalid file size gives a null pixmap.
QPixmap LoadPictureFile(const QString& file, qreal zoom) {
  const QSize size = PngSize(file);
  if (!size.isValid()) return {};
  // The highest ratio of all screens: the window may move to the finest one.
  const qreal ratio = qApp->devicePixelRatio();
  const QSize pixels = (QSizeF(size) * (zoom * ratio)).toSize();
  QImage image = ReadPngAtScale(file, DrawingScale(zoom * ratio));
  // Skipped when the size already fits, which keeps the pixels sharp. Both sides were rounded
  // separately, so the aspect ratio may be off by a fraction and is ignored.
  if (image.size() != pixels) image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap picture = QPixmap::fromImage(image);
  // Without this the picture would show `ratio` times too large.
  picture.setDevicePixelRatio(ratio);
  return picture;
}

// The picture at its own size and at twice it, as the files hold them.
void AddBothSizes(QIcon& icon, WindowPicture picture, QIcon::Mode mode) {
  for (int scale : {1, kHiresFactor})
    icon.addPixmap(QPixmap::fromImage(ReadPngAtScale(FileOf(picture), scale)), mode);
}

}  // namespace

WindowPicture PictureOfThreat(Kind kind) {
  switch (kind) {
    case Kind::Pawn: return WindowPicture::ThreatPawn;
    case Kind::Bishop: return WindowPicture::ThreatBishop;
    case Kind::Knight: return WindowPicture::ThreatKnight;
    case Kind::Rook: return WindowPicture::ThreatRook;
    case Kind::Queen: return WindowPicture::ThreatQueen;
    case Kind::King: return WindowPicture::ThreatKing;
  }
  // Reached only by a value that has no case above.
  return WindowPicture::ThreatPawn;
}

WindowPicture PictureOfArrow(Direction direction, bool enabled) {
  switch (direction) {
    case Direction::Up: return enabled ? WindowPicture::ArrowUp : WindowPicture::ArrowUpDisabled;
    case Direction::Down: return enabled ? WindowPicture::ArrowDown : WindowPicture::ArrowDownDisabled;
    case Direction::Left: return enabled ? WindowPicture::ArrowLeft : WindowPicture::ArrowLeftDisabled;
    case Direction::Right: return enabled ? WindowPicture::ArrowRight : WindowPicture::ArrowRightDisabled;
  }
  return WindowPicture::ArrowUp;
}

QPixmap LoadPicture(WindowPicture picture, qreal zoom) { return LoadPictureFile(FileOf(picture), zoom); }

QIcon ArrowIcon(Direction direction) {
  QIcon icon;
  AddBothSizes(icon, PictureOfArrow(direction, true), QIcon::Normal);
  // Given explicitly, as QIcon would otherwise derive a greyed picture from the normal one.
  AddBothSizes(icon, PictureOfArrow(direction, false), QIcon::Disabled);
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (WindowPicture picture : {WindowPicture::ProgramIcon, WindowPicture::ProgramIconSmall})
    icon.addPixmap(QPixmap::fromImage(ReadPng(FileOf(picture))));
  return icon;
}

}  // namespace quadrilla
