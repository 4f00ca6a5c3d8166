/*
 * Measures the room a screen leaves for a window, derives an opening zoom from it and scales a
 * window's direct children to a zoom.
 */
#include "shell/windowzoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "shell/layout.h"

namespace quadrilla {

QSize RoomOnScreen(const QScreen& screen, QMargins frame) {
  // A frame of all zeros counts as unknown and gets assumed margins: 1920x1040 available then
  // leaves 1912x996.
  if (frame.isNull()) frame = QMargins(4, 40, 4, 4);
  return screen.availableGeometry().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

qreal ZoomOnScreen(QSize designed, const QWidget* parent) {
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return 1;
  return OpeningZoom(RoomOnScreen(*screen), screen->devicePixelRatio(), designed);
}

// Scales from the current geometry and fonts, so calls multiply: 1.5 twice gives 2.25.
void ZoomChildren(QWidget& window, qreal zoom) {
  if (qFuzzyCompare(zoom, 1)) return;
  const qreal ratio = window.devicePixelRatioF();
  for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    child->setGeometry(Zoomed(child->geometry(), zoom, ratio));
    QFont font = child->font();
    // pixelSize is -1 for a font set in points.
    if (font.pixelSize() > 0)
      font.setPixelSize(std::max(1, qRound(font.pixelSize() * zoom)));
    else
      font.setPointSizeF(font.pointSizeF() * zoom);
    child->setFont(font);
  }
}

}  // namespace quadrilla
