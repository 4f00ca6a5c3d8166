#include "shell/layout.h"

#include <algorithm>
#include <cmath>

#include "playfield/geometry.h"

namespace quadrilla {
const ControlPlace& PlaceOf(Control control) { return kControlPlaces[static_cast<std::size_t>(control)]; }

namespace {
// Guards the whole factors against the rounding of ratios such as 1.25.
constexpr double kSlack = 1e-6;

// The largest whole k at which the client area, k device pixels per
// designed pixel, fits in `area` (logical), at least 1.
int DeviceFactorFor(QSizeF area, qreal ratio, QSize designed = kClientSize) {
  const double k = std::min(area.width() * ratio / designed.width(), area.height() * ratio / designed.height());
  return std::max(1, static_cast<int>(std::floor(k + kSlack)));
}
}  // namespace

qreal ZoomFor(QSize area, qreal ratio) { return DeviceFactorFor(area, ratio) / ratio; }

QRect PlacementIn(QSize area, qreal ratio) {
  const QSize size = ClientSizeAt(ZoomFor(area, ratio), ratio);
  const QSize spare = area - size;
  const int grid = PixelGrid(ratio);
  const auto margin = [grid](int spare) { return std::max(0, spare / 2 / grid * grid); };
  return QRect(QPoint(margin(spare.width()), margin(spare.height())), size);
}

int PixelGrid(qreal ratio) {
  for (int grid = 1; grid <= 8; ++grid)
    if (const double device = grid * ratio; std::abs(device - std::round(device)) < kSlack) return grid;
  return 1;  // no small grid: rounding it is
}

qreal OpeningZoom(QSize room, qreal ratio, QSize designed) {
  const int desktop = std::max(1, static_cast<int>(std::ceil(ratio - kSlack)));
  return std::min(desktop, DeviceFactorFor(room, ratio, designed)) / ratio;
}

QSize ClientSizeAt(qreal zoom, qreal ratio, QSize designed) {
  // Whole device pixels: the size that, times the ratio, holds the zoomed area.
  const auto side = [&](int designed) {
    return static_cast<int>(std::ceil(std::round(designed * zoom * ratio) / ratio - kSlack));
  };
  return QSize(side(designed.width()), side(designed.height()));
}

QRect Zoomed(const QRect& rect, qreal zoom, qreal ratio) {
  const int grid = PixelGrid(ratio);
  const auto at = [zoom, grid](int designed) { return static_cast<int>(std::lround(designed * zoom / grid)) * grid; };
  return QRect(QPoint(at(rect.left()), at(rect.top())),
               QPoint(at(rect.left() + rect.width()) - 1, at(rect.top() + rect.height()) - 1));
}

// Unscaled; slots are 48 apart, leaving 3-pixel gaps.
QRect SlotRect(int slot) { return QRect(4, 4 + 48 * slot, 45, 45); }

QRect ScaledRect(Control control, qreal zoom, QPoint origin, qreal ratio) {
  return Zoomed(PlaceOf(control).rect, zoom, ratio).translated(origin);
}

}  // namespace quadrilla
