// The game on Wayland, through Qt's own Wayland plugin: scripts/wayland_smoke.sh
// runs this against a headless weston (never on the offscreen platform).
//
// The compositor is real: it maps the windows (they become exposed), tells
// the screen's size and takes the close requests' answers. Weston's headless
// backend has no seat, though, so no keyboard: the test plays the
// compositor's part for it. Once the compositor has mapped a window the
// test gives it the keyboard, as wl_keyboard.enter does, and it sends keys
// the way Qt's Wayland plugin delivers wl_keyboard events and its own
// client-side repeats: queued through the window system interface, with the
// compositor's millisecond timestamps, to the window that has the keyboard.
// A held key repeats in the client on Wayland: after the compositor's
// repeat delay the plugin sends release/press pairs flagged as auto-repeat,
// each with the timestamp of the press it repeats, until the real release.
// (The script's second part holds real keys through weston's X11 backend.)
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

#include "game/random.h"
#include "playfield/sound.h"
#include "playfield/ticks.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"
#include "shell/translation.h"
#include "shell/version.h"

using namespace quadrilla;

namespace {

// The weston defaults the compositor announces in wl_keyboard.repeat_info.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 25;  // 40 a second

struct NativeKey {
  Qt::Key key;
  quint32 scanCode;  // XKB key code (evdev + 8)
  quint32 keysym;
  const char* text;
};
constexpr NativeKey kKeys[] = {
    {Qt::Key_Left, 113, 0xff51, ""},   {Qt::Key_Right, 114, 0xff53, ""},
    {Qt::Key_Return, 36, 0xff0d, "\r"}, {Qt::Key_J, 44, 0x006a, "j"},
    {Qt::Key_N, 57, 0x006e, "n"},
};

NativeKey Native(Qt::Key key) {
  for (const NativeKey& k : kKeys)
    if (k.key == key) return k;
  qFatal("no native key for %d", key);
}

QElapsedTimer compositorClock;

ulong Now() { return static_cast<ulong>(compositorClock.elapsed()); }

void SendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, ulong time, bool autorepeat) {
  const NativeKey k = Native(key);
  const quint32 nativeModifiers = modifiers & Qt::AltModifier ? 0x8 : 0;  // Mod1
  QWindowSystemInterface::handleExtendedKeyEvent(QGuiApplication::focusWindow(), time, type, key, modifiers,
                                                 k.scanCode, k.keysym, nativeModifiers,
                                                 QString::fromLatin1(k.text), autorepeat);
}

// A short press and release, as by a quick tap.
void TapKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendKey(QEvent::KeyPress, key, modifiers, Now(), false);
  QTest::qWait(30);
  SendKey(QEvent::KeyRelease, key, modifiers, Now(), false);
}

// A key held down long enough for `repeats` client-side repeats.
void HoldKey(Qt::Key key, int repeats) {
  const ulong pressed = Now();
  SendKey(QEvent::KeyPress, key, Qt::NoModifier, pressed, false);
  QTest::qWait(kRepeatDelayMs);
  for (int i = 0; i < repeats; ++i) {
    SendKey(QEvent::KeyRelease, key, Qt::NoModifier, pressed, true);
    SendKey(QEvent::KeyPress, key, Qt::NoModifier, pressed, true);
    QTest::qWait(kRepeatIntervalMs);
  }
  SendKey(QEvent::KeyRelease, key, Qt::NoModifier, Now(), false);
}

// The compositor gives a mapped window the keyboard (wl_keyboard.enter),
// which Qt's plugin turns into the window's activation.
bool GiveKeyboard(QWindow* window) {
  QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
  return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, 2000);
}

// What a modal box showed while it was open.
struct SeenBox {
  QString title;
  QString text;
  bool exposed = false;  // the compositor mapped it
  bool focused = false;  // and gave it the keyboard
  bool mainWindowVisible = false;
};

// Waits for the next modal box to be mapped, gives it the keyboard, notes
// what it shows, and answers it with a key as a player would. A box that is
// never mapped or does not close on the key is rejected, so that a failure
// can never leave the test hanging.
void AnswerNextBox(SeenBox* seen, Qt::Key key, Qt::KeyboardModifiers modifiers, const QWidget* mainWindow) {
  auto* poll = new QTimer(qApp);
  const QDeadlineTimer deadline(5000);
  QObject::connect(poll, &QTimer::timeout, poll, [=] {
    QWidget* box = QApplication::activeModalWidget();
    QWindow* window = box ? box->windowHandle() : nullptr;
    if (!(window && window->isExposed()) && !deadline.hasExpired()) return;
    poll->stop();
    poll->deleteLater();
    if (!window) return;
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(box);
    seen->title = box->windowTitle();
    if (auto* message = qobject_cast<QMessageBox*>(box)) seen->text = message->text();
    seen->exposed = window->isExposed();
    seen->mainWindowVisible = mainWindow && mainWindow->isVisible();
    seen->focused = seen->exposed && GiveKeyboard(window);
    QTimer::singleShot(3000, qApp, [dialog] {
      if (dialog) dialog->reject();
    });
    if (seen->focused) TapKey(key, modifiers);
  });
  poll->start(10);
}

}  // namespace

class WaylandSmoke : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  // The program's real devices, as main() makes them.
  SteadyTicks ticks_;
  SeededRandom random_{SeededRandom::VaryingSeed()};
  SdlSound sound_;
  std::unique_ptr<HighscoreStore> highscores_;
  std::unique_ptr<MainWindow> form_;

  Square Queen() const { return form_->game().state().queen; }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(InstallGermanTranslation(*qApp));
    QVERIFY(dir_.isValid());
    compositorClock.start();
  }

  void theProgramInfoComesFirstAndIsMapped() {
    highscores_ = std::make_unique<HighscoreStore>(dir_.filePath("Highscore.qdl"));
    form_ = std::make_unique<MainWindow>(MainWindow::Devices{ticks_, random_, sound_, *highscores_});
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    qInfo("screen %dx%d", screen->size().width(), screen->size().height());
    SeenBox info;
    AnswerNextBox(&info, Qt::Key_Return, Qt::NoModifier, form_.get());
    QVERIFY(form_->StartUp(screen->size()));
    QCOMPARE(info.title, QString("Programminfo"));
    QVERIFY(info.exposed);
    QVERIFY(info.focused);
    QVERIFY(!info.mainWindowVisible);
    QVERIFY(QFile::exists(dir_.filePath("Highscore.qdl")));
  }

  void theMainWindowFollowsAndIsMapped() {
    QVERIFY(form_);
    form_->ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY(GiveKeyboard(form_->windowHandle()));
    QVERIFY(form_->isActiveWindow());
    QCOMPARE(form_->windowTitle(), QString("Quadrilla V") + kVersion);
    // The compositor places the window; the program cannot know where.
    qInfo("main window %dx%d, reported at (%d, %d)", form_->width(), form_->height(), form_->x(), form_->y());
  }

  void aHeldArrowKeyMovesTheQueenOneSquare() {
    QVERIFY(form_);
    auto* newGame = form_->findChild<QAction*>("newGameAction");
    QVERIFY(newGame);
    newGame->trigger();
    // The deal comes from its own thread, as for a player.
    QTRY_COMPARE_WITH_TIMEOUT(form_->game().state().phase, Phase::Running, 10000);
    QCOMPARE(Queen(), kStartSquare);
    // Along the bottom row, which the protected area keeps free.
    const struct {
      Qt::Key key;
      Square queen;
    } holds[] = {{Qt::Key_Left, {7, 8}}, {Qt::Key_Left, {6, 8}}, {Qt::Key_Right, {7, 8}}};
    for (const auto& hold : holds) {
      HoldKey(hold.key, 40);  // 1.4 seconds
      QTRY_COMPARE(Queen(), hold.queen);
      QTest::qWait(200);  // and no move comes late
      QCOMPARE(Queen(), hold.queen);
    }
    form_->grab().save("wayland-round.png");
  }

  void closingAsksAndOnlyYesCloses() {
    QVERIFY(form_);
    QWindow* window = form_->windowHandle();
    // The compositor's close request (title-bar button, Alt+F4 in the shell).
    SeenBox no;
    AnswerNextBox(&no, Qt::Key_N, Qt::AltModifier, form_.get());
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
    QCOMPARE(no.title + "|" + no.text, QString("Bestätigung|Programm beenden?"));
    QVERIFY(no.focused);
    QVERIFY(form_->isVisible());

    SeenBox yes;
    AnswerNextBox(&yes, Qt::Key_J, Qt::AltModifier, form_.get());
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
    QCOMPARE(yes.title + "|" + yes.text, QString("Bestätigung|Programm beenden?"));
    QVERIFY(!form_->isVisible());
  }
};

QTEST_MAIN(WaylandSmoke)
#include "wayland_smoke.moc"
