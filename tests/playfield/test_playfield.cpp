// The play-field widget: frame loop, skipped frames, painting, mouse, zoom
// and the pictures from the resources. Run once at scale 1 and once
// with QT_SCALE_FACTOR=2, where the field must show the @2x pictures.
#include <QSignalSpy>
#include <QtTest>

#include "fakes/fake_devices.h"
#include "playfield/fixture_images.h"
#include "playfield/playfieldwidget.h"
#include "playfield/resourceimages.h"

using namespace quadrilla;
using quadrilla::testing::RecordingSound;

class PlayFieldWidgetTest : public QObject {
  Q_OBJECT

 private:
  RecordingSound sound_;
  GameState state_;

  std::unique_ptr<PlayFieldWidget> MakeField(QWidget* parent = nullptr) {
    auto field = std::make_unique<PlayFieldWidget>(testing::MakeFixtureImages(), sound_, &state_, parent);
    Board board;
    board.Fill(kEmpty);
    board(1, 1) = kPawn;
    testing::MakeRoundSprites(*field, board);
    return field;
  }
  // The colour at play-field pixel (x, y) of what the widget paints.
  static QRgb Shown(QWidget& w, int x, int y) {
    const QImage image = w.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    return image.pixel(qRound(x * dpr), qRound(y * dpr)) & 0xffffff;
  }
  // The @2x pictures (odd blue) are drawn at even surface scales.
  static std::uint32_t Expected(const PlayFieldWidget& w, std::uint32_t colour) {
    return (w.Surface().Scale() % 2 == 0 ? (colour | 1u) : colour) & 0xffffff;
  }
  // Mouse events with exact positions (QTest's go through the screen and
  // may round differently at scale factor 2).
  static void Mouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, QPoint pos) {
    QMouseEvent event(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
  }
  static void Press(QWidget& w, Qt::MouseButton button, QPoint pos) {
    Mouse(w, QEvent::MouseButtonPress, button, pos);
    Mouse(w, QEvent::MouseButtonRelease, button, pos);
  }

  // Collects the areas the widget paints.
  class PaintRecorder : public QObject {
   public:
    PaintRecorder(QWidget& w, QRegion& painted) : painted_(painted) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
      return false;
    }

   private:
    QRegion& painted_;
  };

 private slots:
  void scaleIsAsAsked() {
    QWidget w;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QCOMPARE(w.devicePixelRatioF(), 2.0);
  }

  void frameLoopRunsOnlyWhileTheApplicationIsActive() {
    auto field = MakeField();
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    QTRY_VERIFY(field->FrameLoopRunning() || QGuiApplication::applicationState() != Qt::ApplicationActive);
    field->SetApplicationActive(true);
    QVERIFY(field->FrameLoopRunning());
    QSignalSpy frames(field.get(), &PlayFieldWidget::frameMoved);
    field->ExplodePlayer();
    QTRY_VERIFY(frames.count() >= 3);

    field->SetApplicationActive(false);
    QVERIFY(!field->FrameLoopRunning());
    const double pos = field->PlayerSprite()->AnimPos();
    const auto seen = frames.count();
    QTest::qWait(100);
    QCOMPARE(frames.count(), seen);
    QCOMPARE(field->PlayerSprite()->AnimPos(), pos);  // stood still

    field->SetApplicationActive(true);
    QTRY_VERIFY(frames.count() > seen);
    QVERIFY(field->PlayerSprite()->AnimPos() > pos);  // resumed where it stood
  }

  void framesWithoutChangeMoveButDrawNothing() {
    auto field = MakeField();
    field->SetApplicationActive(false);  // frames by hand only
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    int moves = 0;
    field->SetPlayerMoveHandler([&] { ++moves; });
    const int drawn = field->FramesDrawn();
    for (int i = 0; i < 5; ++i) field->DXTimer1Timer();
    QCOMPARE(moves, 5);  // the rules' handler runs every frame
    QCOMPARE(field->FramesDrawn(), drawn);
    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(100, 100));  // the probe shows nothing
    field->DXTimer1Timer();
    QCOMPARE(field->FramesDrawn(), drawn);

    field->SetProbePosition(60, 60);
    field->ProbeCollisionTest();  // the lid of (2, 2) starts to shrink
    field->DXTimer1Timer();
    QCOMPARE(field->FramesDrawn(), drawn + 1);
    for (int i = 0; i < 3; ++i) field->DXTimer1Timer();  // 0.72: still pattern 0
    QCOMPARE(field->FramesDrawn(), drawn + 1);
    field->DXTimer1Timer();
    QCOMPARE(field->FramesDrawn(), drawn + 2);

    // An expose paints the last frame without drawing it again.
    QCOMPARE(Shown(*field, 45 + 22, 90 + 22), Expected(*field, testing::kLidColour));
    QCOMPARE(Shown(*field, 315 + 20, 315 + 20), Expected(*field, testing::kQueenColour));
    QCOMPARE(Shown(*field, 317, 317), Expected(*field, testing::kDarkSquare));
    QCOMPARE(field->FramesDrawn(), drawn + 2);
    for (int i = 0; i < 60; ++i) field->DXTimer1Timer();
    QCOMPARE(Shown(*field, 50, 50), Expected(*field, testing::kDarkSquare));  // (2, 2) is open
  }

  void mousePositionsArePlayFieldPixels() {
    auto field = MakeField();
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    QSignalSpy presses(field.get(), &PlayFieldWidget::mousePressed);
    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(45, 90));
    QCOMPARE(field->ProbeSprite()->GetBoundsRect(), (Rect{45, 90, 46, 91}));
    Press(*field, Qt::LeftButton, QPoint(359, 7));
    Press(*field, Qt::RightButton, QPoint(0, 359));
    QCOMPARE(presses.count(), 2);
    QCOMPARE(presses[0][0].value<MouseButton>(), MouseButton::Left);
    QCOMPARE(presses[0][1].toInt(), 359);
    QCOMPARE(presses[0][2].toInt(), 7);
    QCOMPARE(presses[1][0].value<MouseButton>(), MouseButton::Right);
    // A press puts the probe under it even without a move before.
    QCOMPARE(field->ProbeSprite()->GetBoundsRect(), (Rect{0, 359, 1, 360}));

    field->setEnabled(false);  // the rules' "DXDraw1 disabled"
    Press(*field, Qt::LeftButton, QPoint(10, 10));
    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(20, 20));
    QCOMPARE(presses.count(), 2);
    QCOMPARE(field->ProbeSprite()->GetBoundsRect(), (Rect{0, 359, 1, 360}));
  }

  // Full screen enlarges the field by a whole factor: the widget grows with
  // it, draws at the finer resolution and still reports play-field pixels.
  void zoomEnlargesTheFieldAndMapsPressesBack() {
    QWidget window;
    auto field = MakeField(&window);
    field->move(10, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy presses(field.get(), &PlayFieldWidget::mousePressed);
    const auto spritesBefore = field->Engine().Count();

    field->SetZoom(2);
    QCOMPARE(field->Zoom(), 2);
    QCOMPARE(field->geometry(), QRect(10, 20, 720, 720));
    QCOMPARE(field->FieldArea(), QRect(0, 0, 720, 720));
    field->DXTimer1Timer();
    QCOMPARE(field->Surface().Scale(), 2 * qRound(field->devicePixelRatioF()));
    QCOMPARE(field->Surface().Width(), 360);  // still play-field pixels
    // Every play-field pixel shows as 2x2: the queen's square (8, 8) starts at 315.
    QCOMPARE(Shown(*field, 2 * (315 + 20), 2 * (315 + 20)), Expected(*field, testing::kQueenColour));
    QCOMPARE(Shown(*field, 2 * 317, 2 * 317), Expected(*field, testing::kDarkSquare));

    // Presses map back: the last widget pixel of a field pixel is still that pixel.
    Press(*field, Qt::LeftButton, QPoint(719, 719));
    Press(*field, Qt::RightButton, QPoint(2 * 45 + 1, 2 * 90 + 1));
    Press(*field, Qt::LeftButton, QPoint(0, 0));
    QCOMPARE(presses.count(), 3);
    QCOMPARE(presses[0][1].toInt(), 359);
    QCOMPARE(presses[0][2].toInt(), 359);
    QCOMPARE(presses[1][1].toInt(), 45);
    QCOMPARE(presses[1][2].toInt(), 90);
    QCOMPARE(presses[2][1].toInt(), 0);
    QCOMPARE(field->ProbeSprite()->GetBoundsRect(), (Rect{0, 0, 1, 1}));

    // A pause shrinks the field to 1x1 field pixels, enlarged alike; presses
    // beside it reach nothing.
    field->SetFieldSize(1, 1);
    QCOMPARE(field->size(), QSize(2, 2));
    Press(*field, Qt::LeftButton, QPoint(1, 1));
    QCOMPARE(presses.count(), 4);
    field->SetFieldSize(360, 360);
    QCOMPARE(field->size(), QSize(720, 720));

    field->SetZoom(3);
    QCOMPARE(field->size(), QSize(1080, 1080));
    field->SetZoom(0);  // never smaller than the field itself
    QCOMPARE(field->Zoom(), 1);
    QCOMPARE(field->geometry(), QRect(10, 20, 360, 360));
    QCOMPARE(field->Engine().Count(), spritesBefore);
    field->DXTimer1Timer();
    QCOMPARE(field->Surface().Scale(), qRound(field->devicePixelRatioF()));
    QCOMPARE(Shown(*field, 45 + 2, 2), Expected(*field, testing::kLidColour));
  }

  // The mark cursor is painted over the field, a bright band with a black
  // line within, just inside its square; it walks within the board and
  // repaints only the squares it leaves and enters.
  void markCursorFrameIsPaintedOverItsSquareOnly() {
    auto field = MakeField();
    field->SetApplicationActive(false);  // frames by hand only
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    field->DXTimer1Timer();
    const QRgb band = qRgb(255, 230, 0) & 0xffffff, line = 0;
    QVERIFY(!field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), QPoint(8, 8));  // the queen's square

    QRegion painted;
    PaintRecorder recorder(*field, painted);
    QTRY_VERIFY(!painted.isEmpty());  // the first frame's paint
    painted = QRegion();
    const int drawn = field->FramesDrawn();
    field->MoveMarkCursor(-1, 0);  // the first key only shows it
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), QPoint(8, 8));
    field->MoveMarkCursor(-1, 0);
    QCOMPARE(field->MarkCursorSquare(), QPoint(7, 8));
    QTRY_VERIFY(!painted.isEmpty());
    const QRect squares(270 - 1, 315 - 1, 90 + 2, 45 + 2);  // (7, 8) and (8, 8), a pixel around
    QVERIFY(painted.boundingRect().intersects(QRect(315, 315, 45, 45)));
    QVERIFY2((painted - QRegion(squares)).isEmpty(), qPrintable(QDebug::toString(painted)));
    field->DXTimer1Timer();
    QCOMPARE(field->FramesDrawn(), drawn);  // the back surface was not drawn again

    QCOMPARE(Shown(*field, 270, 315), band);
    QCOMPARE(Shown(*field, 270 + 44, 315 + 44), band);
    QCOMPARE(Shown(*field, 270 + 1, 315 + 20), band);
    QCOMPARE(Shown(*field, 270 + 2, 315 + 20), line);
    QCOMPARE(Shown(*field, 270 + 42, 315 + 20), line);
    QCOMPARE(Shown(*field, 270 + 3, 315 + 20), Expected(*field, testing::kLidColour));
    QCOMPARE(Shown(*field, 315, 315), Expected(*field, testing::BoardColour(315, 315)));  // left behind
    QCOMPARE(Shown(*field, 269, 315), Expected(*field, testing::kLidColour));              // the neighbour

    // It stops at the board's edges.
    struct Walk {
      int columns, rows, times;
      QPoint square;
    };
    const Walk walks[] = {{0, 1, 1, {7, 8}}, {1, 0, 5, {8, 8}}, {0, -1, 9, {8, 1}},
                          {-1, 0, 9, {1, 1}}, {0, -1, 1, {1, 1}}, {-1, 0, 1, {1, 1}}};
    for (const Walk& walk : walks) {
      for (int i = 0; i < walk.times; ++i) field->MoveMarkCursor(walk.columns, walk.rows);
      QCOMPARE(field->MarkCursorSquare(), walk.square);
    }
    QCOMPARE(Shown(*field, 0, 0), band);

    // At the zoom every line is as much thicker.
    field->SetZoom(2);
    QCOMPARE(Shown(*field, 3, 40), band);
    QCOMPARE(Shown(*field, 4, 40), line);
    QCOMPARE(Shown(*field, 5, 40), line);
    QCOMPARE(Shown(*field, 6, 40), Expected(*field, testing::kLidColour));
    field->SetZoom(1);
  }

  // The cursor shows only while the keys use it: a real mouse move, a press,
  // a disabled or shrunk field and a new round take it away.
  void markCursorHidesWhenNotInUse() {
    auto field = MakeField();
    field->SetApplicationActive(false);
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    QSignalSpy presses(field.get(), &PlayFieldWidget::mousePressed);
    field->PressAtMarkCursor();  // hidden: no press
    QCOMPARE(presses.count(), 0);

    field->MoveMarkCursor(0, 0);
    field->MoveMarkCursor(-2, -1);
    QCOMPARE(field->MarkCursorSquare(), QPoint(6, 7));
    field->PressAtMarkCursor();  // a left press on the square's centre pixel
    QCOMPARE(presses.count(), 1);
    QCOMPARE(presses[0][0].value<MouseButton>(), MouseButton::Left);
    QCOMPARE(presses[0][1].toInt(), 5 * 45 + 22);
    QCOMPARE(presses[0][2].toInt(), 6 * 45 + 22);
    QCOMPARE(field->ProbeSprite()->GetBoundsRect(), (Rect{247, 292, 248, 293}));
    QVERIFY(field->MarkCursorShown());

    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(100, 100));
    QVERIFY(!field->MarkCursorShown());
    field->MoveMarkCursor(0, 1);  // back where it was, without a step
    QCOMPARE(field->MarkCursorSquare(), QPoint(6, 7));
    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(100, 100));  // the same place again
    QVERIFY(field->MarkCursorShown());
    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(101, 100));
    QVERIFY(!field->MarkCursorShown());

    field->MoveMarkCursor(0, 0);
    Press(*field, Qt::RightButton, QPoint(101, 100));
    QVERIFY(!field->MarkCursorShown());

    field->MoveMarkCursor(0, 0);
    field->setEnabled(false);
    QVERIFY(!field->MarkCursorShown());
    field->MoveMarkCursor(0, 0);
    QVERIFY(!field->MarkCursorShown());
    field->setEnabled(true);
    field->SetFieldSize(1, 1);
    field->MoveMarkCursor(0, 0);
    QVERIFY(!field->MarkCursorShown());
    field->SetFieldSize(360, 360);

    field->MoveMarkCursor(0, 0);
    QCOMPARE(field->MarkCursorSquare(), QPoint(6, 7));
    field->ClearSprites();  // a new round
    testing::MakeRoundSprites(*field, testing::SampleBoard());
    QVERIFY(!field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), QPoint(8, 8));
  }

  void pauseShrinksTheBackSurface() {
    auto field = MakeField();
    field->SetApplicationActive(false);
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    field->SetFieldSize(1, 1);
    QCOMPARE(field->size(), QSize(1, 1));
    field->DXTimer1Timer();
    QCOMPARE(field->Surface().Width(), 1);
    field->SetFieldSize(360, 360);
    field->DXTimer1Timer();
    QCOMPARE(field->Surface().Width(), 360);
    QCOMPARE(Shown(*field, 45 + 22, 22), Expected(*field, testing::kLidColour));
  }

  void picturesFromImagesDropAlpha() {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 0));
    image.setPixel(1, 0, qRgba(1, 2, 3, 255));
    const Picture p = PictureFromImage(image);
    QCOMPARE(p.width, 2);
    QVERIFY(SameRgb(p.At(1, 0), Rgb(1, 2, 3)));
    QVERIFY(!SameRgb(p.At(0, 0), Rgb(1, 2, 3)));
  }

  void resourcePicturesFitTheImageList() {
    QVERIFY2(QFile::exists(QStringLiteral(":/images/Schachbrett.png")), "the pictures are not built in");
    const auto images = LoadImageList();
    struct Case { const char* name; int w, h, count; };
    const Case cases[] = {{"Schachbrett", 360, 360, 1}, {"Dame_weiss", 45, 45, 1}, {"Turm", 45, 45, 1},
                          {"Deckel", 45, 45, 1},        {"Deckelweg", 45, 45, 12}, {"Explosion", 48, 32, 5},
                          {"Weg", 45, 45, 1},           {"leer", 0, 0, 0}};
    for (const Case& c : cases) {
      const ImageItem& item = images->Find(c.name);
      QCOMPARE(item.Width(), c.w);
      QCOMPARE(item.Height(), c.h);
      QCOMPARE(item.PatternCount(), c.count);
      if (c.count) QVERIFY2(item.HasHires(), c.name);
    }
    auto opaque = [](const ImageItem& item, int pattern) {
      int n = 0;
      for (int y = 0; y < item.Height(); ++y)
        for (int x = 0; x < item.Width(); ++x) n += item.Opaque(pattern, x, y);
      return n;
    };
    // The pictures keep the promises the engine relies on.
    QCOMPARE(opaque(images->Find("Schachbrett"), 0), 360 * 360);
    QCOMPARE(opaque(images->Find("Deckel"), 0), 45 * 45);
    QCOMPARE(opaque(images->Find("Deckelweg"), 11), 1);
    QCOMPARE(opaque(images->Find("Explosion"), 4), 0);
  }
};

QTEST_MAIN(PlayFieldWidgetTest)
#include "test_playfield_widget.moc"
