#include "shell/layout.h"

#include <algorithm>
#include <cmath>

#include "playfield/geometry.h"

namespace quadrilla {
namespace {

constexpr ControlPlace kPlaces[kControlCount] = {
    {Control::PausePicture, "pausePicture", {56, 56, 250, 250}, 0},
    {Control::PlayField, "playField", {0, 0, kFieldPixels, kFieldPixels}, 0},
    {Control::TitleLogo, "titleLogo", {277, 364, 350, 64}, 0},
    {Control::UpButton, "upButton", {48, 364, 22, 22}, 0},
    {Control::LeftButton, "leftButton", {26, 386, 22, 22}, 0},
    {Control::ContinueButton, "continueButton", {48, 386, 22, 22}, 11},
    {Control::RightButton, "rightButton", {70, 386, 22, 22}, 0},
    {Control::DownButton, "downButton", {48, 408, 22, 22}, 0},
    {Control::LivesLabel, "livesLabel", {368, 8, 40, 13}, 11},
    {Control::LivesPanel, "livesPanel", {368, 24, 53, 297}, 0},
    {Control::TimeLabel, "timeLabel", {426, 48, 27, 13}, 11},
    {Control::TimeCounter, "timeCounter", {426, 64, 91, 41}, 21},
    {Control::FoundLabel, "foundLabel", {426, 120, 60, 13}, 11},
    {Control::FoundCounter, "foundCounter", {426, 136, 91, 41}, 21},
    {Control::ErrorsLabel, "errorsLabel", {426, 192, 40, 13}, 11},
    {Control::ErrorCounter, "errorCounter", {426, 208, 91, 41}, 21},
    {Control::ScoreLabel, "scoreLabel", {426, 264, 45, 13}, 11},
    {Control::ScoreCounter, "scoreCounter", {426, 280, 91, 41}, 21},
    {Control::ThreatsLabel, "threatsLabel", {522, 8, 49, 13}, 11},
    {Control::ThreatsPanel, "threatsPanel", {522, 24, 53, 297}, 0},
};

constexpr bool PlacesInControlOrder() {
  for (int i = 0; i < kControlCount; ++i)
    if (static_cast<int>(kPlaces[i].control) != i) return false;
  return true;
}
static_assert(PlacesInControlOrder(), "kPlaces must follow the order of Control");

}  // namespace

const ControlPlace& PlaceOf(Control control) { return kPlaces[static_cast<int>(control)]; }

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

QRect SlotRect(int slot) { return QRect(4, 4 + 48 * slot, 45, 45); }

QRect ScaledRect(Control control, qreal zoom, QPoint origin, qreal ratio) {
  return Zoomed(PlaceOf(control).rect, zoom, ratio).translated(origin);
}

}  // namespace quadrilla
