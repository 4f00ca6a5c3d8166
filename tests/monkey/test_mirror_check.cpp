// The monkey's judge: a window that agrees with the rules passes, and each
// control set against the state is named.
#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "fakes/fake_devices.h"
#include "fakes/fake_ticks.h"
#include "game/random.h"
#include "mirror_check.h"
#include "shell/box_script.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"
#include "shell/panels.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

struct Rig {
  explicit Rig(const QString& highscorePath) : highscores(nullptr, highscorePath) {}
  FakeTicks ticks{5000};
  SeededRandom random{42};
  RecordingSound sound;
  HighscoreStore highscores;
  MainWindow window{{ticks, random, sound, highscores}};
};

using Tamper = std::function<void(MainWindow&)>;

template <typename T>
T* Child(MainWindow& window, const QString& name) {
  T* child = window.findChild<T*>(name);
  if (child == nullptr) qFatal("no %s", qPrintable(name));
  return child;
}

}  // namespace

Q_DECLARE_METATYPE(Tamper)

class TestMirrorCheck : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // A started program with a round running.
  std::unique_ptr<Rig> Running() {
    auto rig = std::make_unique<Rig>(dir_.filePath("Highscore.qdl"));
    BoxScript boxes({BoxScript::Close()});
    rig->window.StartUp(QSize(800, 600));
    rig->window.ShowCentred();
    Child<QAction>(rig->window, "newGameAction")->trigger();
    return rig;
  }

 private slots:
  void aWindowThatAgreesPasses() {
    const std::unique_ptr<Rig> rig = Running();
    QCOMPARE(rig->window.game().state().phase, Phase::Running);
    QCOMPARE(MirrorProblems(rig->window, Moment::BetweenEvents), QStringList());
  }

  void eachControlSetAgainstTheStateIsNamed_data() {
    QTest::addColumn<Tamper>("tamper");
    QTest::addColumn<QString>("named");
    QTest::newRow("time") << Tamper([](MainWindow& w) { Child<BevelPanel>(w, "timeCounter")->setCaption("7"); })
                          << "timeCounter: shows 7";
    QTest::newRow("score") << Tamper([](MainWindow& w) { Child<BevelPanel>(w, "scoreCounter")->setCaption("-1"); })
                           << "scoreCounter: shows -1";
    QTest::newRow("a life") << Tamper([](MainWindow& w) { Child<QLabel>(w, "lifeIcon6")->hide(); })
                            << "lifeIcon6 shown";
    QTest::newRow("W") << Tamper([](MainWindow& w) { Child<QWidget>(w, "continueButton")->setEnabled(true); })
                       << "continueButton enabled";
    QTest::newRow("arrow") << Tamper([](MainWindow& w) { Child<QWidget>(w, "leftButton")->setEnabled(false); })
                           << "leftButton enabled";
    QTest::newRow("field") << Tamper([](MainWindow& w) { Child<QWidget>(w, "playField")->hide(); })
                           << "playField hidden";
    QTest::newRow("pause") << Tamper([](MainWindow& w) { Child<QAction>(w, "pauseAction")->setEnabled(false); })
                           << "pauseAction enabled";
    QTest::newRow("option") << Tamper([](MainWindow& w) {
      Child<QAction>(w, "protectedAreaAction")->setChecked(false);
    }) << "protectedAreaAction checked";
    QTest::newRow("threat") << Tamper([](MainWindow& w) {
      // One icon more, or one less when every kind threatens.
      const int count = w.game().state().ThreatsShown().count;
      auto* icon = Child<QLabel>(w, QString("threatIcon%1").arg(count < kKindCount ? count + 1 : 1));
      if (count < kKindCount) icon->setPixmap(QPixmap(4, 4)); else icon->clear();
    }) << "has a picture";
    QTest::newRow("clock") << Tamper([](MainWindow& w) { w.round().findChild<QTimer*>("roundClock")->stop(); })
                           << "round clock armed";
  }
  void eachControlSetAgainstTheStateIsNamed() {
    QFETCH(Tamper, tamper);
    QFETCH(QString, named);
    const std::unique_ptr<Rig> rig = Running();
    tamper(rig->window);
    const QStringList problems = MirrorProblems(rig->window, Moment::BetweenEvents);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(named), qPrintable(problems.first()));
  }
};

QTEST_MAIN(TestMirrorCheck)
#include "test_mirror_check.moc"
