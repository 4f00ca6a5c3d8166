// Where the window's controls lie: the layout's invariants at every scale
// (inside the client area, nothing overlapping but the pause picture under
// the field and the icons in their panels), and the real window at its
// designed size, in full screen and enlarged: the game scaled by the
// largest whole factor that fits, centred, an exact scaled copy.
#include <QBackingStore>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <map>

#include "shell/layout.h"
#include "shell/pictures.h"
#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

const QList<Control> kAllControls = [] {
  QList<Control> all;
  for (int i = 0; i < kControlCount; ++i) all << static_cast<Control>(i);
  return all;
}();

// The full-screen scale for the screens the tests run on (ctest runs the
// full-screen tests again on larger offscreen screens).
int ExpectedScale(QSize screen) {
  const QList<std::pair<QSize, int>> scales = {
      {{800, 600}, 1}, {{800, 800}, 1}, {{1920, 1080}, 2}, {{2560, 1440}, 3}};
  for (const auto& [size, scale] : scales)
    if (size == screen) return scale;
  return 0;
}

// Every control's and icon's geometry in the window, by object name.
std::map<QString, QRect> Geometries(MainWindow& w) {
  std::map<QString, QRect> geometries;
  for (Control control : kAllControls) {
    const char* name = PlaceOf(control).name;
    geometries[name] = Widget(w, name).geometry();
  }
  for (int i = 0; i < kLives; ++i) geometries[LifeIcon(w, i).objectName()] = LifeIcon(w, i).geometry();
  for (int i = 0; i < kKindCount; ++i) geometries[ThreatIcon(w, i).objectName()] = ThreatIcon(w, i).geometry();
  return geometries;
}

// `normal` enlarged by `scale`: the controls from `origin` on, the icons
// inside their panels.
std::map<QString, QRect> ScaledCopy(const std::map<QString, QRect>& normal, int scale, QPoint origin) {
  std::map<QString, QRect> scaled;
  for (const auto& [name, rect] : normal) {
    const bool icon = name.startsWith("lifeIcon") || name.startsWith("threatIcon");
    scaled[name] = QRect((icon ? QPoint() : origin) + rect.topLeft() * scale, rect.size() * scale);
  }
  return scaled;
}

}  // namespace

class TestLayout : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

  const GameState& State() const { return fx_.State(); }

  // F4, then waits until the window covers the screen; the layout's factor.
  int EnterFullScreen(MainWindow& w) {
    Key(w, Qt::Key_F4);
    const QSize screen = w.screen()->size();
    const int scale = ExpectedScale(screen);
    [&] {
      QVERIFY2(scale > 0, "a screen size with no expected scale");
      QTRY_COMPARE(w.size(), screen);
      QTRY_COMPARE(w.LayoutZoom(), qreal(scale));
    }();
    return scale;
  }

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  // The factor is the largest whole one at which the whole client area
  // fits, never below 1; the game is centred in what is left.
  void scaleIsTheLargestWholeFactorThatFitsAndTheGameIsCentred_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("scale");
    QTest::newRow("designed size") << kClientSize << 1;
    QTest::newRow("smaller") << QSize(640, 400) << 1;
    QTest::newRow("twice exactly") << kClientSize * 2 << 2;
    QTest::newRow("a pixel short in height") << kClientSize * 2 - QSize(0, 1) << 1;
    QTest::newRow("a pixel short in width, tall") << QSize(kClientSize.width() * 2 - 1, 2000) << 1;
    QTest::newRow("1280x1024 below a menu bar") << QSize(1280, 1000) << 2;
    QTest::newRow("1920x1080 below a menu bar") << QSize(1920, 1056) << 2;
    QTest::newRow("2560x1440 below a menu bar") << QSize(2560, 1416) << 3;
    QTest::newRow("wide and low") << QSize(5000, 900) << 2;
  }
  void scaleIsTheLargestWholeFactorThatFitsAndTheGameIsCentred() {
    QFETCH(QSize, area);
    QFETCH(int, scale);
    QCOMPARE(ZoomFor(area), qreal(scale));
    const QRect game = PlacementIn(area);
    QCOMPARE(game.size(), kClientSize * scale);
    if (area.width() >= game.width() && area.height() >= game.height()) {
      // Centred: the margins on opposite sides differ by a pixel at most.
      QVERIFY(game.left() >= 0 && game.top() >= 0);
      QVERIFY(qAbs(game.left() - (area.width() - game.right() - 1)) <= 1);
      QVERIFY(qAbs(game.top() - (area.height() - game.bottom() - 1)) <= 1);
      // And one factor more would not fit.
      const QSize larger = kClientSize * (scale + 1);
      QVERIFY(larger.width() > area.width() || larger.height() > area.height());
    } else {
      QCOMPARE(game.topLeft(), QPoint(std::max(0, (area.width() - game.width()) / 2), 0));
    }
  }

  // At every factor each control lies inside the game's rectangle, has a
  // size, and overlaps no other, but for the pause picture under the field
  // and the title under the explanation;
  // the icons lie in their panels, one below the other.
  void controlsLieInsideTheGameAndOverlapNothing_data() {
    QTest::addColumn<int>("scale");
    for (int scale = 1; scale <= 4; ++scale) QTest::newRow(qPrintable(QString("x%1").arg(scale))) << scale;
  }
  void controlsLieInsideTheGameAndOverlapNothing() {
    QFETCH(int, scale);
    const QSize area = kClientSize * scale + QSize(37, 11);
    const QRect game = PlacementIn(area);
    QCOMPARE(ZoomFor(area), qreal(scale));
    QSet<QString> names;
    for (Control a : kAllControls) {
      const QRect rect = ScaledRect(a, scale, game.topLeft());
      const QString name = PlaceOf(a).name;
      QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(name));
      names << name;
      QVERIFY2(!rect.isEmpty(), qPrintable(name));
      QVERIFY2(game.contains(rect), qPrintable(name));
      for (Control b : kAllControls) {
        if (b <= a) continue;
        const bool pauseUnderField = a == Control::PausePicture && b == Control::PlayField;
        const bool titleUnderExplanation = a == Control::TitleLogo && b == Control::Explanation;
        const QRect other = ScaledRect(b, scale, game.topLeft());
        if (pauseUnderField || titleUnderExplanation) {
          QVERIFY(other.contains(rect));  // hidden whole while the field shows
        } else {
          QVERIFY2(!rect.intersects(other), qPrintable(name + " overlaps " + PlaceOf(b).name));
        }
      }
    }
    for (Control panel : {Control::LivesPanel, Control::ThreatsPanel}) {
      const QRect inside(QPoint(), ScaledRect(panel, scale, QPoint()).size());
      for (int slot = 0; slot < kLives; ++slot) {
        const QRect icon(SlotRect(slot).topLeft() * scale, SlotRect(slot).size() * scale);
        QVERIFY2(inside.contains(icon), qPrintable(QString("slot %1").arg(slot)));
        if (slot > 0) QVERIFY(SlotRect(slot).top() > SlotRect(slot - 1).bottom());
      }
    }
  }

  // The real window: each control at its place right below the menu bar,
  // the icons in their panels, the field over the pause picture, and none
  // of them taking the keyboard focus.
  void theWindowPlacesEveryControlByTheLayout() {
    MainWindow& w = fx_.Started();
    QWidget* client = w.centralWidget();
    QCOMPARE(client->size(), kClientSize);
    QCOMPARE(client->y(), w.menuBar()->height());
    QCOMPARE(w.LayoutZoom(), 1.0);
    for (Control control : kAllControls) {
      QWidget& widget = Widget(w, PlaceOf(control).name);
      QCOMPARE(widget.parentWidget(), client);
      QCOMPARE(widget.geometry(), ScaledRect(control, 1, QPoint()));
    }
    for (int i = 0; i < kLives; ++i) {
      QCOMPARE(LifeIcon(w, i).parentWidget(), &Widget(w, "livesPanel"));
      QCOMPARE(LifeIcon(w, i).geometry(), SlotRect(i));
    }
    for (int i = 0; i < kKindCount; ++i) {
      QCOMPARE(ThreatIcon(w, i).parentWidget(), &Widget(w, "threatsPanel"));
      QCOMPARE(ThreatIcon(w, i).geometry(), SlotRect(i));
    }
    QCOMPARE(client->childAt(Widget(w, "pausePicture").geometry().center()), &Field(w));
    for (QWidget* widget : client->findChildren<QWidget*>()) QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
  }

  // Dragged larger, the window shows the game enlarged by the whole factor
  // that fits, centred, black around; back at its size, as designed.
  void aLargerWindowScalesTheGameAndCentresIt() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    QWidget* client = w.centralWidget();
    const std::map<QString, QRect> normal = Geometries(w);
    const QSize area(1300, 900);
    w.resize(w.size() + (area - client->size()));
    QTRY_COMPARE(client->size(), area);
    QCOMPARE(w.LayoutZoom(), 2.0);
    const QPoint origin((1300 - 1262) / 2, (900 - 868) / 2);
    QCOMPARE(Geometries(w), ScaledCopy(normal, 2, origin));
    QCOMPARE(FieldZoom(w), 2.0);
    QCOMPARE(Label(w, "foundLabel").font().pixelSize(), 22);
    QVERIFY(!w.FullScreen());
    const QImage shot = client->grab().toImage();
    QCOMPARE(shot.pixelColor(client->width() - 1, client->height() - 1), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(Widget(w, "timeCounter").pos()), QColor(255, 255, 255));
    // A press on the enlarged field marks the square under it.
    ClickSquare(w, kPawnSquare);
    QCOMPARE(Caption(w, "foundCounter"), QString("1"));

    w.resize(w.size() - (area - kClientSize));
    QTRY_COMPARE(client->size(), kClientSize);
    QCOMPARE(w.LayoutZoom(), 1.0);
    QCOMPARE(Geometries(w), normal);
  }

  // F1 in full screen places the help by the game as it is drawn, enlarged
  // and centred: over the logo, clear of the play field, tall enough to read.
  void helpInFullScreenLiesOverTheEnlargedLogo() {
    MainWindow& w = fx_.Started();
    EnterFullScreen(w);
    Key(w, Qt::Key_F1);
    const HelpWindow* help = w.helpWindow();
    QVERIFY(help && help->isVisible());
    const auto onScreen = [&w](const char* name) {
      const QWidget& widget = Widget(w, name);
      return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    };
    const QRect placed = help->frameGeometry();
    QVERIFY(!placed.intersects(onScreen("playField")));
    QVERIFY(placed.intersects(onScreen("titleLogo")));
    QVERIFY(placed.height() >= 300);
  }

  // F4 shows the whole game enlarged below the menu bar: an exact scaled
  // copy of the window, the fonts rendered at that size, the fine pictures;
  // the round goes on untouched, keys and presses act as before.
  void fullScreenShowsTheWholeGameEnlarged() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    const std::map<QString, QRect> normal = Geometries(w);
    const GameState before = State();
    const int sprites = SpritesOnField(w);
    const bool frameLoop = FrameLoopRunning(w);
    const int scale = EnterFullScreen(w);
    QWidget* client = w.centralWidget();
    const QPoint origin = PlacementIn(client->size()).topLeft();
    QCOMPARE(client->geometry(), QRect(0, w.menuBar()->height(), w.width(), w.height() - w.menuBar()->height()));
    QVERIFY(w.menuBar()->isVisible());
    // The round was not dealt anew, the sprites and the frame loop stayed.
    QVERIFY(State().board == before.board);
    QCOMPARE(SpritesOnField(w), sprites);
    QCOMPARE(FrameLoopRunning(w), frameLoop);

    QCOMPARE(Geometries(w), ScaledCopy(normal, scale, origin));
    for (Control control : kAllControls) {
      const QRect rect = Widget(w, PlaceOf(control).name).geometry();
      QVERIFY2(client->rect().contains(rect), PlaceOf(control).name);
    }
    QCOMPARE(LifeIcon(w, 0).pixmap().deviceIndependentSize().toSize(), QSize(45, 45) * scale);
    QCOMPARE(ThreatIcon(w, 0).pixmap().deviceIndependentSize().toSize(), QSize(45, 45) * scale);
    QCOMPARE(FieldZoom(w), qreal(scale));
    QCOMPARE(Label(w, "foundLabel").font().pixelSize(), 11 * scale);
    QCOMPARE(Panel(w, "timeCounter").font().pixelSize(), 21 * scale);
    QCOMPARE(Button(w, "continueButton").font().pixelSize(), 11 * scale);
    QCOMPARE(Button(w, "upButton").iconSize(), QSize(18, 18) * scale);
    QCOMPARE(Panel(w, "timeCounter").scale(), qreal(scale));
    // The pictures are the finer files, not the small ones enlarged.
    const QImage title = Label(w, "titleLogo").pixmap().toImage();
    QCOMPARE(title.size(), QSize(350, 64) * scale);
    if (scale <= 2) {
      const QString file = scale == 2 ? ":/pictures/title@2x.png" : ":/pictures/title.png";
      QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
      expected.setDevicePixelRatio(title.devicePixelRatio());
      QCOMPARE(title.convertToFormat(QImage::Format_RGB32), expected);
    }

    // Pixels: black around, the counter's bevels as thick as the factor, its lime digit.
    const QImage shot = client->grab().toImage();
    const QPoint panel = Widget(w, "timeCounter").pos();
    QCOMPARE(shot.pixelColor(panel), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(panel + QPoint(2 * scale - 1, 2 * scale - 1)), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(panel + QPoint(2 * scale, 2 * scale)), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(panel + QPoint(6 * scale, 6 * scale)), QColor(0, 64, 0));
    bool lime = false;
    for (int x = 0; x < 91 * scale; ++x)
      for (int y = 0; y < 41 * scale; ++y) lime = lime || shot.pixelColor(panel + QPoint(x, y)) == QColor(0, 255, 0);
    QVERIFY(lime);
    QCOMPARE(shot.pixelColor(origin + QPoint(200, 420) * scale), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(client->width() - 1, client->height() - 1), QColor(Qt::black));

    // A press on the enlarged field marks the square under it, at its
    // bottom-right pixel too.
    const QPoint corner(SquareCorner(kPawnSquare.col), SquareCorner(kPawnSquare.row));
    const QPoint press = Field(w).mapTo(&w, (corner + QPoint(44, 44)) * scale);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(Caption(w, "foundCounter"), QString("1"));
    QVERIFY(!State().closedLids(kPawnSquare));
    // Keys as in the window (along the protected bottom row).
    Key(w, Qt::Key_Left);
    QCOMPARE(State().queen, (Square{7, 8}));
  }

  // While paused the field hides and the pause picture shows, enlarged,
  // where the field was.
  void pausePictureShowsInFullScreen() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    const QRect normalPicture = Widget(w, "pausePicture").geometry();
    const int scale = EnterFullScreen(w);
    QWidget* client = w.centralWidget();
    const QPoint origin = PlacementIn(client->size()).topLeft();
    Key(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!Field(w).isVisible());
    QLabel& pause = Label(w, "pausePicture");
    const QRect picture(origin + normalPicture.topLeft() * scale, normalPicture.size() * scale);
    QCOMPARE(pause.geometry(), picture);
    QVERIFY(pause.isVisible());
    QCOMPARE(client->childAt(picture.center()), &pause);
    QCOMPARE(pause.pixmap().deviceIndependentSize().toSize(), picture.size());
    const QImage shot = client->grab(picture).toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); y += 2)
      for (int x = 0; x < shot.width(); x += 2) {
        const QColor c = shot.pixelColor(x, y);
        red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
      }
    QVERIFY2(red > 100 * scale * scale, qPrintable(QString::number(red)));

    Key(w, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(Field(w).isVisible());
    QCOMPARE(Field(w).geometry(), QRect(origin, QSize(360, 360) * scale));
    QCOMPARE(client->childAt(picture.center()), &Field(w));
  }

  // F4 or Esc leaves full screen: the window comes back where it was, as
  // large as it was, the controls at their normal places.
  void f4OrEscLeavesFullScreenAndRestoresTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F4") << int(Qt::Key_F4);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }
  void f4OrEscLeavesFullScreenAndRestoresTheWindow() {
    QFETCH(int, key);
    MainWindow& w = fx_.Started();
    const std::map<QString, QRect> normal = Geometries(w);
    w.move(w.pos() + QPoint(13, 7));  // a placement of the player's own
    QTRY_VERIFY(w.geometry().topLeft() != QPoint());
    const QRect window = w.geometry();
    Key(w, Qt::Key_Escape);  // no full screen to leave
    QVERIFY(!Action(w, "fullScreenAction").isChecked());
    QCOMPARE(w.geometry(), window);

    EnterFullScreen(w);
    QVERIFY(Action(w, "fullScreenAction").isChecked());
    Key(w, Qt::Key(key));
    QVERIFY(!Action(w, "fullScreenAction").isChecked());
    QTRY_COMPARE(w.geometry(), window);
    QVERIFY(!w.isFullScreen());
    QCOMPARE(w.LayoutZoom(), 1.0);
    QCOMPARE(w.centralWidget()->size(), kClientSize);
    QCOMPARE(Geometries(w), normal);
    QCOMPARE(Label(w, "foundLabel").font().pixelSize(), 11);
    QCOMPARE(Label(w, "titleLogo").pixmap().deviceIndependentSize().toSize(), QSize(350, 64));
  }

  // A window system may hand the window a blank buffer when it switches full
  // screen on or off without the client area changing size: Qt's Wayland
  // plugin does when the compositor confirms that full screen is left and
  // the window's frame comes back. When the window system then reports the
  // window's new state, the whole window is painted anew, not only what
  // redraws itself (the clock, the queen's squares).
  void switchingFullScreenRepaintsTheWholeWindow_data() {
    QTest::addColumn<bool>("leave");
    QTest::newRow("entering") << false;
    QTest::newRow("leaving") << true;
  }
  void switchingFullScreenRepaintsTheWholeWindow() {
    QFETCH(bool, leave);
    MainWindow& w = fx_.Started();
    StartGame(w);
    const int scale = EnterFullScreen(w);
    if (leave) {
      Key(w, Qt::Key_Escape);
      QTRY_COMPARE(w.centralWidget()->size(), kClientSize);
    }
    QTest::qWait(50);  // the platform's own report and every paint the switch brought
    const Qt::WindowStates before = leave ? Qt::WindowFullScreen : Qt::WindowNoState;
    const int layoutScale = leave ? 1 : scale;
    QCOMPARE(w.LayoutZoom(), qreal(layoutScale));

    // The window's pixels lost, as in a new buffer, then the window system's report.
    const QColor blank(255, 0, 255);
    QPainter(w.backingStore()->paintDevice()).fillRect(QRect(QPoint(), w.size()), blank);
    QWindowStateChangeEvent reported(before);
    QCoreApplication::sendEvent(w.windowHandle(), &reported);

    QWidget* client = w.centralWidget();
    auto shot = [&] { return w.screen()->grabWindow(w.winId()).toImage(); };
    auto blankPixels = [&] {
      const QImage image = shot();
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == blank;
      return count;
    };
    QTRY_COMPARE(blankPixels(), 0);
    // The panels as they were: the found counter's bevel and face, the menu bar.
    const QImage image = shot();
    const QPoint counter = Widget(w, "foundCounter").mapTo(&w, QPoint());
    QCOMPARE(image.pixelColor(counter), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(counter + QPoint(6, 6) * layoutScale), QColor(0, 64, 0));
    const QPoint game = client->mapTo(&w, leave ? QPoint() : PlacementIn(client->size()).topLeft());
    QCOMPARE(image.pixelColor(game + QPoint(200, 420) * layoutScale), QColor(Qt::black));
    QVERIFY(image.pixelColor(w.menuBar()->geometry().center()) != QColor(Qt::black));
  }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
