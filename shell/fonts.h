// The program's text face: a plain bold sans-serif at exact pixel heights.
#pragma once

#include <QFont>
#include <QString>

namespace quadrilla {

// DejaVu Sans stands in for the designed MS Sans Serif.
inline QFont BoldFont(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

}  // namespace quadrilla
