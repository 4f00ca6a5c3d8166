// The window on scaled desktops. ctest runs this program on offscreen
// screens of several sizes and desktop scales (QT_SCALE_FACTOR 1 to 3); it
// is told the screen's device pixels and the whole number of device pixels
// per designed pixel the game should open at (QUADRILLA_EXPECT_PIXELS,
// QUADRILLA_EXPECT_FACTOR; without them, the offscreen platform's own
// unscaled 800x800 screen and 1).
// On each the whole window lies on the screen, every picture and the field
// are drawn at whole device pixels, unsmoothed, and a click marks the
// square under the pointer.
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "playfield/hires.h"
#include "playfield/pngpictures.h"
#include "shell/highscore/dialog.h"
#include "shell/layout.h"
#include "shell/pictures.h"
#include "shell/programinfo.h"
#include "shell/windowplacement.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

QSize ExpectedScreenPixels() {
  const QStringList size = qEnvironmentVariable("QUADRILLA_EXPECT_PIXELS", "800x800").split('x');
  return QSize(size.value(0).toInt(), size.value(1).toInt());
}
int ExpectedFactor() { return qEnvironmentVariableIntValue("QUADRILLA_EXPECT_FACTOR") ?: 1; }

// The device pixels per designed pixel the window is drawn at, when whole.
int DeviceFactor(MainWindow& w) {
  const qreal k = w.LayoutZoom() * w.devicePixelRatioF();
  return std::abs(k - std::round(k)) < 1e-9 ? static_cast<int>(std::round(k)) : 0;
}

// `shot`, a grab in device pixels, holds `expected` unchanged at `at`.
bool HoldsUnchanged(const QImage& shot, const QImage& expected, QPoint at) {
  const QImage a = shot.convertToFormat(QImage::Format_RGB32);
  const QImage b = expected.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (a.pixel(at.x() + x, at.y() + y) != b.pixel(x, y)) {
        qWarning("differs at (%d, %d)", x, y);
        return false;
      }
  return true;
}

// A press and release at a point of the widget, as a scaled desktop sends
// them: the point in logical pixels, a fraction where a device pixel lies
// between two logical ones.
void ClickAt(QWidget& widget, QPointF point) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, point, widget.mapToGlobal(point), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }
}

}  // namespace

class TestScaling : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  // The start-up check reads the screen in device pixels: a scaled desktop
  // has the screen's pixels, not its logical size.
  void theScreenIsMeasuredInDevicePixels() {
    QCOMPARE(ScreenPixels(QGuiApplication::primaryScreen()), ExpectedScreenPixels());
    QCOMPARE(ScreenPixels(nullptr), QSize());
  }

  // The window opens whole on the screen, at the expected whole device
  // factor, with the client area just that size.
  void theWindowOpensOnTheScreenAtWholeDevicePixels() {
    MainWindow& w = fx_.Started();
    const QRect screen = w.screen()->availableGeometry();
    QVERIFY2(screen.contains(w.frameGeometry()),
             qPrintable(QString("window %1,%2 %3x%4 on %5x%6")
                            .arg(w.frameGeometry().x())
                            .arg(w.frameGeometry().y())
                            .arg(w.frameGeometry().width())
                            .arg(w.frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QCOMPARE(DeviceFactor(w), ExpectedFactor());
    const QSize client = w.centralWidget()->size();
    QCOMPARE(client, ClientSizeAt(w.LayoutZoom(), w.devicePixelRatioF()));
    // Whole: the client holds the game at that factor, and one device pixel
    // less each way would not.
    const qreal ratio = w.devicePixelRatioF();
    QVERIFY(client.width() * ratio >= kClientSize.width() * ExpectedFactor());
    QVERIFY((client.width() - 1) * ratio < kClientSize.width() * ExpectedFactor());
  }

  // Crisp: the logo and a life icon reach the screen pixel for pixel as the
  // picture drawn at that whole factor, the field as its surface drawn at
  // it; nothing is smoothed.
  void picturesAndTheFieldReachTheScreenUnsmoothed() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    const int k = DeviceFactor(w);
    QVERIFY(k >= 1);
    // The whole window, menu bar and all: the game below it starts on a device pixel too.
    const QImage shot = w.grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), w.devicePixelRatioF());
    const auto devicePos = [&](QWidget& widget) {
      const QPointF device = QPointF(widget.mapTo(&w, QPoint())) * w.devicePixelRatioF();
      [&] { QVERIFY2(device == device.toPoint(), qPrintable(widget.objectName() + " between device pixels")); }();
      return device.toPoint();
    };
    const QImage logo = ReadPngAtScale(FileOf(WindowPicture::Title), k);
    QCOMPARE(logo.size(), QSize(350, 64) * k);
    QVERIFY(HoldsUnchanged(shot, logo, devicePos(Label(w, "titleLogo"))));
    QVERIFY(HoldsUnchanged(shot, ReadPngAtScale(FileOf(WindowPicture::Life), k), devicePos(LifeIcon(w, 0))));

    PlayField& field = FieldOf(w);
    QCOMPARE(field.Surface().Scale(), k);
    const BackSurface& surface = field.Surface();
    QImage drawn(reinterpret_cast<const uchar*>(surface.Bits()), surface.PixelWidth(), surface.PixelHeight(),
                 surface.PixelWidth() * 4, QImage::Format_RGB32);
    QVERIFY(HoldsUnchanged(shot, drawn, devicePos(field)));
  }

  // A click marks the square under the pointer: the pawn's square at its
  // middle and at its last device pixel, an empty square at its first.
  void aClickMarksTheSquareUnderThePointer_data() {
    QTest::addColumn<QPointF>("inSquare");  // designed pixels from the square's corner
    QTest::newRow("middle") << QPointF(22.5, 22.5);
    QTest::newRow("first pixel") << QPointF(0.01, 0.01);
    QTest::newRow("last pixel") << QPointF(44.99, 44.99);
  }
  void aClickMarksTheSquareUnderThePointer() {
    QFETCH(QPointF, inSquare);
    MainWindow& w = fx_.Started();
    StartGame(w);
    const qreal zoom = w.LayoutZoom();
    const qreal ratio = w.devicePixelRatioF();
    const auto pointIn = [&](Square square) {
      const QPointF designed = QPointF(SquareCorner(square.col), SquareCorner(square.row)) + inSquare;
      // The device pixel the designed point falls in, at its middle, in logical pixels.
      const QPointF device(std::floor(designed.x() * zoom * ratio) + 0.5, std::floor(designed.y() * zoom * ratio) + 0.5);
      return device / ratio;
    };
    ClickAt(Field(w), pointIn(kPawnSquare));
    QCOMPARE(Caption(w, "foundCounter"), QString("1"));
    QVERIFY(!fx_.State().closedLids(kPawnSquare));
    const Square empty{3, 8};
    ClickAt(Field(w), pointIn(empty));
    QCOMPARE(Caption(w, "errorCounter"), QString("1"));
    QVERIFY(!fx_.State().closedLids(empty));
    QVERIFY(fx_.State().closedLids(Square{2, 8}));
    QVERIFY(fx_.State().closedLids(Square{4, 8}));
  }

  // The program info and the high-score list open whole on the screen, at
  // whole device pixels per designed pixel: the desktop's scale rounded up,
  // or less where they would not fit.
  void theDialogsFitTheScreenAtWholeDevicePixels() {
    MainWindow& w = fx_.Started();
    ProgramInfoDialog info(&w);
    HighscoreDialog list(&w, fx_.Rig().highscores);
    const QList<std::pair<QDialog*, QSize>> dialogs = {{&info, QSize(449, 391)}, {&list, QSize(481, 363)}};
    for (const auto& [dialog, designed] : dialogs) {
      CentreOnScreen(*dialog, &w);
      const qreal ratio = dialog->devicePixelRatioF();
      const qreal device = dialog->width() * ratio;
      const int k = static_cast<int>(std::floor(device / designed.width() + 1e-9));
      QVERIFY2(k >= 1 && k <= std::ceil(ratio - 1e-9), qPrintable(dialog->objectName()));
      QVERIFY2(device - k * designed.width() < ratio, qPrintable(dialog->objectName()));  // rounded up to a logical pixel
      QVERIFY2(w.screen()->availableGeometry().contains(dialog->frameGeometry()), qPrintable(dialog->objectName()));
    }
    const QPixmap picture = info.picture->pixmap();
    QCOMPARE(picture.size(), QSize(445, 328) * std::round(info.width() * info.devicePixelRatioF() / 449));
  }

  // Full screen fills the screen with the game at the largest whole device
  // factor that fits below the menu bar.
  void fullScreenZoomsToTheLargestWholeDeviceFactor() {
    MainWindow& w = fx_.Started();
    Key(w, Qt::Key_F4);
    QTRY_COMPARE(w.size(), w.screen()->size());
    const qreal ratio = w.devicePixelRatioF();
    const QSize area = w.centralWidget()->size();
    const int fits = static_cast<int>(std::floor(
        std::min(area.width() * ratio / kClientSize.width(), area.height() * ratio / kClientSize.height()) + 1e-6));
    QTRY_COMPARE(DeviceFactor(w), std::max(1, fits));
    const QRect game = PlacementIn(area, ratio);
    QVERIFY(QRect(QPoint(), area).contains(game));
    QCOMPARE(Field(w).geometry().topLeft(), game.topLeft());
  }
};

QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
