// The play-field widget: frame loop, skipped frames, painting, the press
// and the explosion's report, zoom, the mark cursor and the pictures from
// the resources. Run once at scale 1 and once with QT_SCALE_FACTOR=2, where
// the field must show the @2x pictures.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <vector>

#include "playfield/fixture_images.h"
#include "playfield/playfield.h"
#include "playfield/resourceimages.h"

using namespace quadrilla;

class PlayFieldTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<PlayField> MakeField(QWidget* parent = nullptr) {
    auto field = std::make_unique<PlayField>(testing::MakeFixtureImages(), parent);
    Board board;
    board.Fill(kNoFigure);
    board(1, 1) = Kind::Pawn;
    field->StartRound(board);
    return field;
  }
  // The colour at play-field pixel (x, y) of what the widget paints.
  static QRgb Shown(QWidget& w, int x, int y) {
    const QImage image = w.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    return image.pixel(qRound(x * dpr), qRound(y * dpr)) & 0xffffff;
  }
  // The @2x pictures (odd blue) are drawn at even surface scales.
  static std::uint32_t Expected(const PlayField& w, std::uint32_t colour) {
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

  // A field shown, painted and active, on which nothing moves yet.
  std::unique_ptr<PlayField> ShownField() {
    auto field = MakeField();
    field->show();
    [&] {
      QVERIFY(QTest::qWaitForWindowExposed(field.get()));
      QTRY_VERIFY(field->FramesDrawn() > 0);  // the first paint: frames may run from now on
    }();
    field->SetApplicationActive(true);
    return field;
  }

  void frameLoopRunsOnlyWhileTheApplicationIsActive() {
    auto field = ShownField();
    QSignalSpy frames(field.get(), &PlayField::frameAdvanced);
    QSignalSpy loop(field.get(), &PlayField::frameLoopChanged);
    field->ExplodeQueen();
    QVERIFY(field->FrameLoopRunning());
    QTRY_VERIFY(frames.count() >= 3);

    field->SetApplicationActive(false);
    QVERIFY(!field->FrameLoopRunning());
    QCOMPARE(loop.count(), 2);
    QCOMPARE(loop[1][0].toBool(), false);
    const double pos = field->Sprites().QueenSprite()->AnimPos();
    const auto seen = frames.count();
    QTest::qWait(100);
    QCOMPARE(frames.count(), seen);
    QCOMPARE(field->Sprites().QueenSprite()->AnimPos(), pos);  // stood still

    field->SetApplicationActive(true);
    QCOMPARE(loop.count(), 3);
    QCOMPARE(loop[2][0].toBool(), true);
    QTRY_VERIFY(frames.count() > seen);
    QVERIFY(field->Sprites().QueenSprite()->AnimPos() > pos);  // resumed where it stood
  }

  // Frames run from the change that sets an animation going until the
  // frame in which the last one stands: a lid shrinks through its 12
  // patterns in 50 frames of 0.24 patterns each, the explosion through its
  // 5 in 21, and a lid opened meanwhile keeps the loop going to its end.
  void frameLoopRunsOnlyWhileSomethingAnimates() {
    auto field = ShownField();
    QVERIFY(!field->FrameLoopRunning());  // a round with nothing moving
    QSignalSpy loop(field.get(), &PlayField::frameLoopChanged);
    std::vector<double> lidAt;  // (2, 2)'s animation after each frame
    int frames = 0;
    connect(field.get(), &PlayField::frameAdvanced, this, [&] {
      ++frames;
      lidAt.push_back(field->Sprites().LidAt({2, 2})->AnimPos());
    });

    field->OpenLid({2, 2});
    QVERIFY(field->FrameLoopRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!field->FrameLoopRunning(), 10000);
    QCOMPARE(frames, 50);
    for (int i = 0; i < 46; ++i) QVERIFY(qAbs(lidAt[i] - 0.24 * (i + 1)) < 1e-9);  // as fast as ever
    QCOMPARE(lidAt.back(), 11.0);
    QCOMPARE(loop.count(), 2);
    QCOMPARE(loop[0][0].toBool(), true);
    QCOMPARE(loop[1][0].toBool(), false);
    QTest::qWait(100);
    QCOMPARE(frames, 50);  // stood still since

    frames = 0;
    field->ExplodeQueen();
    QVERIFY(field->FrameLoopRunning());
    QTRY_VERIFY(frames >= 5);
    field->OpenLid({3, 3});
    const int whenOpened = frames;
    QTRY_VERIFY_WITH_TIMEOUT(!field->FrameLoopRunning(), 10000);
    QCOMPARE(frames, whenOpened + 50);
    QCOMPARE(field->Sprites().QueenSprite()->AnimSpeed(), 0.0);
    QCOMPARE(loop.count(), 4);

    // A lid opens once: opening it again sets nothing going.
    field->OpenLid({2, 2});
    QVERIFY(!field->FrameLoopRunning());
  }

  // The queen's jump, a cross and a new round move nothing: they are
  // painted at once, without a frame.
  void changesThatMoveNothingArePaintedWithoutFrames() {
    auto field = ShownField();
    QSignalSpy frames(field.get(), &PlayField::frameAdvanced);
    QSignalSpy loop(field.get(), &PlayField::frameLoopChanged);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"queen", [&] { field->MoveQueen({1, 8}); }},
        {"cross", [&] { field->CrossOut({1, 1}); }},
        {"round", [&] {
           Board board;
           board.Fill(kNoFigure);
           field->StartRound(board);
         }},
        {"empty board", [&] { field->ShowEmptyBoard(); }},
    };
    for (const auto& [what, change] : changes) {
      const int drawn = field->FramesDrawn();
      change();
      QVERIFY2(!field->FrameLoopRunning(), what);
      QTRY_COMPARE(field->FramesDrawn(), drawn + 1);
      QTest::qWait(50);
      QVERIFY2(field->FramesDrawn() == drawn + 1, what);  // drawn once
    }
    QCOMPARE(Shown(*field, 50, 50), Expected(*field, testing::kDarkSquare));  // the empty board
    QCOMPARE(frames.count(), 0);
    QCOMPARE(loop.count(), 0);
  }

  void framesWithoutChangeMoveButDrawNothing() {
    auto field = MakeField();
    field->SetApplicationActive(false);  // frames by hand only
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    QSignalSpy frames(field.get(), &PlayField::frameAdvanced);
    const int drawn = field->FramesDrawn();
    for (int i = 0; i < 5; ++i) field->RunFrame();
    QCOMPARE(frames.count(), 5);  // every frame is reported
    QCOMPARE(field->FramesDrawn(), drawn);
    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(100, 100));  // the mouse alone draws nothing
    field->RunFrame();
    QCOMPARE(field->FramesDrawn(), drawn);

    field->OpenLid({2, 2});  // the lid of (2, 2) starts to shrink
    field->RunFrame();
    QCOMPARE(field->FramesDrawn(), drawn + 1);
    for (int i = 0; i < 3; ++i) field->RunFrame();  // 0.72: still pattern 0
    QCOMPARE(field->FramesDrawn(), drawn + 1);
    field->RunFrame();
    QCOMPARE(field->FramesDrawn(), drawn + 2);

    // An expose paints the last frame without drawing it again.
    QCOMPARE(Shown(*field, 45 + 22, 90 + 22), Expected(*field, testing::kLidColour));
    QCOMPARE(Shown(*field, 315 + 20, 315 + 20), Expected(*field, testing::kQueenColour));
    QCOMPARE(Shown(*field, 317, 317), Expected(*field, testing::kDarkSquare));
    QCOMPARE(field->FramesDrawn(), drawn + 2);
    for (int i = 0; i < 60; ++i) field->RunFrame();
    QCOMPARE(Shown(*field, 50, 50), Expected(*field, testing::kDarkSquare));  // (2, 2) is open
  }

  static Square PressedAt(const QSignalSpy& presses, int i) { return presses[i][1].value<Square>(); }

  // A press reports its square; a pixel on a square's left or top edge
  // belongs to that square.
  void pressesAreSquares() {
    auto field = MakeField();
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    QSignalSpy presses(field.get(), &PlayField::squarePressed);
    Press(*field, Qt::LeftButton, QPoint(359, 7));
    Press(*field, Qt::RightButton, QPoint(0, 359));
    Press(*field, Qt::LeftButton, QPoint(45, 90));
    Press(*field, Qt::LeftButton, QPoint(44, 89));
    QCOMPARE(presses.count(), 4);
    QCOMPARE(presses[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(PressedAt(presses, 0), (Square{8, 1}));
    QCOMPARE(presses[1][0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(PressedAt(presses, 1), (Square{1, 8}));
    QCOMPARE(PressedAt(presses, 2), (Square{2, 3}));
    QCOMPARE(PressedAt(presses, 3), (Square{1, 2}));

    field->setEnabled(false);  // a field that takes no marks takes no presses
    Press(*field, Qt::LeftButton, QPoint(10, 10));
    QCOMPARE(presses.count(), 4);
  }

  // The explosion's picture reaching the closed lid to its right is
  // reported after the frame's step, so the window may open the lid (or
  // deal a new round) at once; once open it is not reported again.
  void explosionReachingTheLidToItsRightIsReportedAfterTheStep() {
    auto field = MakeField();
    field->SetApplicationActive(false);  // frames by hand only
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    field->MoveQueen({3, 3});
    field->ExplodeQueen();
    QSignalSpy frames(field.get(), &PlayField::frameAdvanced);
    QList<int> reportedInFrame;
    connect(field.get(), &PlayField::explosionReachedLid, this, [&](Square square) {
      QCOMPARE(square, (Square{4, 3}));
      QCOMPARE(field->Sprites().QueenSprite()->PatternIndex(), 1);  // the step is done
      reportedInFrame << static_cast<int>(frames.count()) + 1;
      field->OpenLid(square);
    });
    for (int i = 0; i < 20; ++i) field->RunFrame();
    QCOMPARE(reportedInFrame, QList<int>{5});
    QVERIFY(!field->Sprites().LidClosed({4, 3}));

    // A new round dealt from the report itself.
    field->MoveQueen({5, 5});
    field->ExplodeQueen();
    disconnect(field.get(), &PlayField::explosionReachedLid, this, nullptr);
    int rounds = 0;
    connect(field.get(), &PlayField::explosionReachedLid, this, [&](Square) {
      ++rounds;
      field->StartRound(testing::SampleBoard());
    });
    for (int i = 0; i < 20; ++i) field->RunFrame();
    QCOMPARE(rounds, 1);
    QCOMPARE(field->Sprites().QueenSquare(), kStartSquare);
  }

  // Full screen enlarges the field by a whole factor: the widget grows with
  // it, draws at the finer resolution and still reports the squares pressed.
  void zoomEnlargesTheFieldAndMapsPressesBack() {
    QWidget window;
    auto field = MakeField(&window);
    field->move(10, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy presses(field.get(), &PlayField::squarePressed);
    const auto spritesBefore = field->Sprites().Engine().DrawList().size();

    field->SetZoom(2);
    QCOMPARE(field->Zoom(), 2.0);
    QCOMPARE(field->geometry(), QRect(10, 20, 720, 720));
    QCOMPARE(field->FieldArea(), QRect(0, 0, 720, 720));
    field->RunFrame();
    QCOMPARE(field->Surface().Scale(), 2 * qRound(field->devicePixelRatioF()));
    QCOMPARE(field->Surface().Width(), 360);  // still play-field pixels
    // Every play-field pixel shows as 2x2: the queen's square (8, 8) starts at 315.
    QCOMPARE(Shown(*field, 2 * (315 + 20), 2 * (315 + 20)), Expected(*field, testing::kQueenColour));
    QCOMPARE(Shown(*field, 2 * 317, 2 * 317), Expected(*field, testing::kDarkSquare));

    // Presses map back: both widget pixels of a square's first field pixel
    // are in that square, the one before them in the square before.
    Press(*field, Qt::LeftButton, QPoint(719, 719));
    Press(*field, Qt::RightButton, QPoint(2 * 45, 2 * 90));
    Press(*field, Qt::RightButton, QPoint(2 * 45 + 1, 2 * 90 + 1));
    Press(*field, Qt::LeftButton, QPoint(2 * 45 - 1, 2 * 90 - 1));
    QCOMPARE(presses.count(), 4);
    QCOMPARE(PressedAt(presses, 0), (Square{8, 8}));
    QCOMPARE(PressedAt(presses, 1), (Square{2, 3}));
    QCOMPARE(PressedAt(presses, 2), (Square{2, 3}));
    QCOMPARE(PressedAt(presses, 3), (Square{1, 2}));

    field->SetZoom(3);
    QCOMPARE(field->size(), QSize(1080, 1080));
    field->SetZoom(0);  // never less than one device pixel per field pixel
    const qreal least = 1 / field->devicePixelRatioF();
    QCOMPARE(field->Zoom(), least);
    QCOMPARE(field->size(), QSize(360, 360) * least);
    field->RunFrame();
    QCOMPARE(field->Surface().Scale(), 1);
    field->SetZoom(1);
    QCOMPARE(field->geometry(), QRect(10, 20, 360, 360));
    QCOMPARE(field->Sprites().Engine().DrawList().size(), spritesBefore);
    field->RunFrame();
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
    field->RunFrame();
    const QRgb band = qRgb(255, 230, 0) & 0xffffff, line = 0;
    QVERIFY(!field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), (Square{8, 8}));  // the queen's square

    QRegion painted;
    PaintRecorder recorder(*field, painted);
    field->update();  // one paint of the whole field, after which nothing is pending
    QTRY_VERIFY(!painted.isEmpty());
    painted = QRegion();
    const int drawn = field->FramesDrawn();
    field->MoveMarkCursor(-1, 0);  // the first key only shows it
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), (Square{8, 8}));
    field->MoveMarkCursor(-1, 0);
    QCOMPARE(field->MarkCursorSquare(), (Square{7, 8}));
    QTRY_VERIFY(!painted.isEmpty());
    const QRect squares(270 - 1, 315 - 1, 90 + 2, 45 + 2);  // (7, 8) and (8, 8), a pixel around
    QVERIFY(painted.boundingRect().intersects(QRect(315, 315, 45, 45)));
    QVERIFY2((painted - QRegion(squares)).isEmpty(), qPrintable(QDebug::toString(painted)));
    field->RunFrame();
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
      Square square;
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
  // a disabled field and a new round take it away.
  void markCursorHidesWhenNotInUse() {
    auto field = MakeField();
    field->SetApplicationActive(false);
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
    QVERIFY(!field->MarkCursorShown());

    field->MoveMarkCursor(0, 0);
    field->MoveMarkCursor(-2, -1);
    QCOMPARE(field->MarkCursorSquare(), (Square{6, 7}));
    QVERIFY(field->MarkCursorShown());
    // The queen moving on does not take the cursor along.
    field->MoveQueen({8, 7});
    QCOMPARE(field->MarkCursorSquare(), (Square{6, 7}));

    Mouse(*field, QEvent::MouseMove, Qt::NoButton, QPoint(100, 100));
    QVERIFY(!field->MarkCursorShown());
    field->MoveMarkCursor(0, 1);  // back where it was, without a step
    QCOMPARE(field->MarkCursorSquare(), (Square{6, 7}));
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

    field->MoveMarkCursor(0, 0);
    QCOMPARE(field->MarkCursorSquare(), (Square{6, 7}));
    field->StartRound(testing::SampleBoard());  // a new round
    QVERIFY(!field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), (Square{8, 8}));
  }

  // Hidden (the window's pause), the field goes on with its round but lets
  // its back surface go; shown again it paints the round as it stands.
  void aHiddenFieldShowsTheRoundAsItStandsWhenShownAgain() {
    QWidget window;
    auto field = MakeField(&window);
    field->SetApplicationActive(false);  // frames by hand only
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->RunFrame();
    QCOMPARE(Shown(*field, 45 + 5, 5), Expected(*field, testing::kLidColour));

    field->hide();
    QCOMPARE(field->Surface().PixelWidth(), 0);
    const int drawn = field->FramesDrawn();
    field->OpenLid({2, 1});
    for (int i = 0; i < 60; ++i) field->RunFrame();
    QVERIFY(!field->Sprites().Engine().Animating());
    QCOMPARE(field->FramesDrawn(), drawn);  // nothing drawn while hidden
    QCOMPARE(field->Surface().PixelWidth(), 0);
    field->show();
    const QRgb opened = Shown(*field, 45 + 5, 5);  // painted before the surface's scale is read
    QCOMPARE(opened, Expected(*field, testing::BoardColour(45 + 5, 5)));
    QCOMPARE(Shown(*field, 5, 5), Expected(*field, testing::kLidColour));
    QCOMPARE(field->FramesDrawn(), drawn + 1);  // once, the whole field
  }

  void picturesFromImagesDropAlpha() {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 0));
    image.setPixel(1, 0, qRgba(1, 2, 3, 255));
    const Bitmap p = BitmapFromImage(image);
    QCOMPARE(p.width, 2);
    QVERIFY(SameRgb(p.At(1, 0), Rgb(1, 2, 3)));
    QVERIFY(!SameRgb(p.At(0, 0), Rgb(1, 2, 3)));
  }

  void resourcePicturesFitTheImageList() {
    QVERIFY2(QFile::exists(QStringLiteral(":/images/Schachbrett.png")), "the pictures are not built in");
    const auto images = LoadImageList();
    struct Case { Picture picture; int w, h, count; };
    const Case cases[] = {{Picture::Board, 360, 360, 1},     {Picture::WhiteQueen, 45, 45, 1},
                          {Picture::Queen, 45, 45, 1},       {Picture::Pawn, 45, 45, 1},
                          {Picture::King, 45, 45, 1},        {Picture::Bishop, 45, 45, 1},
                          {Picture::Knight, 45, 45, 1},      {Picture::Rook, 45, 45, 1},
                          {Picture::Lid, 45, 45, 1},         {Picture::OpeningLid, 45, 45, 12},
                          {Picture::Explosion, 48, 32, 5},   {Picture::Cross, 45, 45, 1}};
    QCOMPARE(std::size(cases), std::size_t{kPictureCount});
    for (const Case& c : cases) {
      const ImageItem& item = (*images)[c.picture];
      const char* file = LayoutOf(c.picture).file;
      QVERIFY2(item.Width() == c.w && item.Height() == c.h, file);
      QVERIFY2(item.PatternCount() == c.count, file);
      QVERIFY2(item.HasHires(), file);
    }
    auto opaque = [](const ImageItem& item, int pattern) {
      int n = 0;
      for (int y = 0; y < item.Height(); ++y)
        for (int x = 0; x < item.Width(); ++x) n += item.Opaque(pattern, x, y);
      return n;
    };
    // The pictures keep the promises the engine relies on.
    QCOMPARE(opaque((*images)[Picture::Board], 0), 360 * 360);
    QCOMPARE(opaque((*images)[Picture::Lid], 0), 45 * 45);
    QCOMPARE(opaque((*images)[Picture::OpeningLid], 11), 1);
    QCOMPARE(opaque((*images)[Picture::Explosion], 4), 0);
  }

  // The start stops with one message naming every picture that is missing
  // or holds no whole pattern.
  void picturesThatDoNotLoadAreNamedAtTheStart() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const PictureLayout& layout : kPictureLayouts) {
      const QString file = QLatin1String(layout.file) + QStringLiteral(".png");
      if (layout.picture == Picture::OpeningLid) continue;  // missing
      // A lid where the explosion belongs: 45 pixels wide, a pattern is 48.
      const QString source = layout.picture == Picture::Explosion ? QStringLiteral("Deckel.png") : file;
      QVERIFY(QFile::copy(QStringLiteral(":/images/") + source, dir.filePath(file)));
    }
    try {
      LoadImageList(dir.path());
      QFAIL("no exception");
    } catch (const std::runtime_error& e) {
      const QString message = QString::fromUtf8(e.what());
      QVERIFY2(message.contains(QStringLiteral("Deckelweg.png")), e.what());
      QVERIFY2(message.contains(QStringLiteral("Explosion.png")), e.what());
      QVERIFY2(!message.contains(QStringLiteral("Deckel.png")), e.what());
      QVERIFY2(!message.contains(QStringLiteral("Schachbrett")), e.what());
    }
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, LoadImageList(QStringLiteral(":/no-such-folder")));
  }
};

QTEST_MAIN(PlayFieldTest)
#include "test_playfield.moc"
