/*
 * Holds the designed rectangles of the controls and turns them into real ones for a given client
 * area. ScaleFor picks a whole factor, PlacementIn uses it to find the game's centred rectangle,
 * and ScaledRect applies a factor and origin to one table entry. Nothing here keeps state.
 */
#include "shell/layout.h"

#include <algorithm>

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

// PlaceOf indexes the table by enum value, so a swapped row would give a control another's place.
// A missing last row is caught too: its control is zero-filled and differs from its index.
constexpr bool PlacesInControlOrder() {
  for (int i = 0; i < kControlCount; ++i)
    if (static_cast<int>(kPlaces[i].control) != i) return false;
  return true;
}
static_assert(PlacesInControlOrder(), "kPlaces must follow the order of Control");

}  // namespace

const ControlPlace& PlaceOf(Control control) { return kPlaces[static_cast<int>(control)]; }

int ScaleFor(QSize area) {
  // Integer division rounds down: 1920 x 1080 gives min(3, 2) = 2. A smaller area gives 0, raised
  // to 1.
  return std::max(1, std::min(area.width() / kClientSize.width(), area.height() / kClientSize.height()));
}

QRect PlacementIn(QSize area) {
  const QSize size = kClientSize * ScaleFor(area);
  const QSize spare = area - size;
  // In 1920 x 1080 the spare 658 x 212 puts the corner at (329, 106). Negative spare is clamped to
  // 0, keeping the top left visible.
  return QRect(QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)), size);
}

// Unscaled; slots are 48 apart, leaving 3-pixel gaps.
QRect SlotRect(int slot) { return QRect(4, 4 + 48 * slot, 45, 45); }

QRect ScaledRect(Control control, int scale, QPoint origin) {
  const QRect rect = PlaceOf(control).rect;
  // Only the designed offset is scaled; `origin` is already in real pixels.
  return QRect(origin + rect.topLeft() * scale, rect.size() * scale);
}

}  // namespace quadrilla
