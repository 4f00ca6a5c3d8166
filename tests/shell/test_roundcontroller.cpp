// The round controller under the window: the questions the rules stop at,
// the round clock that runs on under them, the lost game's score offered
// to the high-score list, failures in the error box, and the window showing
// the game as it is behind every box.
#include <QFile>

#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

// What the window shows that disagrees with the game as it is, in words;
// empty when it shows the game over: W off, no life left, the counters
// current, the field up (no pause picture).
QString GameOverShownWrongly(MainWindow& w) {
  const GameState& s = w.game().state();
  QStringList wrong;
  if (s.phase != Phase::GameOver) wrong << "the game is not over";
  if (Button(w, "continueButton").isEnabled()) wrong << "W enabled";
  for (int i = 0; i < kLives; ++i)
    if (LifeIcon(w, i).isVisible()) wrong << QString("life icon %1 visible").arg(i + 1);
  const QList<std::pair<const char*, int>> counters = {
      {"timeCounter", s.secondsLeft}, {"foundCounter", s.found}, {"errorCounter", s.errors}, {"scoreCounter", s.score}};
  for (const auto& [name, value] : counters)
    if (Caption(w, name) != QString::number(value)) wrong << QString("%1 shows %2").arg(name, Caption(w, name));
  if (!Field(w).isVisible()) wrong << "the pause picture is up";
  return wrong.join(", ");
}

// A step that first looks at the window behind the box, then answers it.
BoxScript::Step Behind(MainWindow& w, QStringList& wrong, BoxScript::Step answer) {
  return [&w, &wrong, answer](QWidget* box, SeenBox& seen) {
    if (const QString shown = GameOverShownWrongly(w); !shown.isEmpty())
      wrong << box->windowTitle() + ": " + shown;
    return answer(box, seen);
  };
}

}  // namespace

class TestRoundController : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

  const GameState& State() const { return fx_.State(); }

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  // The round clock wakes the process once a second: one precise shot
  // armed for the next second's boundary on the tick counter (the rules
  // count a second once 1000 ms have passed since the last), re-armed after
  // each event, whether frames run or not. A pause stops it; continuing
  // counts at once a second that passed meanwhile.
  void roundClockIsArmedForTheNextSecondsBoundary() {
    MainWindow& w = fx_.Started();
    WindowRig& rig = fx_.Rig();
    StartGame(w);  // the round's first second counts from the tick counter's 100000
    const QTimer& clock = RoundClock(w);
    auto armed = [&](int interval) {
      QVERIFY(clock.isActive());
      QVERIFY(w.round().ClockArmed());
      QVERIFY(clock.isSingleShot());
      QCOMPARE(clock.timerType(), Qt::PreciseTimer);
      QCOMPARE(clock.interval(), interval);
    };
    auto shown = [&](const char* seconds) { QCOMPARE(Caption(w, "timeCounter"), QString(seconds)); };
    armed(1000);

    // Other events leave the boundary where it is: the clock is armed for
    // the rest of the second. (No event loop runs in this test, so the real
    // timer never fires in between.)
    rig.ticks.Advance(250);
    Button(w, "leftButton").click();
    QCOMPARE(State().queen, (Square{7, 8}));
    armed(750);
    // A timer that fires early counts nothing and waits for the rest.
    rig.ticks.Advance(150);
    FireRoundClock(w);
    shown("300");
    armed(600);
    rig.ticks.Advance(600);
    FireRoundClock(w);
    shown("299");
    armed(1000);
    // Late by 30 ms: the next second counts from the reading.
    rig.ticks.Advance(1030);
    FireRoundClock(w);
    shown("298");
    armed(1000);

    // Frames neither run the clock nor stop it.
    SetApplicationActive(w, false);
    rig.ticks.Advance(1000);
    RunFrame(w);
    shown("298");
    armed(1000);
    FireRoundClock(w);
    shown("297");
    SetApplicationActive(w, true);

    rig.ticks.Advance(400);
    Action(w, "pauseAction").trigger();
    QVERIFY(!clock.isActive());
    rig.ticks.Advance(5000);
    FireRoundClock(w);  // a late event of the stopped timer
    shown("297");
    QVERIFY(!clock.isActive());
    Action(w, "resumeAction").trigger();
    armed(0);  // 5.4 s since the last counted second
    FireRoundClock(w);
    shown("296");  // one second, as for any event after a second or more
    armed(1000);
  }

  // A deal that needs no guessing can take a moment; the round's first
  // second counts from when it is dealt, not from the menu command.
  void aSlowDealCostsTheRoundNoTime() {
    MainWindow& w = fx_.Started();
    WindowRig& rig = fx_.Rig();
    const auto draws = rig.random.refill;
    rig.random.refill = [&rig, draws] {
      rig.ticks.Advance(1500);
      return draws();
    };
    StartGame(w);
    QCOMPARE(RoundClock(w).interval(), 1000);
    FireRoundClock(w);
    QCOMPARE(Caption(w, "timeCounter"), QString("300"));
    rig.ticks.Advance(1000);
    FireRoundClock(w);
    QCOMPARE(Caption(w, "timeCounter"), QString("299"));
  }

  void newPuzzleAsksAndCostsALife() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    BoxScript boxes({BoxScript::Answer("&Nein"), BoxScript::Answer("&Ja")});
    Action(w, "newPuzzleAction").trigger();
    QVERIFY(LifeIcon(w, 0).isVisible());
    QCOMPARE(State().lives, kLives);
    Action(w, "newPuzzleAction").trigger();
    QVERIFY(!LifeIcon(w, 0).isVisible());
    QCOMPARE(State().lives, kLives - 1);
    QCOMPARE(State().phase, Phase::Running);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{kNewPuzzle, kNewPuzzle}));
  }

  // The clock runs on while the question waits, and may run out there: the
  // round explodes under the box, and Yes then goes on from the explosion,
  // which costs the one life; no second life for the new puzzle.
  void aTimeOutUnderTheNewPuzzleQuestionCostsOneLife() {
    MainWindow& w = fx_.Started();
    Action(w, "geniusDurationAction").trigger();
    StartGame(w);
    WindowRig& rig = fx_.Rig();
    QStringList underTheBox;
    const BoxScript::Step yes = BoxScript::Answer("&Ja");
    BoxScript boxes({[&](QWidget* box, SeenBox& seen) {
      if (!w.round().ClockArmed()) underTheBox << "the clock stopped under the box";
      PassSecond(rig);
      if (Caption(w, "timeCounter") != "149") underTheBox << "the second was not shown: " + Caption(w, "timeCounter");
      while (State().phase == Phase::Running && State().secondsLeft > 0) PassSecond(rig);
      if (State().phase != Phase::Exploded) underTheBox << "no explosion at 0";
      if (Caption(w, "timeCounter") != "0") underTheBox << "the time shows " + Caption(w, "timeCounter");
      if (!Button(w, "continueButton").isEnabled()) underTheBox << "W is off after the explosion";
      if (w.round().ClockArmed()) underTheBox << "the clock still armed";
      return yes(box, seen);
    }});
    Action(w, "newPuzzleAction").trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{kNewPuzzle});
    QVERIFY2(underTheBox.isEmpty(), qPrintable(underTheBox.join("; ")));
    QCOMPARE(State().lives, kLives - 1);
    QCOMPARE(State().phase, Phase::Running);
    QCOMPARE(Caption(w, "timeCounter"), QString("150"));
    QVERIFY(!LifeIcon(w, 0).isVisible());
    QVERIFY(LifeIcon(w, 1).isVisible());
    QVERIFY(w.round().ClockArmed());
  }

  void aLostGameOffersTheScoreAndAsksForANewOne() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    BoxScript boxes({});
    LoseAllLives(w, boxes, {BoxScript::Input("Testerin"), BoxScript::Answer("&Ja"), BoxScript::Answer("&Nein")});
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{"Highscoreeintrag|Bitte Name angeben",
                                         "Bestätigung|\"Testerin\" übernehmen?", kGameLost}));
    QFile file(fx_.HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("\x08Testerin"));  // length byte, then the name
    for (int i = 0; i < kLives; ++i) QVERIFY(!LifeIcon(w, i).isVisible());
    QVERIFY(!Action(w, "newPuzzleAction").isEnabled() && !Action(w, "pauseAction").isEnabled());
    QVERIFY(!Field(w).isEnabled());
    QCOMPARE(State().phase, Phase::GameOver);
  }

  // The controller asks the name of a ranking score in the boxes of the
  // name question, before the game-lost question: the input box, empty each
  // time, then "\"<name>\" übernehmen?", asked again until "&Ja". The store
  // enters the confirmed name, cut to the field's 255 characters.
  void theNameIsAskedUntilItIsConfirmed_data() {
    QTest::addColumn<QStringList>("answers");  // "input:<name>", "cancel", "escape" or a button
    QTest::addColumn<QStringList>("proposed");  // the names the confirmations propose
    QTest::addColumn<QByteArray>("stored");
    const QString longName = QString(100, u'a') + QString(100, u'b') + QString(100, u'c');
    QTest::newRow("Nein asks again") << QStringList{"input:Anna", "&Nein", "input:Bert", "&Ja"}
                                     << QStringList{"Anna", "Bert"} << QByteArray("Bert");
    QTest::newRow("Escape asks again") << QStringList{"input:Anna", "escape", "input:Cleo", "&Ja"}
                                       << QStringList{"Anna", "Cleo"} << QByteArray("Cleo");
    QTest::newRow("Abbrechen proposes the empty name") << QStringList{"cancel", "&Ja"} << QStringList{""}
                                                       << QByteArray();
    QTest::newRow("a long name is cut to the field") << QStringList{"input:" + longName, "&Ja"}
                                                     << QStringList{longName.left(255)}
                                                     << longName.left(255).toLatin1();
  }
  void theNameIsAskedUntilItIsConfirmed() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, proposed);
    QFETCH(QByteArray, stored);
    MainWindow& w = fx_.Started();
    StartGame(w);
    QList<BoxScript::Step> steps;
    for (const QString& answer : answers) {
      if (answer.startsWith("input:")) {
        steps << BoxScript::Input(answer.mid(6));
      } else if (answer == "cancel") {
        steps << BoxScript::Input("Getippt", "Abbrechen");
      } else if (answer == "escape") {
        steps << [](QWidget* box, SeenBox& seen) {
          auto* message = qobject_cast<QMessageBox*>(box);
          if (message == nullptr) return false;
          seen.text = message->text();
          seen.icon = message->icon();
          QTest::keyClick(box, Qt::Key_Escape);
          return true;
        };
      } else {
        steps << BoxScript::Answer(answer);
      }
    }
    steps << BoxScript::Answer("&Nein");  // the game-lost question
    BoxScript boxes({});
    LoseAllLives(w, boxes, steps);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.seen.size(), answers.size() + 1);
    QStringList confirmations;
    for (qsizetype i = 0; i < answers.size(); ++i) {
      const SeenBox& box = boxes.seen[i];
      if (i % 2 == 0) {
        QCOMPARE(box.title, QString("Highscoreeintrag"));
        QCOMPARE(box.text, QString("Bitte Name angeben"));
        QCOMPARE(box.fieldText, QString());
        QCOMPARE(box.maxLength, 255);
        QCOMPARE(box.buttons, (QStringList{"OK", "Abbrechen"}));
      } else {
        QCOMPARE(box.title, QString("Bestätigung"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, (QStringList{"&Ja", "&Nein"}));
        confirmations << box.text;
      }
    }
    QStringList expected;
    for (const QString& name : proposed) expected << "\"" + name + "\" übernehmen?";
    QCOMPARE(confirmations, expected);
    QCOMPARE(boxes.Shown().last(), kGameLost);
    QFile file(fx_.HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.read(1 + stored.size());
    QCOMPARE(first, char(stored.size()) + stored);
  }

  // Behind the name box, its confirmation and the game-lost question the
  // window already shows the lost game: whether the last life went by W
  // after an explosion or by a new puzzle asked for while paused.
  void behindEveryGameOverBoxTheWindowShowsTheLostGame_data() {
    QTest::addColumn<bool>("pausedPuzzle");
    QTest::newRow("W after the last explosion") << false;
    QTest::newRow("new puzzle while paused") << true;
  }
  void behindEveryGameOverBoxTheWindowShowsTheLostGame() {
    QFETCH(bool, pausedPuzzle);
    MainWindow& w = fx_.Started();
    StartGame(w);
    BoxScript boxes({});
    QStringList wrong;
    const QList<BoxScript::Step> gameOver = {Behind(w, wrong, BoxScript::Input("Testerin")),
                                             Behind(w, wrong, BoxScript::Answer("&Ja")),
                                             Behind(w, wrong, BoxScript::Answer("&Nein"))};
    if (pausedPuzzle) {
      LoseAllButTheLastLife(w);
      ClickSquare(w, kPawnSquare);
      PassSecond(fx_.Rig());  // a time of its own on the counter
      Key(w, Qt::Key_P, Qt::ControlModifier);
      QVERIFY(!Field(w).isVisible());
      boxes.Expect(BoxScript::Answer("&Ja"));
      for (const BoxScript::Step& step : gameOver) boxes.Expect(step);
      Action(w, "newPuzzleAction").trigger();
    } else {
      LoseAllLives(w, boxes, gameOver);
    }
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.seen.size(), pausedPuzzle ? 4 : 3);
    QCOMPARE(boxes.Shown().last(), kGameLost);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    QCOMPARE(GameOverShownWrongly(w), QString());
  }

  void aHighscoreFailureReachesTheErrorBoxAndEndsTheCommand() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    QVERIFY(QFile::remove(fx_.HighscorePath()));  // the score then finds no file
    BoxScript boxes({});
    LoseAllLives(w, boxes, {BoxScript::Answer("OK")});
    // Only the error: the game-over question after the score does not come.
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{"Fehler|" + HighscoreError::TextFor(2)});
    QVERIFY(w.isVisible());
    // The game is over all the same.
    QCOMPARE(State().phase, Phase::GameOver);
    QCOMPARE(GameOverShownWrongly(w), QString());
    QVERIFY(!Field(w).isEnabled());
    // And a new game starts as after any lost one, without a question.
    StartGame(w);
    QCOMPARE(State().lives, kLives);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
  }
};

QTEST_MAIN(TestRoundController)
#include "test_roundcontroller.moc"
