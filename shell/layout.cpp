#include "shell/layout.h"

#include <algorithm>

#include "playfield/geometry.h"

namespace quadrilla {
const ControlPlace& PlaceOf(Control control) { return kControlPlaces[static_cast<std::size_t>(control)]; }

int ScaleFor(QSize area) {
  return std::max(1, std::min(area.width() / kClientSize.width(), area.height() / kClientSize.height()));
}

QRect PlacementIn(QSize area) {
  const QSize size = kClientSize * ScaleFor(area);
  const QSize spare = area - size;
  return QRect(QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)), size);
}

QRect SlotRect(int slot) { return QRect(4, 4 + 48 * slot, 45, 45); }

QRect ScaledRect(Control control, int scale, QPoint origin) {
  const QRect rect = PlaceOf(control).rect;
  return QRect(origin + rect.topLeft() * scale, rect.size() * scale);
}

}  // namespace quadrilla
