// The window's built-in pictures, sharp on scaled screens and when enlarged.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace quadrilla {

// Loads a picture from the resources to be shown `scale` times its own size.
// Wherever that needs more than one device pixel per picture pixel (a screen
// scaled by more than 100%, or an enlarged window), the "@2x" version beside
// it is taken, shown as it is at 2 device pixels per picture pixel and
// smoothly resampled otherwise. The result's logical size is the 1x
// picture's size times `scale`; an unknown path gives a null pixmap.
QPixmap LoadPicture(const QString& path, int scale = 1);

// The "@2x" file name beside `path` ("a/b.png" -> "a/b@2x.png").
QString HiresPath(const QString& path);

// The built-in pictures are PNG files, read here as such: left to guess,
// Qt would load every image plugin it has to ask it about the file first.
// The size from the file's header, without decoding; invalid if unreadable.
QSize PictureSize(const QString& path);
QImage ReadPicture(const QString& path);
// Adds the picture to the icon as it is, for its own size.
void AddPicture(QIcon& icon, const QString& path, QIcon::Mode mode = QIcon::Normal);

}  // namespace quadrilla
