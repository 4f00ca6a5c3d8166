// The monkey's judge: a window that agrees with the rules passes, and each
// control set against the state is named; so is each hint the rules would
// never frame.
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
#include "playfield/playfield.h"
#include "shell/box_script.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"
#include "shell/panels.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

// Members are built in the order they are declared and destroyed in reverse. The window's
// initializer names the other four, so it has to stay last: they exist before it and outlive it.
struct Rig {
  explicit Rig(const QString& highscorePath) : highscores(highscorePath) {}
  FakeTicks ticks{5000};
  // A fixed seed makes each Rig draw the same sequence, so a failing row can be repeated.
  SeededRandom random{42};
  RecordingSound sound;
  HighscoreStore highscores;
  MainWindow window{{ticks, random, sound, highscores}};
};

using Tamper = std::function<void(MainWindow&)>;
using Change = std::function<void(GameState&)>;

// A round just dealt, with a hint the rules could frame: the queen on the
// start square, every other lid closed, a pawn in the far corner, and the
// step to her left framed.
GameState RoundWithAHint() {
  GameState s;
  s.phase = Phase::Running;
  // The fill comes before the start square is opened; the other way round it would close the lid
  // over the queen again.
  s.closedLids.Fill(true);
  s.closedLids(kStartSquare) = false;
  s.board(1, 1) = Kind::Pawn;
  s.hint = HintMove{{7, 8}, HintAction::Step};
  // A framed hint in a game without this flag is a problem of its own, so each row built on this
  // state would report one too many.
  s.hintUsed = true;
  return s;
}

// Finds a descendant by object name and type. A miss ends the whole program through qFatal, so
// callers use the pointer unchecked; a renamed control shows up here by its name.
template <typename T>
T* Child(MainWindow& window, const QString& name) {
  T* child = window.findChild<T*>(name);
  if (child == nullptr) qFatal("no %s", qPrintable(name));
  return child;
}

}  // namespace

// QtTest keeps table cells as QVariants, so addColumn and QFETCH need both function types declared
// to the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Tamper)
Q_DECLARE_METATYPE(Change)

class TestMirrorCheck : public QObject {
  Q_OBJECT

 private:
  // Removed with the test object, so the high-score path stays valid for every Rig; they all share
  // the one file name.
  QTemporaryDir dir_;

  // A started program with a round running.
  std::unique_ptr<Rig> Running() {
    auto rig = std::make_unique<Rig>(dir_.filePath("Highscore.qdl"));
    // The script has to exist before StartUp, which opens a box that would otherwise wait for a
    // user.
    BoxScript boxes({BoxScript::Close()});
    rig->window.StartUp(QSize(800, 600));
    rig->window.ShowCentred();
    Child<QAction>(rig->window, "newGameAction")->trigger();
    return rig;
  }

 private slots:
  void aWindowThatAgreesPasses() {
    const std::unique_ptr<Rig> rig = Running();
    // Checks the set-up first: agreement in some other phase would say nothing about a running
    // round.
    QCOMPARE(rig->window.game().state().phase, Phase::Running);
    QCOMPARE(MirrorProblems(rig->window, Moment::BetweenEvents), QStringList());
  }

  // Each row upsets one control behind the state's back and gives a fragment of the one problem
  // expected. The fragment names the property checked, not the direction: W is switched on and the
  // left arrow off, yet both rows expect "enabled".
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
    // setChecked emits toggled but not triggered, unlike a click on the menu item; the row needs
    // the state to keep the option on.
    QTest::newRow("option") << Tamper([](MainWindow& w) {
      Child<QAction>(w, "protectedAreaAction")->setChecked(false);
    }) << "protectedAreaAction checked";
    QTest::newRow("threat") << Tamper([](MainWindow& w) {
      // One icon more, or one less when every kind threatens.
      const int count = w.game().state().ThreatsShown().count;
      // Icons count from 1 and the threatened ones come first. With 2 threats icon 3 wrongly gets
      // a picture; with all kinds shown there is no next icon, so icon 1 loses its own.
      auto* icon = Child<QLabel>(w, QString("threatIcon%1").arg(count < kKindCount ? count + 1 : 1));
      if (count < kKindCount) icon->setPixmap(QPixmap(4, 4)); else icon->clear();
    }) << "has a picture";
    QTest::newRow("clock") << Tamper([](MainWindow& w) { w.round().findChild<QTimer*>("roundClock")->stop(); })
                           << "round clock armed";
    QTest::newRow("hint offered") << Tamper([](MainWindow& w) {
      Child<QAction>(w, "hintAction")->setEnabled(false);
    }) << "hintAction enabled";
    QTest::newRow("no guessing") << Tamper([](MainWindow& w) {
      Child<QAction>(w, "noGuessingAction")->setChecked(true);
    }) << "noGuessingAction checked";
    // Goes straight to the play field, so the frame appears while the state still holds no hint.
    QTest::newRow("hint frame") << Tamper([](MainWindow& w) {
      Child<PlayField>(w, "playField")->ShowHint(HintMove{{1, 1}, HintAction::Step});
    }) << "hint frame: shows step 1,1, state says none";
    QTest::newRow("hint colour") << Tamper([](MainWindow& w) {
      // Beside the queen the protected row is proven empty: H frames a step,
      // once the game's first hint is agreed to.
      BoxScript boxes({BoxScript::Answer("&Ja")});
      Child<QAction>(w, "hintAction")->trigger();
      // A copy, so changing its action below leaves the state's hint alone. The square stays the
      // same and the two differ in the action only; had H framed a mark, there would be no
      // mismatch.
      std::optional<HintMove> hint = w.game().state().hint;
      if (!hint) qFatal("H framed nothing");
      hint->action = HintAction::Mark;
      Child<PlayField>(w, "playField")->ShowHint(hint);
    }) << "hint frame: shows";
  }
  void eachControlSetAgainstTheStateIsNamed() {
    QFETCH(Tamper, tamper);
    QFETCH(QString, named);
    const std::unique_ptr<Rig> rig = Running();
    tamper(rig->window);
    // No events are processed between the tampering and this check, so no timer or queued update
    // can put the control right first.
    const QStringList problems = MirrorProblems(rig->window, Moment::BetweenEvents);
    // Exactly one problem proves that the other controls still agree. A failed QCOMPARE also
    // leaves the function, so first() is never called on an empty list.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(named), qPrintable(problems.first()));
  }

  void hintsTheRulesCouldFramePass() {
    GameState s = RoundWithAHint();
    QCOMPARE(HintProblems(s), QStringList());
    // The pawn's square is far from the queen and under a closed lid: a mark, unlike a step, need
    // not be within her reach.
    s.hint = HintMove{{1, 1}, HintAction::Mark};
    QCOMPARE(HintProblems(s), QStringList());
    // Further along the bottom row, over the open lids the queen walked.
    s.closedLids(7, 8) = s.closedLids(6, 8) = false;
    // She can walk from column 8 over the open 7 and 6, and the lid at 5 is still closed, so a
    // step there is allowed.
    s.hint = HintMove{{5, 8}, HintAction::Step};
    QCOMPARE(HintProblems(s), QStringList());
    // Reading again wants the opposite of a step: an open square, here the one opened above, and
    // not the one she stands on.
    s.hint = HintMove{{7, 8}, HintAction::ReadAgain};
    QCOMPARE(HintProblems(s), QStringList());
    s.phase = Phase::Paused;
    QCOMPARE(HintProblems(s), QStringList());
  }

  // Each change breaks a single rule of a state that otherwise passes, so a row must keep all the
  // other rules intact.
  void eachHintTheRulesWouldNotFrameIsNamed_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("named");
    QTest::newRow("open lid") << Change([](GameState& s) { s.closedLids(7, 8) = false; }) << "a closed lid";
    QTest::newRow("step onto a figure") << Change([](GameState& s) { s.board(7, 8) = Kind::Rook; })
                                        << "right about the hidden figure";
    QTest::newRow("figure on an empty square") << Change([](GameState& s) { s.hint->action = HintAction::Mark; })
                                               << "right about the hidden figure";
    // Column 3 is closed and empty, as a step needs, but the lids at 7 to 4 bar the way.
    QTest::newRow("step out of reach") << Change([](GameState& s) { s.hint->square = {3, 8}; })
                                       << "squares the queen can walk to";
    // Column 5 now has an open neighbour at 6, but 7 is still closed between that and the queen.
    // An open square next to the target is not enough; it must be joined to hers.
    QTest::newRow("step beyond a closed lid") << Change([](GameState& s) {
      s.closedLids(6, 8) = false;
      s.hint->square = {5, 8};
    }) << "squares the queen can walk to";
    QTest::newRow("read again under a lid") << Change([](GameState& s) { s.hint->action = HintAction::ReadAgain; })
                                            << "open square the queen can walk to";
    // Her own square is open and within reach, so this row fails on nothing but the rule that she
    // already shows its number.
    QTest::newRow("read again where she stands") << Change([](GameState& s) {
      s.hint = HintMove{s.queen, HintAction::ReadAgain};
    }) << "not the one the queen shows";
    // Columns run from 1, so 0 is the first value off the left edge.
    QTest::newRow("off the board") << Change([](GameState& s) { s.hint->square = {0, 8}; }) << "square of the board";
    QTest::newRow("game not marked") << Change([](GameState& s) { s.hintUsed = false; }) << "is marked";
    QTest::newRow("after the explosion") << Change([](GameState& s) { s.phase = Phase::Exploded; })
                                         << "after an explosion";
    QTest::newRow("in a won round") << Change([](GameState& s) { s.phase = Phase::RoundWon; }) << "in a won round";
    QTest::newRow("game over") << Change([](GameState& s) {
      s.phase = Phase::GameOver;
      s.lives = 0;
    }) << "once the game is over";
  }
  void eachHintTheRulesWouldNotFrameIsNamed() {
    QFETCH(Change, change);
    QFETCH(QString, named);
    GameState s = RoundWithAHint();
    change(s);
    const QStringList problems = HintProblems(s);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(named), qPrintable(problems.first()));
  }
};

// With Qt Widgets in use this macro creates a QApplication, without which no window can be made.
// The moc output is included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMirrorCheck)
#include "test_mirror_check.moc"
