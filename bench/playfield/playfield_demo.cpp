// A window with a round on the play field, for measuring what the frame
// loop costs. The rules are stood in for by a script that opens the lids.
//
//   playfield_demo [--animate=lids|none] [--seconds=N] [--fullscreen] [--fixture]
//
// --animate=lids opens a lid every 0.24 s (12 frames), so several shrink at
// once, and deals a new round when all are open; none leaves the round
// standing with nothing changing (the frame loop then stands still too). --fixture draws the test pictures instead
// of the resources. On exit it prints the frames moved and drawn.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "playfield/fixture_images.h"
#include "playfield/playfield.h"
#include "playfield/resourceimages.h"

using namespace quadrilla;

int main(int argc, char** argv) {
  // Paints reach the X server through the socket, as in the game (main.cpp).
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  bool lids = true, fullScreen = false, fixture = false;
  int seconds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--animate=none") lids = false;
    else if (arg == "--animate=lids") lids = true;
    else if (arg == "--fullscreen") fullScreen = true;
    else if (arg == "--fixture") fixture = true;
    else if (arg.rfind("--seconds=", 0) == 0) seconds = std::stoi(arg.substr(10));
    else {
      std::fprintf(stderr, "usage: %s [--animate=lids|none] [--seconds=N] [--fullscreen] [--fixture]\n", argv[0]);
      return 2;
    }
  }

  // A measurement is only worth its pictures: without the real ones it stops.
  std::shared_ptr<const ImageList> images;
  try {
    images = fixture ? testing::MakeFixtureImages() : LoadImageList();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  QWidget screen;  // the full screen's black, made first so that it outlives the field
  PlayField field(images);
  field.setWindowTitle(QStringLiteral("Quadrilla play field"));
  field.StartRound(testing::SampleBoard());

  long moves = 0;
  QObject::connect(&field, &PlayField::frameAdvanced, [&] { ++moves; });
  // The lids open on a clock of their own, as the rules open them on events:
  // the frame loop runs because they animate.
  int nextLid = 0;
  QTimer opener;
  opener.setTimerType(Qt::PreciseTimer);
  QObject::connect(&opener, &QTimer::timeout, [&] {
    if (nextLid < 63)  // column by column, up to the one before the start square
      field.OpenLid({nextLid / 8 + 1, nextLid % 8 + 1});
    else if (nextLid == 63 + 5)  // the last lid open (1.2 s later): a new round
      field.StartRound(testing::SampleBoard());
    nextLid = (nextLid + 1) % (63 + 6);
  });
  if (lids) opener.start(12 * 20);

  // Full screen: the field on a black screen, enlarged by the largest whole
  // factor that fits, centred.
  if (fullScreen) {
    QPalette black = screen.palette();
    black.setColor(QPalette::Window, Qt::black);
    screen.setPalette(black);
    screen.setAutoFillBackground(true);
    field.setParent(&screen);
    const QSize size = field.screen()->size();
    field.SetZoom(std::min(size.width(), size.height()) / kFieldPixels);
    field.move((size.width() - field.width()) / 2, (size.height() - field.height()) / 2);
    screen.showFullScreen();
  } else {
    field.show();
  }
  field.window()->activateWindow();  // without a window manager nothing else makes it active
  if (seconds > 0) QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  const int rc = app.exec();
  std::printf("frames moved %ld, drawn %d\n", moves, field.FramesDrawn());
  return rc;
}
