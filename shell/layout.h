// Where the window's controls lie: one closed set of controls, one table of
// their places in the client area at the designed size, and the scaling
// that shows the whole game larger when the client area is larger (full
// screen, a maximised or enlarged window): the largest whole factor that
// fits, centred, black around, so every picture and text stays crisp.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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
};
constexpr int kControlCount = 20;

// A control's place at the designed size, its text's pixel height (0: the
// window's) and the object name tests and tools find it by.
struct ControlPlace {
  Control control;
  const char* name;
  QRect rect;
  int fontPixels;
};
const ControlPlace& PlaceOf(Control control);

// The client area below the menu bar at the designed size.
constexpr QSize kClientSize{631, 434};

// The largest whole factor by which the client area fits in `area`, at least 1.
int ScaleFor(QSize area);
// The game's rectangle in `area`: scaled by ScaleFor, centred.
QRect PlacementIn(QSize area);

// The slots of the life and threat columns, from the top, in their panel.
QRect SlotRect(int slot);

// A control's rectangle at `scale` from `origin`.
QRect ScaledRect(Control control, int scale, QPoint origin);

}  // namespace quadrilla
