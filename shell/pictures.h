// The window's built-in pictures, sharp on scaled screens too.
#pragma once

#include <QPixmap>
#include <QString>

namespace quadrilla {

// Loads a picture from the resources together with its "@2x" version, so a
// screen scaled by 150% or more shows the finer one. (A plain QPixmap reads
// only the named file; QIcon also finds the "@2x" file beside it.) The
// result has the 1x picture's logical size; an unknown path gives a null pixmap.
QPixmap LoadPicture(const QString& path);

}  // namespace quadrilla
