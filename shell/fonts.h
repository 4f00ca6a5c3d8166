// The program's text face: a plain bold sans-serif at exact pixel heights.
#pragma once

#include <QFont>
#include <QString>

namespace quadrilla {

// The window's one typeface, bold at a given pixel size.
inline QFont BoldFont(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

}  // namespace quadrilla
