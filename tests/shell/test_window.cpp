// The main window as a window: start-up and closing, the controls mirroring
// the rules' state, the pause picture, presses on the field, the program
// info, the high scores and the help. Every modal box is answered by the
// test as a player would answer it.
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>

#include "game/random.h"
#include "shell/helpwindow.h"
#include "playfield/pngpictures.h"
#include "shell/pictures.h"
#include "shell/programinfo.h"
#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

Q_DECLARE_METATYPE(quadrilla::Square)

namespace {

const QString kScreenText =
    "Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von mindestens 800 x 600 "
    "Pixel. Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung.";

const char* const kCounters[] = {"scoreCounter", "errorCounter", "foundCounter", "timeCounter"};
const char* const kArrows[] = {"upButton", "downButton", "rightButton", "leftButton"};

}  // namespace

class TestWindow : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

  const GameState& State() const { return fx_.State(); }

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  void screenSmallerThan800x600EndsStartUpWithTheErrorBox_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("799 wide") << QSize(799, 600);
    QTest::newRow("599 high") << QSize(800, 599);
    QTest::newRow("both") << QSize(640, 480);
  }
  void screenSmallerThan800x600EndsStartUpWithTheErrorBox() {
    QFETCH(QSize, screen);
    MainWindow& w = fx_.Made();
    BoxScript boxes({BoxScript::Answer("OK")});
    QVERIFY(!w.StartUp(screen));
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{"Fehler|" + kScreenText});
    QVERIFY(!w.isVisible());
    QVERIFY(!QFile::exists(fx_.HighscorePath()));  // nothing after the check ran
    fx_.Dismantle();
  }

  void startUpWritesTheDefaultFileShowsProgramInfoAndOpensWithNoGame() {
    MainWindow& w = fx_.Started();
    QFile file(fx_.HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 1300);
    QVERIFY(file.readAll().contains("(leer)"));

    QCOMPARE(w.windowTitle(), QString("Quadrilla V1.11"));
    QCOMPARE(State().phase, Phase::NoGame);
    QVERIFY(!Field(w).isEnabled());
    QVERIFY(!w.round().ClockArmed());
    QVERIFY(!RoundClock(w).isActive());
    for (const char* arrow : kArrows) QVERIFY2(!Button(w, arrow).isEnabled(), arrow);
    QVERIFY(!Button(w, "continueButton").isEnabled());
    for (const char* action : {"newPuzzleAction", "pauseAction", "resumeAction"})
      QVERIFY2(!Action(w, action).isEnabled(), action);
    for (int i = 0; i < kLives; ++i) QVERIFY(LifeIcon(w, i).isVisible());
    for (int i = 0; i < kKindCount; ++i) QVERIFY(ThreatIcon(w, i).pixmap().isNull());
    for (const char* counter : kCounters) QCOMPARE(Caption(w, counter), QString("0"));
    QCOMPARE(Panel(w, "timeCounter").textColor(), QColor(0, 255, 0));  // the start-up "0" in lime
    // The window is not maximizable.
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    // No control has a window-system window of its own: on Wayland each
    // would be a surface of its own that the window's repaints pass by.
    for (const QWidget* child : w.findChildren<QWidget*>())
      QVERIFY2(!child->internalWinId() || child->isWindow(), qPrintable(child->objectName()));
  }

  void anExistingHighscoreFileIsLeftAsItIs() {
    QFile file(fx_.HighscorePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a table");
    file.close();
    fx_.Started();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a table"));
  }

  // The start needs none of the window's pictures: they come once the
  // program info has been painted, while it waits for the player, and they
  // are the right ones; the window stays hidden until it is answered.
  void windowPicturesComeOnceTheProgramInfoIsPainted() {
    MainWindow& w = fx_.Made();
    QLabel& title = Label(w, "titleLogo");
    QLabel& pause = Label(w, "pausePicture");
    QVERIFY(title.pixmap().isNull());
    QVERIFY(pause.pixmap().isNull());
    QVERIFY(LifeIcon(w, 0).pixmap().isNull());
    QVERIFY(Button(w, "upButton").icon().isNull());
    bool readyBehindTheInfo = false;
    BoxScript boxes({BoxScript::Custom([&](QWidget* info) {
      readyBehindTheInfo = QTest::qWaitFor([&] { return !title.pixmap().isNull(); }) && !w.isVisible();
      return ClickButton(info, "OK");
    })});
    QVERIFY(w.StartUp(QSize(800, 600)));
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.seen[0].kind, QString("ProgramInfoDialog"));
    QVERIFY(readyBehindTheInfo);
    QVERIFY(SamePicture(title.pixmap(), LoadPicture(WindowPicture::Title)));
    QVERIFY(SamePicture(pause.pixmap(), LoadPicture(WindowPicture::Pause)));
    for (int i = 0; i < kLives; ++i) QVERIFY(SamePicture(LifeIcon(w, i).pixmap(), LoadPicture(WindowPicture::Life)));
    const QPixmap up = QPixmap::fromImage(ReadPng(FileOf(WindowPicture::ArrowUp)));
    QVERIFY(SamePicture(Button(w, "upButton").icon().pixmap(up.size()), up));
  }

  void aDefaultFileThatCannotBeWrittenIsReportedAndEndsStartUp() {
    MainWindow& w = fx_.Made(fx_.PathInFolder("missing/folder/Highscore.qdl"));
    BoxScript boxes({BoxScript::Answer("OK")});
    QVERIFY(w.StartUp(QSize(1024, 768)));  // the window still opens
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));  // no program info after the error
    QCOMPARE(boxes.Shown(), QStringList{"Fehler|" + HighscoreError::TextFor(3)});
    QVERIFY(!Field(w).isEnabled());
    fx_.Dismantle();
  }

  void labelsAndPanelsHaveTheirLooks() {
    MainWindow& w = fx_.Started();
    const QList<std::pair<const char*, QString>> labels = {
        {"livesLabel", "Leben:"},   {"timeLabel", "Zeit:"},    {"foundLabel", "Gefunden:"},
        {"errorsLabel", "Fehler:"}, {"scoreLabel", "Punkte:"}, {"threatsLabel", "Bedroht:"}};
    for (const auto& [name, text] : labels) {
      const QLabel& label = Label(w, name);
      QCOMPARE(label.text(), text);
      QVERIFY(label.font().bold());
      QCOMPARE(label.font().pixelSize(), 11);
      QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    for (const char* name : kCounters) {
      const BevelPanel& panel = Panel(w, name);
      QCOMPARE(panel.color(), QColor(0, 64, 0));
      QCOMPARE(panel.textColor(), QColor(0, 255, 0));
      QCOMPARE(panel.font().pixelSize(), 21);
      QVERIFY(panel.font().bold());
    }
    // Pixels: the bevels, the dark green face and the lime digit.
    const QImage image = w.centralWidget()->grab().toImage();
    const QPoint time = Widget(w, "timeCounter").pos();
    QCOMPARE(image.pixelColor(time), QColor(255, 255, 255));                      // raised outer, top left
    QCOMPARE(image.pixelColor(time + QPoint(90, 40)), QColor(128, 128, 128));     // raised outer, bottom right
    QCOMPARE(image.pixelColor(time + QPoint(2, 2)), QColor(128, 128, 128));       // lowered inner, top left
    QCOMPARE(image.pixelColor(time + QPoint(6, 6)), QColor(0, 64, 0));            // face
    QCOMPARE(image.pixelColor(0, image.height() - 14), QColor(Qt::black));        // window background
    bool lime = false;
    for (int x = 0; x < 91; ++x)
      for (int y = 0; y < 41; ++y) lime = lime || image.pixelColor(time + QPoint(x, y)) == QColor(0, 255, 0);
    QVERIFY(lime);
  }

  void newGameStartsARoundAndMirrorsItsState() {
    MainWindow& w = fx_.Started();
    BoxScript boxes({});  // the first game asks nothing
    StartGame(w);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QVERIFY(Field(w).isEnabled());
    QVERIFY(w.round().ClockArmed());
    QVERIFY(RoundClock(w).isActive());
    for (const char* arrow : kArrows) QVERIFY2(Button(w, arrow).isEnabled(), arrow);
    QVERIFY(!Button(w, "continueButton").isEnabled());
    QVERIFY(Action(w, "newPuzzleAction").isEnabled() && Action(w, "pauseAction").isEnabled() &&
            !Action(w, "resumeAction").isEnabled());
    QCOMPARE(Caption(w, "timeCounter"), QString("300"));
    // The rook and the king threaten the start square: their icons from the
    // top, the other slots blank.
    QVERIFY(SamePicture(ThreatIcon(w, 0).pixmap(), LoadPicture(WindowPicture::ThreatRook)));
    QVERIFY(SamePicture(ThreatIcon(w, 1).pixmap(), LoadPicture(WindowPicture::ThreatKing)));
    for (int i = 2; i < kKindCount; ++i) QVERIFY(ThreatIcon(w, i).pixmap().isNull());

    // A running game asks before it is abandoned; No keeps it.
    ClickSquare(w, kPawnSquare);
    const std::int32_t score = State().score;
    QVERIFY(score > 0);
    boxes.Expect(BoxScript::Answer("&Nein"));
    Action(w, "newGameAction").trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{kAbortGame});
    QCOMPARE(State().found, 1);
    QCOMPARE(State().score, score);
  }

  void marksByMouseScoreAndFiveErrorsExplodeThenWContinues() {
    MainWindow& w = fx_.Started();
    ClickSquare(w, {1, 8});
    QCOMPARE(Caption(w, "errorCounter"), QString("0"));  // disabled before the first game
    StartGame(w);
    ClickSquare(w, kPawnSquare);
    QCOMPARE(Caption(w, "foundCounter"), QString("1"));
    QVERIFY(State().score > 0);
    QCOMPARE(Caption(w, "scoreCounter"), QString::number(State().score));
    QVERIFY(!State().closedLids(kPawnSquare));
    QVERIFY(CrossOnField(w, kPawnSquare));

    ExplodeByErrors(w);
    QCOMPARE(State().phase, Phase::Exploded);
    QCOMPARE(Caption(w, "errorCounter"), QString("5"));
    QVERIFY(Button(w, "continueButton").isEnabled());
    QVERIFY(!Button(w, "upButton").isEnabled());
    QVERIFY(!Field(w).isEnabled());
    QVERIFY(!w.round().ClockArmed());

    const std::int32_t score = State().score;
    Key(w, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!LifeIcon(w, 0).isVisible());
    QVERIFY(LifeIcon(w, 1).isVisible());
    QVERIFY(!Button(w, "continueButton").isEnabled());
    QVERIFY(Button(w, "upButton").isEnabled());
    QCOMPARE(Caption(w, "errorCounter"), QString("0"));
    QCOMPARE(Caption(w, "scoreCounter"), QString::number(score));
  }

  // A press marks the square under it, wherever within the square it
  // lands; only a left press marks.
  void aPressMarksTheSquareUnderIt_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("button");
    QTest::addColumn<Square>("marked");  // (0, 0): none
    QTest::newRow("left edge") << QPoint(0, 1) << int(Qt::LeftButton) << kPawnSquare;
    QTest::newRow("bottom-right pixel") << QPoint(44, 44) << int(Qt::LeftButton) << kPawnSquare;
    QTest::newRow("the next column") << QPoint(45, 44) << int(Qt::LeftButton) << Square{2, 1};
    QTest::newRow("the next row") << QPoint(44, 45) << int(Qt::LeftButton) << Square{1, 2};
    QTest::newRow("right button") << QPoint(22, 22) << int(Qt::RightButton) << Square{};
  }
  void aPressMarksTheSquareUnderIt() {
    QFETCH(QPoint, pixel);
    QFETCH(int, button);
    QFETCH(Square, marked);
    MainWindow& w = fx_.Started();
    StartGame(w);
    PressField(w, pixel, Qt::MouseButton(button));
    std::vector<Square> opened;
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row)
        if (!State().closedLids(col, row) && Square{col, row} != kStartSquare) opened.push_back({col, row});
    QCOMPARE(opened, OnBoard(marked) ? std::vector<Square>{marked} : std::vector<Square>{});
    QCOMPARE(State().found, OnBoard(marked) ? 1 : 0);
  }

  // The explosion's picture reaches the closed lid to the queen's right:
  // the field reports it, the window hands it to the rules, and that lid
  // opens with its sound.
  void theExplosionOpensTheLidToItsRight() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    Key(w, Qt::Key_Left);
    Key(w, Qt::Key_Up);
    QCOMPARE(State().queen, kKingSquare);
    QCOMPARE(State().phase, Phase::Exploded);
    QVERIFY(State().closedLids({8, 7}));
    const std::vector<Sound> beforeFrames = {Sound::Uncover, Sound::Uncover, Sound::Explosion};
    QCOMPARE(fx_.Rig().sound.played, beforeFrames);
    for (int frame = 0; frame < 20 && State().closedLids({8, 7}); ++frame) RunFrame(w);
    QVERIFY(!State().closedLids({8, 7}));
    QCOMPARE(fx_.Rig().sound.played.back(), Sound::Uncover);
    QCOMPARE(fx_.Rig().sound.played.size(), 4u);
  }

  // While paused the field hides and the pause picture under it shows;
  // continuing brings the field back.
  void pauseShowsThePictureAndContinueRestoresTheField() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    QWidget* client = w.centralWidget();
    QLabel& picture = Label(w, "pausePicture");
    const QPoint middle = picture.geometry().center();
    QCOMPARE(client->childAt(middle), &Field(w));  // the field lies over the picture
    Key(w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(State().phase, Phase::Paused);
    QVERIFY(!Field(w).isVisible());
    QVERIFY(!w.round().ClockArmed());
    QVERIFY(Action(w, "resumeAction").isEnabled() && !Action(w, "pauseAction").isEnabled());
    QVERIFY(!Button(w, "upButton").isEnabled());
    QCOMPARE(client->childAt(middle), &picture);
    Key(w, Qt::Key_Left);  // no move while paused
    QCOMPARE(State().queen, kStartSquare);

    Key(w, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(State().phase, Phase::Running);
    QVERIFY(Field(w).isVisible());
    QCOMPARE(Field(w).size(), QSize(360, 360));
    QVERIFY(w.round().ClockArmed());
    QVERIFY(Action(w, "pauseAction").isEnabled() && !Action(w, "resumeAction").isEnabled());
    QCOMPARE(client->childAt(middle), &Field(w));
  }

  // Presses where the field was must not mark while paused: four errors are
  // made, so one more would explode the queen. Continue finds the round as
  // it was.
  void pressesWhilePausedLeaveTheRoundAsItWas() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    for (int col = 1; col <= 4; ++col) ClickSquare(w, {col, 8});
    QCOMPARE(State().errors, 4);
    const GameState before = State();

    Key(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!Field(w).isEnabled());  // the window sends no presses
    for (const Square square : {Square{1, 1}, Square{5, 8}, Square{4, 4}}) {
      const QPoint pixel = Field(w).mapTo(&w, SquareCentre(square));
      QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
      ClickSquare(w, square);
    }
    QVERIFY(Action(w, "resumeAction").isEnabled());

    Key(w, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(State() == before);
    QCOMPARE(Caption(w, "errorCounter"), QString("4"));
    QVERIFY(!Button(w, "continueButton").isEnabled());
    QVERIFY(Button(w, "upButton").isEnabled() && Action(w, "pauseAction").isEnabled());
    QVERIFY(Field(w).isEnabled());
    QVERIFY(w.round().ClockArmed());
    ClickSquare(w, {5, 8});  // and marks count again: the fifth error explodes
    QVERIFY(Button(w, "continueButton").isEnabled());
  }

  // The time panel turns yellow at 50 seconds left and red at 20; at 0 the
  // queen explodes and the panel keeps showing 0.
  void theTimePanelChangesColourAndTheRoundEndsAtZero() {
    MainWindow& w = fx_.Started();
    Action(w, "geniusDurationAction").trigger();
    StartGame(w);
    const QList<std::pair<int, QColor>> colours = {
        {51, QColor(0, 255, 0)}, {50, QColor(255, 255, 0)}, {21, QColor(255, 255, 0)}, {20, QColor(255, 0, 0)}};
    for (const auto& [seconds, colour] : colours) {
      while (State().secondsLeft > seconds) PassSecond(fx_.Rig());
      QCOMPARE(Caption(w, "timeCounter"), QString::number(seconds));
      QCOMPARE(Panel(w, "timeCounter").textColor(), colour);
    }
    while (State().phase == Phase::Running) PassSecond(fx_.Rig());
    QCOMPARE(State().phase, Phase::Exploded);
    QCOMPARE(Caption(w, "timeCounter"), QString("0"));
    QVERIFY(Button(w, "continueButton").isEnabled());
  }

  // The same seed deals the same series of puzzles: what --seed hands the
  // window, whose deals are made on threads of their own.
  void theSameSeedDealsTheSameSeriesOfPuzzles() {
    auto series = [this](std::uint64_t seed) {
      FakeTicks ticks;
      SeededRandom random(seed);
      RecordingSound sound;
      HighscoreStore highscores(fx_.HighscorePath());
      MainWindow window({ticks, random, sound, highscores});
      BoxScript boxes({BoxScript::Answer("&Ja")});
      std::vector<Board> boards;
      Action(window, "newGameAction").trigger();
      AwaitDeal(window);
      boards.push_back(window.game().state().board);
      Action(window, "newPuzzleAction").trigger();
      AwaitDeal(window);
      boards.push_back(window.game().state().board);
      return boards;
    };
    const std::vector<Board> first = series(20261216);
    QCOMPARE(first.size(), 2u);
    QVERIFY(first[0] != first[1]);
    QVERIFY(series(20261216) == first);
    QVERIFY(series(20261217) != first);
  }

  void programInfoOpensOnF2AndClosesWithOk() {
    MainWindow& w = fx_.Started();
    BoxScript boxes({BoxScript::Close("OK")});
    Key(w, Qt::Key_F2);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{"Programminfo|"});
    QCOMPARE(boxes.seen[0].kind, QString("ProgramInfoDialog"));
    ProgramInfoDialog info(&w);
    QCOMPARE(info.size(), QSize(449, 391));
    QCOMPARE(info.okButton->geometry(), QRect(187, 360, 75, 25));
    QCOMPARE(info.picture->geometry(), QRect(0, 0, 449, 328));
    QVERIFY(!(info.windowFlags() & Qt::WindowCloseButtonHint));
  }

  void highscoreDialogOpensFromTheMenu() {
    MainWindow& w = fx_.Started();
    BoxScript boxes({BoxScript::Close("OK")});
    Action(w, "showHighscoresAction").trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].kind, QString("HighscoreDialog"));
  }

  void helpStaysOpenBesideTheGameAndClosesWithTheProgram() {
    MainWindow& w = fx_.Started();
    Key(w, Qt::Key_F1);
    QPointer<HelpWindow> help = w.helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(!help->isModal());
    QVERIFY(!help->parentWidget());  // a window of its own, with its own taskbar entry
    const QString text = help->browser()->toPlainText();
    for (const char* topic : {"Der Hinweis", "Markieren und Punkte", "Optionen", "Tasten", "Highscore", "Leertaste"})
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
    // The game goes on with the help open.
    StartGame(w);
    QVERIFY(help->isVisible());

    BoxScript boxes({BoxScript::Answer("&Ja")});
    QVERIFY(w.close());
    QVERIFY(!help || !help->isVisible());
    fx_.Dismantle();
  }

  void closingAsksAndOnlyYesCloses() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    BoxScript boxes({BoxScript::Answer("&Nein")});
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QVERIFY(w.round().ClockArmed());  // the game goes on as it was
    boxes.Expect(BoxScript::Answer("&Nein"));
    Action(w, "quitAction").trigger();
    QVERIFY(w.isVisible());
    boxes.Expect(BoxScript::Answer("&Ja"));
    Action(w, "quitAction").trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(!RoundClock(w).isActive());  // no second counts after the end
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{kQuit, kQuit, kQuit}));
    fx_.Dismantle();
  }

  // A control that is not there fails the test by its name, rather than
  // leaving a null pointer behind.
  void aMissingControlFailsByItsName() {
    MainWindow& w = fx_.Made();
    QString thrown;
    QEXPECT_FAIL("", "the lookup's own failure", Continue);
    try {
      Find<QLabel>(w, "noSuchLabel");
    } catch (const MissingControl& e) {
      thrown = QString::fromUtf8(e.what());
    }
    QVERIFY2(thrown.contains("\"noSuchLabel\""), qPrintable(thrown));
    QCOMPARE(&Find<QLabel>(w, "titleLogo"), w.findChild<QLabel*>("titleLogo"));
  }
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
