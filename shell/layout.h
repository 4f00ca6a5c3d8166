// Where the window's controls lie: one closed set of controls, one table of
// their places in the client area at the designed size, and the zoom that
// shows the whole game larger when the client area is larger (full screen,
// a maximised or enlarged window), centred, black around.
//
// A zoom is logical pixels per designed pixel. The layout only picks zooms
// of k / ratio for a whole k, `ratio` being the screen's device pixels per
// logical pixel: every designed pixel then covers k x k device pixels, so
// every picture stays crisp at any desktop scale (1.25, 1.5, 2, 3 ...), and
// the game can be drawn smaller than its designed logical size where the
// logical screen is too small for it (3 on a 1920x1080 screen).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <array>

#include "game/closedset.h"
#include "playfield/geometry.h"

namespace quadrilla {

enum class Control {
  PausePicture,  // under the play field: it shows while the field hides
  PlayField,
  TitleLogo,
  UpButton,
  LeftButton,
  ContinueButton,  // W
  RightButton,
  DownButton,
  LivesLabel,
  LivesPanel,
  TimeLabel,
  TimeCounter,
  FoundLabel,
  FoundCounter,
  ErrorsLabel,
  ErrorCounter,
  ScoreLabel,
  ScoreCounter,
  ThreatsLabel,
  ThreatsPanel,
  Explanation,  // a hint's reason or a lost round's look back, over the title while it shows
};

// A control's place at the designed size, its text's pixel height (0: the
// window's) and the object name tests and tools find it by.
struct ControlPlace {
  Control control;
  const char* name;
  QRect rect;
  int fontPixels;
};
// Each control's place, in the order of Control.
inline constexpr auto kControlPlaces = std::to_array<ControlPlace>({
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
    {Control::Explanation, "explanation", {98, 362, 529, 72}, 0},
});
constexpr int kControlCount = SizeInOrder(kControlPlaces, &ControlPlace::control);
const ControlPlace& PlaceOf(Control control);

// The client area below the menu bar at the designed size.
constexpr QSize kClientSize{631, 434};

// The largest zoom at which the client area fits in `area`, at least one
// device pixel per designed pixel.
qreal ZoomFor(QSize area, qreal ratio = 1);
// The game's rectangle in `area`: at ZoomFor, centred on the pixel grid.
QRect PlacementIn(QSize area, qreal ratio = 1);
// The zoom a window opens at: the desktop's scale rounded up to whole
// device pixels (so never smaller than designed on a scaled desktop), less
// while the client area would not fit in `room` (the screen's free area
// less the menu bar and the window's frame), at least one device pixel.
// A window of another designed size (a dialog) opens by the same rule.
qreal OpeningZoom(QSize room, qreal ratio, QSize designed = kClientSize);
// The client area (or another designed size) at `zoom`, rounded up so that
// ZoomFor finds that zoom again.
QSize ClientSizeAt(qreal zoom, qreal ratio = 1, QSize designed = kClientSize);
// The fewest logical pixels that span whole device pixels at `ratio`: 1
// at whole ratios, 2 at 1.5, 4 at 1.25. Controls placed on this grid
// start on a device pixel, so their pictures are not resampled.
int PixelGrid(qreal ratio);
// `rect`, designed, at `zoom`: each edge rounded on its own to the grid
// of `ratio`, so that controls that touch when designed touch when zoomed.
QRect Zoomed(const QRect& rect, qreal zoom, qreal ratio = 1);

// The slots of the life and threat columns, from the top, in their panel.
QRect SlotRect(int slot);

// A control's rectangle at `zoom` from `origin`.
QRect ScaledRect(Control control, qreal zoom, QPoint origin, qreal ratio = 1);

}  // namespace quadrilla
