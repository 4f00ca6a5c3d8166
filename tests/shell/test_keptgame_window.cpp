// The kept game in the real window: quitting keeps the game, the next run
// starts as always and resumes it from the menu exactly as it was left,
// paused; a new game asks before it loses a waiting one; a file that is no
// kept game is said once, moved aside, and the program goes on with no
// game; the game's end removes the file; a folder that takes no file is
// said once while the game plays on.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell/gamekeeper.h"
#include "shell/statistics.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

const QString kKeptGameLost =
    "Bestätigung|Ein gespeichertes Spiel wartet darauf, fortgesetzt zu werden. Mit einem neuen Spiel geht es "
    "verloren. Trotzdem ein neues Spiel beginnen?";

// A window over the test's devices with a kept game and statistics in the
// test's folders: one run of the program.
struct Run {
  explicit Run(const QTemporaryDir& dir)
      : highscores(dir.filePath("Highscore.qdl")),
        keeper(dir.filePath("state/quadrilla/") + kKeptGameFileName),
        statistics(dir.filePath("data/quadrilla/") + kStatisticsFileName),
        window({ticks, random, sound, highscores, &dealer, &keeper, &statistics}) {
    random.refill = [this] { return DealDraws(DealOf(window.game().state().options.sets)); };
  }
  const GameState& State() const { return window.game().state(); }
  QAction& ResumeItem() { return Action(window, "resumeKeptGameAction"); }
  // "Programm beenden?" answered Ja, in the test's own script of boxes.
  void Quit(BoxScript& boxes) {
    const qsizetype before = boxes.seen.size();
    boxes.Expect(BoxScript::Answer("&Ja"));
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(boxes.Shown().mid(before), QStringList{kQuit});
  }

  FakeTicks ticks{100000};
  ScriptedRandom random;
  RecordingSound sound;
  ImmediateDealer dealer;  // each deal at once
  HighscoreStore highscores;
  GameKeeper keeper;
  Statistics statistics;
  MainWindow window;
};

}  // namespace

class KeptGameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  // Two sets, the genius' clock and no protected area; a step, a right
  // mark, a wrong one, seconds gone: quit, start again, resume.
  void quittingKeepsTheGameAndTheMenuBringsItBackPaused() {
    GameState left;
    Board deal;
    {
      Run run(*dir_);
      Start(run.window);
      QVERIFY(!run.ResumeItem().isEnabled());
      Action(run.window, "twoSetsAction").trigger();
      Action(run.window, "geniusDurationAction").trigger();
      Action(run.window, "protectedAreaAction").trigger();
      StartGame(run.window);
      Key(run.window, Qt::Key_Up);
      ClickSquare(run.window, kPawnSquare);
      ClickSquare(run.window, {8, 8 - 2});
      for (int i = 0; i < 7; ++i) {
        run.ticks.Advance(1000);
        FireRoundClock(run.window);
      }
      QVERIFY(QFile::exists(run.keeper.path()));
      left = run.State();
      BoxScript boxes({});
      run.Quit(boxes);
    }
    Run run(*dir_);
    Start(run.window);  // the program info, and nothing else
    QCOMPARE(run.State().phase, Phase::NoGame);
    QVERIFY(run.ResumeItem().isEnabled());
    BoxScript boxes({});
    run.ResumeItem().trigger();
    QVERIFY(boxes.seen.isEmpty());  // a restore asks nothing
    GameState expected = left;
    expected.phase = Phase::Paused;
    expected.lastTick = run.State().lastTick;
    QCOMPARE(run.State(), expected);
    QCOMPARE(run.State().secondsLeft, 150 - 7);
    QVERIFY(!run.ResumeItem().isEnabled());
    // The check marks follow the game's options.
    QVERIFY(Action(run.window, "twoSetsAction").isChecked());
    QVERIFY(Action(run.window, "geniusDurationAction").isChecked());
    QVERIFY(!Action(run.window, "protectedAreaAction").isChecked());
    // Paused: the pause picture, the clock standing; Ctrl+W goes on.
    QVERIFY(!Field(run.window).isVisible());
    QVERIFY(!run.window.round().ClockArmed());
    QVERIFY(CrossOnField(run.window, kPawnSquare));
    QVERIFY(!LidClosedOnField(run.window, {8, 7}));
    QVERIFY(LidClosedOnField(run.window, {1, 7}));
    QCOMPARE(Caption(run.window, "timeCounter"), QString::number(143));
    Key(run.window, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(run.State().phase, Phase::Running);
    QVERIFY(Field(run.window).isVisible());
    QVERIFY(run.window.round().ClockArmed());
    run.Quit(boxes);
  }

  // With a kept game waiting, New game asks once; No leaves the game kept
  // and the window as it was, Yes gives it up and starts afresh.
  void aNewGameAsksBeforeTheWaitingGameIsLost() {
    {
      Run run(*dir_);
      Start(run.window);
      StartGame(run.window);
      Key(run.window, Qt::Key_Up);
      BoxScript boxes({});
      run.Quit(boxes);
    }
    Run run(*dir_);
    Start(run.window);
    const QByteArray kept = ReadAll(run.keeper.path());
    BoxScript boxes({BoxScript::Answer("&Nein")});
    Action(run.window, "newGameAction").trigger();
    QCOMPARE(boxes.Shown(), QStringList{kKeptGameLost});
    QCOMPARE(run.State().phase, Phase::NoGame);
    QVERIFY(run.ResumeItem().isEnabled());
    QCOMPARE(ReadAll(run.keeper.path()), kept);

    boxes.Expect(BoxScript::Answer("&Ja"));
    Action(run.window, "newGameAction").trigger();
    QCOMPARE(boxes.Shown(), (QStringList{kKeptGameLost, kKeptGameLost}));
    QCOMPARE(run.State().phase, Phase::Running);
    QCOMPARE(run.State().queen, kStartSquare);
    QVERIFY(!run.ResumeItem().isEnabled());
    // The file now keeps the new game.
    QVERIFY(ReadAll(run.keeper.path()) != kept);
    run.Quit(boxes);
  }

  // No kept game: New game asks nothing, as always.
  void withoutAKeptGameNothingMoreIsAsked() {
    Run run(*dir_);
    Start(run.window);
    BoxScript boxes({});
    StartGame(run.window);
    QVERIFY(boxes.seen.isEmpty());
    run.Quit(boxes);
  }

  // Whatever is wrong with the file, resuming says so in one error box,
  // the file lies beside with its bytes, and the program has no game.
  void aFileThatIsNoKeptGameIsSaidAndMovedAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("another program") << QByteArray("GIF89a and a picture") << "stammt nicht von Quadrilla";
    QTest::newRow("cut short") << QByteArray("Quadrilla: gespeichertes Spiel\n\x01") << "beschädigt oder unvollständig";
    QTest::newRow("newer") << QByteArray("Quadrilla: gespeichertes Spiel\n\x09\x00\x00\x00\x00\x00", 37)
                           << "neueren Version";
    QTest::newRow("older") << QByteArray("Quadrilla: gespeichertes Spiel\n\x00\x00\x00\x00\x00\x00", 37)
                           << "Format, das dieses Programm nicht kennt";
  }
  void aFileThatIsNoKeptGameIsSaidAndMovedAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const QString folder = dir_->filePath("state/quadrilla");
    QVERIFY(QDir().mkpath(folder));
    WriteAll(folder + '/' + kKeptGameFileName, bytes);
    Run run(*dir_);
    Start(run.window);
    QVERIFY(run.ResumeItem().isEnabled());
    BoxScript boxes({BoxScript::Answer("OK")});
    run.ResumeItem().trigger();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QString("Fehler"));
    QVERIFY2(boxes.seen[0].text.contains(said), qPrintable(boxes.seen[0].text));
    QCOMPARE(run.State().phase, Phase::NoGame);
    QVERIFY(!run.ResumeItem().isEnabled());
    QVERIFY(!QFile::exists(run.keeper.path()));
    const QStringList aside = QDir(folder).entryList({QString(kKeptGameFileName) + ".unlesbar-*"});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(ReadAll(folder + '/' + aside[0]), bytes);
    QVERIFY(boxes.seen[0].text.contains(aside[0]));
    StartGame(run.window);  // and the program plays on
    run.Quit(boxes);
  }

  // The sixth life lost: the game is over and its file gone.
  void theGamesEndRemovesTheFile() {
    Run run(*dir_);
    Start(run.window);
    StartGame(run.window);
    BoxScript boxes({});
    LoseAllLives(run.window, boxes, {BoxScript::Input("Ines"), BoxScript::Answer("&Ja"), BoxScript::Answer("&Nein")});
    QCOMPARE(run.State().phase, Phase::GameOver);
    QVERIFY(!QFile::exists(run.keeper.path()));
    run.Quit(boxes);
    QVERIFY(!QFile::exists(run.keeper.path()));
  }

  // A state folder that cannot be made: one error box at the first command
  // that would write, none after, and the game goes on.
  void anUnwritableFolderIsSaidOnceAndTheGamePlaysOn() {
    WriteAll(dir_->filePath("state"), "a file where the folder should be");
    Run run(*dir_);
    Start(run.window);
    BoxScript boxes({BoxScript::Answer("OK")});
    StartGame(run.window);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QString("Fehler"));
    QVERIFY2(boxes.seen[0].text.contains("kann nicht gespeichert werden"), qPrintable(boxes.seen[0].text));
    Key(run.window, Qt::Key_Up);
    ClickSquare(run.window, kPawnSquare);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(run.State().found, 1);
    run.Quit(boxes);
  }

 private:
  static QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(KeptGameWindowTest)
#include "test_keptgame_window.moc"
