// Drives the main window on the offscreen platform as a player would: it
// finds the window's controls by their object names, presses keys, clicks
// squares, lets the round clock's seconds pass and answers nothing itself
// (box_script.h answers the boxes). The window gets a hand-driven clock, a
// scripted deal and a sound player that records, so no test waits on real
// seconds or depends on where the figures fall.
//
// The play field's own interface is reached only through the functions in
// this header, so that the window's tests follow it from one place.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <stdexcept>
#include <vector>

#include "box_script.h"
#include "fakes/fake_dealer.h"
#include "fakes/fake_devices.h"
#include "fakes/fake_ticks.h"
#include "fakes/scripted_random.h"
#include "playfield/geometry.h"
#include "playfield/playfield.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"
#include "shell/panels.h"
#include "shell/statistics.h"
#include "shell/translation.h"

namespace quadrilla::testing {

// What a lookup that found nothing throws, after failing the test with the name.
class MissingControl : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The object of type T named `name` below `root`. A missing one fails the
// test by its name and throws, rather than leaving a null pointer behind.
template <typename T>
T& Find(QObject& root, const char* name) {
  if (T* found = root.findChild<T*>(QString::fromUtf8(name))) return *found;
  const QByteArray why = QByteArray("no ") + T::staticMetaObject.className() + " named \"" + name + "\" under \"" +
                         root.objectName().toUtf8() + "\"";
  QTest::qFail(why.constData(), __FILE__, __LINE__);
  throw MissingControl(why.toStdString());
}

inline QWidget& Widget(MainWindow& window, const char* name) { return Find<QWidget>(window, name); }
inline QToolButton& Button(MainWindow& window, const char* name) { return Find<QToolButton>(window, name); }
inline QLabel& Label(MainWindow& window, const char* name) { return Find<QLabel>(window, name); }
inline BevelPanel& Panel(MainWindow& window, const char* name) { return Find<BevelPanel>(window, name); }
inline QAction& Action(MainWindow& window, const char* name) { return Find<QAction>(window, name); }
// The life icons and the threat slots from the top, counted from 0.
inline QLabel& LifeIcon(MainWindow& window, int slot) {
  return Label(window, QByteArray("lifeIcon" + QByteArray::number(slot + 1)).constData());
}
inline QLabel& ThreatIcon(MainWindow& window, int slot) {
  return Label(window, QByteArray("threatIcon" + QByteArray::number(slot + 1)).constData());
}
inline QString Caption(MainWindow& window, const char* panel) { return Panel(window, panel).caption(); }

// ---------------------------------------------------------------------------
// The play field

inline PlayField& FieldOf(MainWindow& window) { return Find<PlayField>(window, "playField"); }
// The field as a widget: where it lies, whether it shows and takes presses.
inline QWidget& Field(MainWindow& window) { return FieldOf(window); }

inline bool LidClosedOnField(MainWindow& window, Square square) { return FieldOf(window).Sprites().LidClosed(square); }
inline bool CrossOnField(MainWindow& window, Square square) { return FieldOf(window).Sprites().CrossAt(square) != nullptr; }
// The board's picture is on the field.
inline bool BoardOnField(MainWindow& window) { return FieldOf(window).Sprites().BoardSprite() != nullptr; }
// The lid on `square` is the opening lid's picture.
inline bool LidOpeningOnField(MainWindow& window, Square square) {
  PlayField& field = FieldOf(window);
  const Sprite* lid = field.Sprites().LidAt(square);
  return lid != nullptr && lid->Image() == &field.Sprites().Images()[Picture::OpeningLid];
}
// The field's shown pixel (play-field pixels at zoom 1) is the board picture's.
inline bool FieldShowsBoardAt(MainWindow& window, QPoint pixel) {
  PlayField& field = FieldOf(window);
  const Bitmap& board = field.Sprites().Images()[Picture::Board].Pixels();
  return field.Surface().Scale() == 1 &&
         (field.Surface().FieldPixel(pixel.x(), pixel.y()) & 0xffffffu) == (board.At(pixel.x(), pixel.y()) & 0xffffffu);
}
inline int SpritesOnField(MainWindow& window) { return static_cast<int>(FieldOf(window).Sprites().Engine().DrawList().size()); }
inline bool FrameLoopRunning(MainWindow& window) { return FieldOf(window).FrameLoopRunning(); }
inline void RunFrame(MainWindow& window) { FieldOf(window).RunFrame(); }
inline void SetApplicationActive(MainWindow& window, bool active) { FieldOf(window).SetApplicationActive(active); }
inline qreal FieldZoom(MainWindow& window) { return FieldOf(window).Zoom(); }
inline bool MarkCursorShown(MainWindow& window) { return FieldOf(window).MarkCursorShown(); }
inline Square MarkCursorSquare(MainWindow& window) { return FieldOf(window).MarkCursorSquare(); }

// The middle of a square in the field's pixels at zoom 1.
inline QPoint SquareCentre(Square square) {
  return QPoint(SquareCorner(square.col) + kSquarePixels / 2, SquareCorner(square.row) + kSquarePixels / 2);
}
// A press on the field at a pixel of the unzoomed field.
inline void PressField(MainWindow& window, QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
  PlayField& field = FieldOf(window);
  QTest::mouseClick(&field, button, Qt::NoModifier, pixel * field.Zoom());
}
inline void ClickSquare(MainWindow& window, Square square) { PressField(window, SquareCentre(square)); }

// The accessible name of the board's cell on `square`, as a screen reader reads it.
inline QString CellNameOn(MainWindow& window, Square square) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Field(window));
  // The cells row by row from the top left.
  QAccessibleInterface* cell = board ? board->child((square.row - 1) * kBoardSize + (square.col - 1)) : nullptr;
  return cell ? cell->text(QAccessible::Name) : QString();
}

// ---------------------------------------------------------------------------
// The round

// Every round of a test is dealt onto these squares, in dealing order: 8
// pawns, 2 bishops, 2 knights, 2 rooks, the queen, the king. The bottom row
// (the protected area) stays empty, and so does column 8 below the rook on
// (8, 1); that rook and the king on (7, 7) threaten the start square.
inline const std::vector<Square> kDeal = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2},  // pawns
    {1, 3}, {2, 3},                                                  // bishops
    {3, 3}, {4, 3},                                                  // knights
    {8, 1}, {1, 4},                                                  // rooks
    {2, 4},                                                          // queen
    {7, 7}};                                                         // king
// With two sets the second one fills columns 5 and 6 of rows 1 to 5 and
// column 7 above the king.
inline std::vector<Square> DealOf(FigureSets sets) {
  std::vector<Square> deal = kDeal;
  if (sets == FigureSets::Two) {
    for (int col = 5; col <= 6; ++col)
      for (int row = 1; row <= 5; ++row) deal.push_back({col, row});
    for (int row = 1; row <= 6; ++row) deal.push_back({7, row});
  }
  return deal;
}
constexpr Square kPawnSquare{1, 1};
constexpr Square kKingSquare{7, 7};

// The boxes' "title|text", as BoxScript::Shown() lists them.
inline const QString kAbortGame = "Bestätigung|Soll das aktuelle Spiel wirklich abgebrochen werden?";
inline const QString kNewPuzzle = "Bestätigung|Soll wirklich ein neues Rätsel generiert werden?";
inline const QString kOptionChange =
    "Warnung|Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein eventuell laufendes "
    "Spiel wird beendet. Weiter?";
inline const QString kGameLost =
    "Information|Leider haben Sie dieses Spiel verloren. Möchten Sie ein neues beginnen?";
inline const QString kQuit = "Bestätigung|Programm beenden?";

// A window over the devices the tests give it: the hand-driven clock, the
// scripted deal made at once, the recording sound player, the real
// high-score file and statistics beside it (the kept game has tests of its
// own).
struct WindowRig {
  explicit WindowRig(const QString& highscorePath)
      : highscores(highscorePath),
        statistics(QFileInfo(highscorePath).dir().filePath(kStatisticsFileName)),
        window({ticks, random, sound, highscores, &dealer, nullptr, &statistics}) {
    random.refill = [this] { return DealDraws(DealOf(window.game().state().options.sets)); };
  }
  const GameState& State() const { return window.game().state(); }

  FakeTicks ticks{100000};
  ScriptedRandom random;
  RecordingSound sound;
  HighscoreStore highscores;
  ImmediateDealer dealer;
  Statistics statistics;
  MainWindow window;
};

// Start-up run with the program info answered, the window shown and active.
inline void Start(MainWindow& window) {
  BoxScript boxes({BoxScript::Close()});
  QVERIFY(window.StartUp(QSize(800, 600)));
  QCOMPARE(boxes.Shown(), QStringList{"Programminfo|"});
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// One window per test in a folder of its own; each test class keeps one and
// calls Init() and Cleanup() from its init() and cleanup().
class WindowFixture {
 public:
  // Once per test class: the windows the tests close do not end the
  // application, and every text is German.
  static void PrepareApplication() {
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(InstallGermanTranslation(*qApp));
  }
  void Init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }
  // Closing asks; the fixture answers Yes.
  void Cleanup() {
    if (rig_) {
      BoxScript boxes({BoxScript::Answer("&Ja")});
      rig_->window.close();
    }
    Dismantle();
  }

  QString HighscorePath() const { return dir_->filePath("Highscore.qdl"); }
  QString PathInFolder(const QString& name) const { return dir_->filePath(name); }

  // A window over the test's devices; no start-up step run yet.
  MainWindow& Made(const QString& highscorePath) {
    rig_ = std::make_unique<WindowRig>(highscorePath);
    return rig_->window;
  }
  MainWindow& Made() { return Made(HighscorePath()); }
  MainWindow& Started() {
    MainWindow& window = Made();
    Start(window);
    return window;
  }
  // Gone without the closing question.
  void Dismantle() { rig_.reset(); }

  WindowRig& Rig() { return *rig_; }
  MainWindow& Window() { return rig_->window; }
  const GameState& State() const { return rig_->State(); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<WindowRig> rig_;
};

// A key press and release through the window, as the platform sends them:
// focus, shortcuts and all.
inline void Key(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Lets the event loop run until the round has its deal: at once with the
// tests' own dealer, when its thread is done with the window's.
inline void AwaitDeal(MainWindow& window) {
  QTRY_VERIFY_WITH_TIMEOUT(window.game().state().phase != Phase::Dealing, 60000);
}

inline void StartGame(MainWindow& window) {
  Action(window, "newGameAction").trigger();
  AwaitDeal(window);
  QCOMPARE(window.game().state().phase, Phase::Running);
}

// The five wrong marks on the protected bottom row make the queen explode.
inline void ExplodeByErrors(MainWindow& window) {
  for (int col = 1; col <= 5; ++col) ClickSquare(window, {col, 8});
}

// The round clock's timer fires, as a single shot does once its interval
// has passed: no longer active, it emits its timeout.
inline QTimer& RoundClock(MainWindow& window) { return Find<QTimer>(window, "roundClock"); }
inline void FireRoundClock(MainWindow& window) {
  QTimer& clock = RoundClock(window);
  clock.stop();
  QVERIFY(QMetaObject::invokeMethod(&clock, "timeout"));
}
// Lets a second pass on the clock: the round clock's event counts it.
inline void PassSecond(WindowRig& rig) {
  rig.ticks.Advance(1000);
  FireRoundClock(rig.window);
}

// Walks the mark cursor to the square with I, J, K and L (the first key
// only shows it).
inline void WalkMarkCursor(MainWindow& window, Square square) {
  if (!MarkCursorShown(window)) Key(window, Qt::Key_I);
  for (int step = 0; step < 8; ++step) {
    const Square at = MarkCursorSquare(window);
    if (at.col != square.col) Key(window, at.col < square.col ? Qt::Key_L : Qt::Key_J);
    if (at.row != square.row) Key(window, at.row < square.row ? Qt::Key_K : Qt::Key_I);
  }
  QVERIFY(MarkCursorShown(window));
  QCOMPARE(MarkCursorSquare(window), square);
}

// Each round: one right mark, then five wrong ones, then W, until one life
// is left; the window then stands at the last life's explosion.
inline void LoseAllButTheLastLife(MainWindow& window) {
  for (int round = 0; round < kLives - 1; ++round) {
    ClickSquare(window, kPawnSquare);
    ExplodeByErrors(window);
    QVERIFY(Button(window, "continueButton").isEnabled());
    Key(window, Qt::Key_W);
  }
  QCOMPARE(window.game().state().lives, 1);
}

// As above, and the last round too: one right mark, the explosion, and W
// loses the game with the steps for the boxes that then come.
inline void LoseAllLives(MainWindow& window, BoxScript& boxes, const QList<BoxScript::Step>& atGameOver) {
  LoseAllButTheLastLife(window);
  ClickSquare(window, kPawnSquare);
  ExplodeByErrors(window);
  QVERIFY(window.game().state().score > 0);
  for (const BoxScript::Step& step : atGameOver) boxes.Expect(step);
  Key(window, Qt::Key_W);
}

inline bool SamePicture(const QPixmap& a, const QPixmap& b) {
  return !a.isNull() && a.toImage().convertToFormat(QImage::Format_ARGB32) ==
                            b.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quadrilla::testing
