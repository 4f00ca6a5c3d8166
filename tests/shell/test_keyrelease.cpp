// The key filter with made-up key events carrying timestamps, as the X
// server sends them for held keys: repeat release/press pairs with equal
// timestamps, flagged as repeats by Qt or not, with or without modifiers,
// and with pauses longer than the filter's wait where they fall.
#include <QKeyEvent>
#include <QTest>

#include "shell/keyrelease.h"

using namespace quadrilla;
using namespace std::chrono_literals;

namespace {

// One step of a key stream: an event, or a pause longer than the wait.
struct Step {
  enum Kind { Press, Release, Override, Pause } kind;
  int key = 0;
  quint64 time = 0;
  bool flagged = false;  // Qt's autorepeat flag
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

}  // namespace

Q_DECLARE_METATYPE(Step)

namespace {

Step P(int key, quint64 time, Qt::KeyboardModifiers mods = {}, bool flagged = false) {
  return {Step::Press, key, time, flagged, mods};
}
Step R(int key, quint64 time, Qt::KeyboardModifiers mods = {}, bool flagged = false) {
  return {Step::Release, key, time, flagged, mods};
}
Step O(int key, quint64 time, Qt::KeyboardModifiers mods = {}) { return {Step::Override, key, time, false, mods}; }
const Step T{Step::Pause};

using Stream = QList<Step>;

// Short, so that a test can let many waits pass.
constexpr std::chrono::milliseconds kWait = 2ms;
void Pause() {
  QTest::qSleep(3 * kWait.count());
  QCoreApplication::processEvents();
}

void Send(QObject& window, const Step& step) {
  const QEvent::Type type = step.kind == Step::Press     ? QEvent::KeyPress
                            : step.kind == Step::Release ? QEvent::KeyRelease
                                                         : QEvent::ShortcutOverride;
  QKeyEvent event(type, step.key, step.modifiers, QString(), step.flagged);
  event.setTimestamp(step.time);
  QCoreApplication::sendEvent(&window, &event);
}

// Plays a stream into a filter watching a plain object; returns the keys of
// the releases it passed on, in order.
QList<int> Play(const Stream& stream) {
  QObject window;
  QList<int> delivered;
  new KeyReleaseFilter(&window, [&](int key) { delivered << key; }, kWait);
  for (const Step& step : stream) {
    if (step.kind == Step::Pause) {
      Pause();
      continue;
    }
    Send(window, step);
  }
  Pause();
  return delivered;
}

// A key held from `start` for `repeats` repeats 40 ms apart, then let go.
// The repeats' halves are flagged by Qt where `flags` has a 1 (the pattern
// is used round robin).
Stream Held(int key, Qt::KeyboardModifiers mods, quint64 start, int repeats, const QString& flags) {
  Stream stream{P(key, start, mods), T};
  for (int i = 0; i < repeats; ++i) {
    const quint64 time = start + 660 + 40 * i;
    const bool flagged = flags[i % flags.size()] == '1';
    stream << R(key, time, mods, flagged) << P(key, time, mods, flagged) << T;
  }
  stream << R(key, start + 700 + 40 * repeats, mods) << T;
  return stream;
}

}  // namespace

class TestKeyRelease : public QObject {
  Q_OBJECT

 private slots:
  void heldKeyGivesOneReleasePerPhysicalPress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("flags");
    const QList<QPair<const char*, int>> keys{
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"W", Qt::Key_W}};
    const QList<QPair<const char*, Qt::KeyboardModifiers>> modifiers{
        {"", Qt::NoModifier},
        {" Shift", Qt::ShiftModifier},
        {" Ctrl", Qt::ControlModifier},
        {" Alt", Qt::AltModifier},
        {" Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier}};
    // Some repeats flagged, as Qt 6.4 does on X11.
    for (const auto& [keyName, key] : keys)
      for (const auto& [modName, mods] : modifiers)
        QTest::addRow("%s%s", keyName, modName) << key << mods << QString("0010");
    QTest::newRow("Left none flagged") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QString("0");
    QTest::newRow("Left all flagged (Wayland)") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QString("1");
  }
  void heldKeyGivesOneReleasePerPhysicalPress() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, flags);
    // Held twice, 5 repeats each.
    const Stream stream = Held(key, modifiers, 1000, 5, flags) + Held(key, modifiers, 5000, 5, flags);
    QCOMPARE(Play(stream), (QList<int>{key, key}));
  }

  void onlyAPressOfTheSameKeyAndTimeMakesARepeat_data() {
    QTest::addColumn<Stream>("stream");
    QTest::addColumn<QList<int>>("delivered");
    const int L = Qt::Key_Left, U = Qt::Key_Up, W = Qt::Key_W;
    QTest::newRow("real release, later press within the wait")
        << Stream{P(L, 100), T, R(L, 200), P(L, 230), T, R(L, 300)} << QList<int>{L, L};
    QTest::newRow("quick presses, pauses between")
        << Stream{P(L, 100), T, R(L, 150), T, P(L, 151), T, R(L, 190)} << QList<int>{L, L};
    QTest::newRow("another key's press at the same time")
        << Stream{P(L, 100), T, R(L, 300), P(U, 300), T, R(U, 400)} << QList<int>{L, U};
    QTest::newRow("another key let go amid a held key's repeats")
        << Stream{P(L, 100), T, P(U, 500), T, R(L, 760), R(U, 760), P(L, 760), T, R(L, 800), P(L, 800), T, R(L, 1200)}
        << QList<int>{U, L};
    QTest::newRow("two held keys released together")
        << Stream{P(L, 100), P(U, 110), T, R(U, 760), P(U, 760), T, R(L, 900), R(U, 900)} << QList<int>{L, U};
    // A menu shortcut's press (Ctrl+W) may be taken by the menu and show up
    // only as its shortcut override.
    QTest::newRow("held shortcut")
        << Stream{O(W, 100, Qt::ControlModifier), T, R(W, 760, Qt::ControlModifier),
                  O(W, 760, Qt::ControlModifier), T, R(W, 900, Qt::ControlModifier)}
        << QList<int>{W};
    QTest::newRow("modifier let go after the key")
        << Stream{P(Qt::Key_Shift, 50), P(L, 100, Qt::ShiftModifier), T, R(L, 760, Qt::ShiftModifier),
                  P(L, 760, Qt::ShiftModifier), T, R(L, 900, Qt::ShiftModifier), T, R(Qt::Key_Shift, 950)}
        << QList<int>{L, Qt::Key_Shift};
  }
  void onlyAPressOfTheSameKeyAndTimeMakesARepeat() {
    QFETCH(Stream, stream);
    QFETCH(QList<int>, delivered);
    QCOMPARE(Play(stream), delivered);
  }

  // Where repeats come flagged or without releases there is no wait: a
  // release goes on at once, a flagged one not at all.
  void withoutWaitReleasesGoOnAtOnce() {
    QObject window;
    QList<int> delivered;
    new KeyReleaseFilter(&window, [&](int key) { delivered << key; }, 0ms);
    const int L = Qt::Key_Left;
    for (const Step& step : {P(L, 100), R(L, 760, {}, true), P(L, 760, {}, true), P(L, 800, {}, true)}) Send(window, step);
    QVERIFY(delivered.isEmpty());
    Send(window, R(L, 900));
    QCOMPARE(delivered, QList<int>{L});
  }

  // A handler that runs the event loop (a modal box) while releases are
  // waiting: each release is handed on once, none is lost.
  void handlerRunningTheEventLoopSeesEachReleaseOnce() {
    QObject window;
    QList<int> delivered;
    KeyReleaseFilter* filter = nullptr;
    filter = new KeyReleaseFilter(&window, [&](int key) {
      delivered << key;
      if (key != Qt::Key_W) return;
      QKeyEvent later(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
      later.setTimestamp(500);
      filter->Released(later);
      Pause();
    }, kWait);
    Send(window, R(Qt::Key_W, 400));
    Send(window, R(Qt::Key_Up, 400));
    Pause();
    Pause();
    QCOMPARE(delivered, (QList<int>{Qt::Key_W, Qt::Key_Up, Qt::Key_Left}));
  }
};

QTEST_MAIN(TestKeyRelease)
#include "test_keyrelease.moc"
