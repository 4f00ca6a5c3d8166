// The main window on the offscreen platform: layout, menu, keys, clicks,
// start-up and closing, with every modal box answered by the test as a
// player would answer it. The window gets a hand-driven clock, a scripted
// deal and a sound player that records, so no test waits on real seconds
// or depends on where the figures fall.
#include <QActionGroup>
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "box_script.h"
#include "fakes/fake_devices.h"
#include "fakes/scripted_random.h"
#include "game/random.h"
#include "playfield/geometry.h"
#include "playfield/pngpictures.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/panels.h"
#include "shell/pictures.h"
#include "shell/programinfo.h"
#include "shell/translation.h"

using namespace quadrilla;
using namespace quadrilla::testing;

Q_DECLARE_METATYPE(quadrilla::Square)

namespace {

const QString kScreenText =
    "Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von mindestens 800 x 600 "
    "Pixel. Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung.";
const QString kAbortGame = "Bestätigung|Soll das aktuelle Spiel wirklich abgebrochen werden?";
const QString kNewPuzzle = "Bestätigung|Soll wirklich ein neues Rätsel generiert werden?";
const QString kOptionChange =
    "Warnung|Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein eventuell laufendes "
    "Spiel wird beendet. Weiter?";
const QString kGameLost = "Information|Leider haben Sie dieses Spiel verloren. Möchten Sie ein neues beginnen?";
const QString kQuit = "Bestätigung|Programm beenden?";

// Every round of a test is dealt onto these squares, in dealing order: 8
// pawns, 2 bishops, 2 knights, 2 rooks, the queen, the king. The bottom row
// (the protected area) stays empty, and so does column 8 below the rook on
// (8, 1); that rook and the king on (7, 7) threaten the start square.
const std::vector<Square> kDeal = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2},  // pawns
    {1, 3}, {2, 3},                                                  // bishops
    {3, 3}, {4, 3},                                                  // knights
    {8, 1}, {1, 4},                                                  // rooks
    {2, 4},                                                          // queen
    {7, 7}};                                                         // king
// With two sets the second one fills columns 5 and 6 of rows 1 to 5 and
// column 7 above the king.
std::vector<Square> DealOf(FigureSets sets) {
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

QPoint SquareCentre(Square square) {
  return QPoint(SquareCorner(square.col) + kSquarePixels / 2, SquareCorner(square.row) + kSquarePixels / 2);
}

// Every control's place in the client area at the normal size.
const QList<std::pair<const char*, QRect>> kPlaces = {
    {"playField", {0, 0, 360, 360}},      {"pausePicture", {56, 56, 250, 250}},
    {"titleLogo", {277, 364, 350, 64}},   {"upButton", {48, 364, 22, 22}},
    {"leftButton", {26, 386, 22, 22}},    {"continueButton", {48, 386, 22, 22}},
    {"rightButton", {70, 386, 22, 22}},   {"downButton", {48, 408, 22, 22}},
    {"livesLabel", {368, 8, 40, 13}},     {"livesPanel", {368, 24, 53, 297}},
    {"timeLabel", {426, 48, 27, 13}},     {"timeCounter", {426, 64, 91, 41}},
    {"foundLabel", {426, 120, 60, 13}},   {"foundCounter", {426, 136, 91, 41}},
    {"errorsLabel", {426, 192, 40, 13}},  {"errorCounter", {426, 208, 91, 41}},
    {"scoreLabel", {426, 264, 45, 13}},   {"scoreCounter", {426, 280, 91, 41}},
    {"threatsLabel", {522, 8, 49, 13}},   {"threatsPanel", {522, 24, 53, 297}},
};

// The full-screen scale for the screens the tests run on (ctest runs the
// full-screen tests again on larger offscreen screens).
int ExpectedScale(QSize screen) {
  const QList<std::pair<QSize, int>> scales = {
      {{800, 600}, 1}, {{800, 800}, 1}, {{1920, 1080}, 2}, {{2560, 1440}, 3}};
  for (const auto& [size, scale] : scales)
    if (size == screen) return scale;
  return 0;
}

QRect Scaled(QRect rect, int scale, QPoint origin) {
  return QRect(origin + rect.topLeft() * scale, rect.size() * scale);
}

bool SamePicture(const QPixmap& a, const QPixmap& b) {
  return !a.isNull() && a.toImage().convertToFormat(QImage::Format_ARGB32) ==
                            b.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A window over the devices the tests give it: the hand-driven clock, the
// scripted deal, the recording sound player and the real high-score file in
// a folder of its own.
struct TestWindow {
  explicit TestWindow(const QString& highscorePath)
      : highscores(nullptr, highscorePath), window({ticks, random, sound, highscores}) {
    random.refill = [this] { return DealDraws(DealOf(window.game().state().options.sets)); };
  }

  FakeTicks ticks{100000};
  ScriptedRandom random;
  RecordingSound sound;
  HighscoreStore highscores;
  MainWindow window;
};

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TestWindow> rig_;
  MainWindow* form_ = nullptr;  // rig_'s window

  QString HighscorePath() const { return dir_->filePath("Highscore.qdl"); }

  // A window over the test's devices; no start-up step run yet.
  MainWindow& Made(const QString& highscorePath) {
    rig_ = std::make_unique<TestWindow>(highscorePath);
    form_ = &rig_->window;
    return *form_;
  }
  void Dismantle() {
    rig_.reset();
    form_ = nullptr;
  }

  // Start-up run with the program info answered, the window shown and active.
  static void Start(MainWindow& form) {
    BoxScript boxes({BoxScript::Close()});
    QVERIFY(form.StartUp(QSize(800, 600)));
    QCOMPARE(boxes.Shown(), QStringList{"Programminfo|"});
    form.ShowCentred();
    QVERIFY(QTest::qWaitForWindowActive(&form));
  }
  // A started program.
  MainWindow& Started() {
    MainWindow& form = Made(HighscorePath());
    Start(form);
    return form;
  }

  const GameState& State() const { return form_->game().state(); }

  // Sends a key press and release through the window, as the platform does:
  // focus, shortcuts and all.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }

  void ClickSquare(Square square) {
    QTest::mouseClick(form_->playField, Qt::LeftButton, Qt::NoModifier, SquareCentre(square));
  }

  // The five wrong marks on the protected bottom row make the queen explode.
  void ExplodeByErrors() {
    for (int col = 1; col <= 5; ++col) ClickSquare({col, 8});
  }

  // The round clock's timer fires, as a single shot does once its interval
  // has passed: no longer active, it emits its timeout.
  void FireRoundClock() {
    form_->roundClockTimer.stop();
    QVERIFY(QMetaObject::invokeMethod(&form_->roundClockTimer, "timeout"));
  }
  // Lets a second pass on the clock: the round clock's event counts it.
  void PassSecond() {
    rig_->ticks.Advance(1000);
    FireRoundClock();
  }

  // F4, then waits until the window covers the screen; the layout's factor.
  int EnterFullScreen(MainWindow& form) {
    Key(Qt::Key_F4);
    const QSize screen = form.screen()->size();
    const int scale = ExpectedScale(screen);
    [&] {
      QVERIFY2(scale > 0, "a screen size with no expected scale");
      QTRY_COMPARE(form.size(), screen);
      QTRY_COMPARE(form.LayoutScale(), scale);
    }();
    return scale;
  }

  // Walks the mark cursor of `form` to the square with I, J, K and L (the
  // first key only shows it).
  static void WalkMarkCursor(MainWindow& form, Square square) {
    PlayField* field = form.playField;
    auto key = [&](Qt::Key k) { QTest::keyClick(form.windowHandle(), k); };
    if (!field->MarkCursorShown()) key(Qt::Key_I);
    for (int step = 0; step < 8; ++step) {
      const Square at = field->MarkCursorSquare();
      if (at.col != square.col) key(at.col < square.col ? Qt::Key_L : Qt::Key_J);
      if (at.row != square.row) key(at.row < square.row ? Qt::Key_K : Qt::Key_I);
    }
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), square);
  }

  // Everything a mark can change: the round's state (both clocks stand
  // still), the counters shown, the crosses and lids on the field.
  static void CompareRounds(MainWindow& a, MainWindow& b) {
    QVERIFY(a.game().state() == b.game().state());
    for (BevelPanel* MainWindow::*counter :
         {&MainWindow::scoreCounter, &MainWindow::errorCounter, &MainWindow::foundCounter}) {
      QCOMPARE((a.*counter)->caption(), (b.*counter)->caption());
    }
    QCOMPARE(a.playField->isEnabled(), b.playField->isEnabled());
    QCOMPARE(a.continueButton->isEnabled(), b.continueButton->isEnabled());
    QCOMPARE(a.playField->Sprites().Engine().DrawList().size(), b.playField->Sprites().Engine().DrawList().size());
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        QCOMPARE(a.playField->Sprites().LidClosed({col, row}), b.playField->Sprites().LidClosed({col, row}));
        QCOMPARE(a.playField->Sprites().CrossAt({col, row}) != nullptr, b.playField->Sprites().CrossAt({col, row}) != nullptr);
      }
    }
  }

  void StartGame() {
    form_->newGameAction->trigger();
    QCOMPARE(State().phase, Phase::Running);
  }

  // Each round: one right mark, then five wrong ones, then W; the last W
  // loses the game.
  void LoseAllLives(BoxScript& boxes, const QList<BoxScript::Step>& atGameOver) {
    for (int round = 0; round < kLives; ++round) {
      ClickSquare(kPawnSquare);
      ExplodeByErrors();
      QVERIFY(form_->continueButton->isEnabled());
      if (round == kLives - 1) {
        QVERIFY(State().score > 0);
        for (const BoxScript::Step& step : atGameOver) boxes.Expect(step);
      }
      Key(Qt::Key_W);
    }
  }

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(InstallGermanTranslation(*qApp));
  }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  void cleanup() {
    if (form_) {
      // Closing asks; the test's own teardown answers Yes.
      BoxScript boxes({BoxScript::Answer("&Ja")});
      form_->close();
    }
    Dismantle();
  }

  void screenSmallerThan800x600EndsStartUpWithTheErrorBox_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("799 wide") << QSize(799, 600);
    QTest::newRow("599 high") << QSize(800, 599);
    QTest::newRow("both") << QSize(640, 480);
  }
  void screenSmallerThan800x600EndsStartUpWithTheErrorBox() {
    QFETCH(QSize, screen);
    MainWindow& form = Made(HighscorePath());
    BoxScript boxes({BoxScript::Answer("OK")});
    QVERIFY(!form.StartUp(screen));
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{"Fehler|" + kScreenText});
    QVERIFY(!form.isVisible());
    QVERIFY(!QFile::exists(HighscorePath()));  // nothing after the check ran
    Dismantle();
  }

  void startUpWritesTheDefaultFileShowsProgramInfoAndOpensWithNoGame() {
    MainWindow& form = Started();
    QFile file(HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 1300);
    QVERIFY(file.readAll().contains("(leer)"));

    QCOMPARE(form.windowTitle(), QString("Quadrilla V1.11"));
    QCOMPARE(State().phase, Phase::NoGame);
    QVERIFY(!form.playField->isEnabled());
    QVERIFY(!form.RoundClockRunning());
    for (QToolButton* button : {form.upButton, form.downButton, form.rightButton, form.leftButton,
                                form.continueButton})
      QVERIFY(!button->isEnabled());
    for (QAction* action : {form.newPuzzleAction, form.pauseAction, form.resumeAction}) QVERIFY(!action->isEnabled());
    for (QLabel* life : form.lifeIcons) QVERIFY(life->isVisible());
    for (QLabel* slot : form.threatIcons) QVERIFY(slot->pixmap().isNull());
    for (BevelPanel* panel : {form.scoreCounter, form.errorCounter, form.foundCounter, form.timeCounter})
      QCOMPARE(panel->caption(), QString("0"));
    QCOMPARE(form.timeCounter->textColor(), QColor(0, 255, 0));  // the start-up "0" in lime
    // The window is not maximizable.
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  void anExistingHighscoreFileIsLeftAsItIs() {
    QFile file(HighscorePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a table");
    file.close();
    Started();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a table"));
  }

  // The start needs none of the window's pictures: they come once the
  // program info has been painted, while it waits for the player, and they
  // are the right ones; the window stays hidden until it is answered.
  void windowPicturesComeOnceTheProgramInfoIsPainted() {
    MainWindow& form = Made(HighscorePath());
    QVERIFY(form.titleLogo->pixmap().isNull());
    QVERIFY(form.pausePicture->pixmap().isNull());
    QVERIFY(form.lifeIcons[0]->pixmap().isNull());
    QVERIFY(form.upButton->icon().isNull());
    bool readyBehindTheInfo = false;
    BoxScript boxes({BoxScript::Custom([&](QWidget* info) {
      readyBehindTheInfo = QTest::qWaitFor([&] { return !form.titleLogo->pixmap().isNull(); }) && !form.isVisible();
      return ClickButton(info, "OK");
    })});
    QVERIFY(form.StartUp(QSize(800, 600)));
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.seen[0].kind, QString("ProgramInfoDialog"));
    QVERIFY(readyBehindTheInfo);
    QVERIFY(SamePicture(form.titleLogo->pixmap(), LoadPicture(WindowPicture::Title)));
    QVERIFY(SamePicture(form.pausePicture->pixmap(), LoadPicture(WindowPicture::Pause)));
    for (QLabel* life : form.lifeIcons) QVERIFY(SamePicture(life->pixmap(), LoadPicture(WindowPicture::Life)));
    const QPixmap up = QPixmap::fromImage(ReadPng(FileOf(WindowPicture::ArrowUp)));
    QVERIFY(SamePicture(form.upButton->icon().pixmap(up.size()), up));
  }

  void aDefaultFileThatCannotBeWrittenIsReportedAndEndsStartUp() {
    MainWindow& form = Made(dir_->filePath("missing/folder/Highscore.qdl"));
    BoxScript boxes({BoxScript::Answer("OK")});
    QVERIFY(form.StartUp(QSize(1024, 768)));  // the window still opens
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));  // no program info after the error
    QCOMPARE(boxes.Shown(), QStringList{"Fehler|" + HighscoreError::TextFor(3)});
    QVERIFY(!form.playField->isEnabled());
    Dismantle();
  }

  void everyControlHasItsPlaceInTheClientArea() {
    MainWindow& form = Started();
    QWidget* client = form.centralWidget();
    QCOMPARE(client->size(), MainWindow::kClientSize);
    QCOMPARE(client->y(), form.menuBar()->height());  // right below the menu bar
    for (const auto& [name, rect] : kPlaces) {
      auto* w = client->findChild<QWidget*>(name);
      QVERIFY2(w, name);
      QCOMPARE(w->parentWidget(), client);
      QCOMPARE(w->geometry(), rect);
    }
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(form.lifeIcons[i]->parentWidget(), form.livesPanel);
      QCOMPARE(form.threatIcons[i]->parentWidget(), form.threatsPanel);
      QCOMPARE(form.lifeIcons[i]->geometry(), QRect(4, 4 + 48 * i, 45, 45));
      QCOMPARE(form.threatIcons[i]->geometry(), QRect(4, 4 + 48 * i, 45, 45));
    }
    // The play field lies above the pause picture.
    QVERIFY(client->children().indexOf(form.playField) > client->children().indexOf(form.pausePicture));
    // No control of the window can take the keyboard focus.
    for (QWidget* w : client->findChildren<QWidget*>()) QCOMPARE(w->focusPolicy(), Qt::NoFocus);
  }

  void labelsAndPanelsHaveTheirLooks() {
    MainWindow& form = Started();
    const QList<std::pair<QLabel*, QString>> labels = {
        {form.livesLabel, "Leben:"},   {form.timeLabel, "Zeit:"},    {form.foundLabel, "Gefunden:"},
        {form.errorsLabel, "Fehler:"}, {form.scoreLabel, "Punkte:"}, {form.threatsLabel, "Bedroht:"}};
    for (const auto& [label, text] : labels) {
      QCOMPARE(label->text(), text);
      QVERIFY(label->font().bold());
      QCOMPARE(label->font().pixelSize(), 11);
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    for (BevelPanel* panel : {form.scoreCounter, form.errorCounter, form.foundCounter, form.timeCounter}) {
      QCOMPARE(panel->color(), QColor(0, 64, 0));
      QCOMPARE(panel->textColor(), QColor(0, 255, 0));
      QCOMPARE(panel->font().pixelSize(), 21);
      QVERIFY(panel->font().bold());
    }
    // Pixels: the bevels, the dark green face and the lime digit.
    const QImage image = form.centralWidget()->grab().toImage();
    QCOMPARE(image.pixelColor(426, 64), QColor(255, 255, 255));            // raised outer, top left
    QCOMPARE(image.pixelColor(426 + 90, 64 + 40), QColor(128, 128, 128));  // raised outer, bottom right
    QCOMPARE(image.pixelColor(428, 66), QColor(128, 128, 128));            // lowered inner, top left
    QCOMPARE(image.pixelColor(432, 70), QColor(0, 64, 0));                 // face
    QCOMPARE(image.pixelColor(0, 420), QColor(Qt::black));                 // window background
    bool lime = false;
    for (int x = 426; x < 517; ++x)
      for (int y = 64; y < 105; ++y) lime = lime || image.pixelColor(x, y) == QColor(0, 255, 0);
    QVERIFY(lime);
  }

  void theMenuHasEveryItemInItsPlace() {
    MainWindow& form = Started();
    QList<QAction*> menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QString("&Spiel"));
    QCOMPARE(menus[1]->text(), QString("&Optionen"));
    QCOMPARE(menus[2]->text(), QString("&Hilfe"));

    struct Item {
      QString name, caption;
      QKeySequence shortcut;
      bool enabled, checkable, checked;
      QActionGroup* group;
    };
    QActionGroup* durations = form.normalDurationAction->actionGroup();
    QActionGroup* sets = form.oneSetAction->actionGroup();
    QVERIFY(durations && sets && durations != sets);
    QVERIFY(durations->isExclusive() && sets->isExclusive());
    auto names = [](QMenu* menu) {
      QStringList list;
      for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->objectName());
      return list;
    };
    QCOMPARE(names(menus[0]->menu()), (QStringList{"newGameAction", "newPuzzleAction", "showHighscoresAction", "-",
                                                   "pauseAction", "resumeAction", "-", "quitAction"}));
    QCOMPARE(names(menus[1]->menu()),
             (QStringList{"roundDurationMenu", "-", "oneSetAction", "twoSetsAction", "-", "protectedAreaAction", "-",
                          "soundEffectsAction", "fullScreenAction"}));
    QCOMPARE(names(menus[2]->menu()), (QStringList{"helpAction", "-", "programInfoAction"}));
    QCOMPARE(names(menus[1]->menu()->actions()[0]->menu()),
             (QStringList{"normalDurationAction", "advancedDurationAction", "geniusDurationAction"}));
    QCOMPARE(menus[1]->menu()->actions()[0]->text(), QString("&Rundendauer"));

    const QList<Item> items = {
        {"newGameAction", "&Neu", {}, true, false, false, nullptr},
        {"newPuzzleAction", "Neues &Rätsel", {}, false, false, false, nullptr},
        {"showHighscoresAction", "&Highscore anzeigen", {}, true, false, false, nullptr},
        {"pauseAction", "&Pause", QKeySequence("Ctrl+P"), false, false, false, nullptr},
        {"resumeAction", "&Weiter", QKeySequence("Ctrl+W"), false, false, false, nullptr},
        {"quitAction", "&Beenden", {}, true, false, false, nullptr},
        {"normalDurationAction", "&Normal 300 sec.", {}, true, true, true, durations},
        {"advancedDurationAction", "&Fortgeschritten 200 sec.", {}, true, true, false, durations},
        {"geniusDurationAction", "&Genie 150 sec.", {}, true, true, false, durations},
        {"oneSetAction", "&Normal (1 Figurensatz wird versteckt)", {}, true, true, true, sets},
        {"twoSetsAction", "&Doppelte Dröhnung (2 Figurensätze werden versteckt)", {}, true, true, false, sets},
        {"protectedAreaAction", "&Geschützter Bereich", {}, true, true, true, nullptr},
        {"soundEffectsAction", "&Soundeffekte", {}, true, true, true, nullptr},
        {"fullScreenAction", "&Vollbild", QKeySequence("F4"), true, true, false, nullptr},
        {"helpAction", "&Hilfe", QKeySequence("F1"), true, false, false, nullptr},
        {"programInfoAction", "&Programminfo", QKeySequence("F2"), true, false, false, nullptr},
    };
    for (const Item& item : items) {
      auto* action = form.findChild<QAction*>(item.name);
      QVERIFY2(action, qPrintable(item.name));
      QCOMPARE(action->text(), item.caption);
      QCOMPARE(action->shortcut(), item.shortcut);
      QCOMPARE(action->isEnabled(), item.enabled);
      QCOMPARE(action->isCheckable(), item.checkable);
      QCOMPARE(action->isChecked(), item.checked);
      QCOMPARE(action->actionGroup(), item.group);
    }
    // Qt's own texts are German: the shortcuts read "Strg+...".
    QCOMPARE(form.pauseAction->shortcut().toString(QKeySequence::NativeText), QString("Strg+P"));
  }

  void newGameStartsARoundAndMirrorsItsState() {
    MainWindow& form = Started();
    BoxScript boxes({});  // the first game asks nothing
    StartGame();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QVERIFY(form.playField->isEnabled());
    QVERIFY(form.RoundClockRunning());
    QVERIFY(form.roundClockTimer.isActive());
    for (QToolButton* arrow : {form.upButton, form.downButton, form.rightButton, form.leftButton})
      QVERIFY(arrow->isEnabled());
    QVERIFY(!form.continueButton->isEnabled());
    QVERIFY(form.newPuzzleAction->isEnabled() && form.pauseAction->isEnabled() && !form.resumeAction->isEnabled());
    QCOMPARE(form.timeCounter->caption(), QString("300"));
    // The rook and the king threaten the start square: their icons from the
    // top, the other slots blank.
    QVERIFY(SamePicture(form.threatIcons[0]->pixmap(), LoadPicture(PictureOfThreat(Kind::Rook))));
    QVERIFY(SamePicture(form.threatIcons[1]->pixmap(), LoadPicture(PictureOfThreat(Kind::King))));
    for (int i = 2; i < 6; ++i) QVERIFY(form.threatIcons[i]->pixmap().isNull());

    // A running game asks before it is abandoned; No keeps it.
    ClickSquare(kPawnSquare);
    const std::int32_t score = State().score;
    QVERIFY(score > 0);
    boxes.Expect(BoxScript::Answer("&Nein"));
    form.newGameAction->trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{kAbortGame});
    QCOMPARE(State().found, 1);
    QCOMPARE(State().score, score);
  }

  void arrowKeysMoveTheQueenWhateverModifiersAreHeld() {
    MainWindow& form = Started();
    StartGame();
    QCOMPARE(State().queen, (Square{8, 8}));
    // Clicking a button first must not steal the keys from the window.
    QTest::mouseClick(form.leftButton, Qt::LeftButton);
    QCOMPARE(State().queen, (Square{7, 8}));
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      Square queen;
    };
    // Along the protected bottom row, up the empty column 8 and down again.
    const QList<Step> steps = {
        {Qt::Key_Left, Qt::NoModifier, {6, 8}},   {Qt::Key_Left, Qt::ShiftModifier, {5, 8}},
        {Qt::Key_Right, Qt::ControlModifier, {6, 8}}, {Qt::Key_Right, Qt::NoModifier, {7, 8}},
        {Qt::Key_Right, Qt::ShiftModifier, {8, 8}},   {Qt::Key_Right, Qt::NoModifier, {8, 8}},  // edge
        {Qt::Key_Down, Qt::NoModifier, {8, 8}},       // edge
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, {8, 7}},
        {Qt::Key_Down, Qt::NoModifier, {8, 8}},
    };
    for (const Step& step : steps) {
      Key(step.key, step.modifiers);
      QCOMPARE(State().queen, step.queen);
    }
    QCOMPARE(State().phase, Phase::Running);
    // Every lid the queen opened sounded once: (7, 8), (6, 8), (5, 8) and
    // (8, 7); the start square and squares entered again are silent.
    QCOMPARE(rig_->sound.played, std::vector<Sound>(4, Sound::Uncover));
  }

  void arrowKeysAndWDoNothingWhileTheirButtonsAreDisabled() {
    MainWindow& form = Started();
    BoxScript boxes({});
    Key(Qt::Key_W);
    Key(Qt::Key_Left);
    QCOMPARE(State().phase, Phase::NoGame);
    QCOMPARE(State().queen, kStartSquare);
    StartGame();
    const Board board = State().board;
    Key(Qt::Key_W, Qt::ShiftModifier);  // W is off while the round runs
    QVERIFY(State().board == board);
    QCOMPARE(State().lives, kLives);
    QVERIFY(form.lifeIcons[0]->isVisible());
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
  }

  void marksByMouseScoreAndFiveErrorsExplodeThenWContinues() {
    MainWindow& form = Started();
    ClickSquare({1, 8});
    QCOMPARE(form.errorCounter->caption(), QString("0"));  // disabled before the first game
    StartGame();
    ClickSquare(kPawnSquare);
    QCOMPARE(form.foundCounter->caption(), QString("1"));
    QVERIFY(State().score > 0);
    QCOMPARE(form.scoreCounter->caption(), QString::number(State().score));
    QVERIFY(!State().closedLids(kPawnSquare));
    QVERIFY(form.playField->Sprites().CrossAt(kPawnSquare) != nullptr);

    ExplodeByErrors();
    QCOMPARE(State().phase, Phase::Exploded);
    QCOMPARE(form.errorCounter->caption(), QString("5"));
    QVERIFY(form.continueButton->isEnabled());
    QVERIFY(!form.upButton->isEnabled());
    QVERIFY(!form.playField->isEnabled());
    QVERIFY(!form.RoundClockRunning());

    const std::int32_t score = State().score;
    Key(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!form.lifeIcons[0]->isVisible());
    QVERIFY(form.lifeIcons[1]->isVisible());
    QVERIFY(!form.continueButton->isEnabled());
    QVERIFY(form.upButton->isEnabled());
    QCOMPARE(form.errorCounter->caption(), QString("0"));
    QCOMPARE(form.scoreCounter->caption(), QString::number(score));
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
    MainWindow& form = Started();
    StartGame();
    QTest::mouseClick(form.playField, Qt::MouseButton(button), Qt::NoModifier, pixel);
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
    MainWindow& form = Started();
    StartGame();
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    QCOMPARE(State().queen, kKingSquare);
    QCOMPARE(State().phase, Phase::Exploded);
    QVERIFY(State().closedLids({8, 7}));
    const std::vector<Sound> beforeFrames = {Sound::Uncover, Sound::Uncover, Sound::Explosion};
    QCOMPARE(rig_->sound.played, beforeFrames);
    for (int frame = 0; frame < 20 && State().closedLids({8, 7}); ++frame) form.playField->RunFrame();
    QVERIFY(!State().closedLids({8, 7}));
    QCOMPARE(rig_->sound.played.back(), Sound::Uncover);
    QCOMPARE(rig_->sound.played.size(), 4u);
  }

  void pauseShowsThePicturesAndContinueRestoresTheField() {
    MainWindow& form = Started();
    StartGame();
    Key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(State().phase, Phase::Paused);
    QVERIFY(form.playField->isHidden());
    QVERIFY(!form.RoundClockRunning());
    QVERIFY(form.resumeAction->isEnabled() && !form.pauseAction->isEnabled());
    QVERIFY(!form.upButton->isEnabled());
    // The pause picture shows where the field was.
    QWidget* client = form.centralWidget();
    QCOMPARE(client->childAt(150, 150), form.pausePicture);
    Key(Qt::Key_Left);  // no move while paused
    QCOMPARE(State().queen, kStartSquare);

    Key(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(State().phase, Phase::Running);
    QVERIFY(!form.playField->isHidden());
    QCOMPARE(form.playField->size(), QSize(360, 360));
    QVERIFY(form.RoundClockRunning());
    QVERIFY(form.pauseAction->isEnabled() && !form.resumeAction->isEnabled());
    QCOMPARE(client->childAt(150, 150), form.playField);
  }

  // While paused the field is one pixel at the client area's corner. Presses
  // there must not mark square (1, 1): four errors are made, so one more
  // would explode the queen. Continue finds the round as it was.
  void pressesWhilePausedLeaveTheRoundAsItWas() {
    MainWindow& form = Started();
    StartGame();
    for (int col = 1; col <= 4; ++col) ClickSquare({col, 8});
    QCOMPARE(State().errors, 4);
    const GameState before = State();

    Key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!form.playField->isEnabled());  // the window sends no presses
    const QPoint corner = form.playField->mapTo(&form, QPoint(0, 0));
    for (int i = 0; i < 4; ++i) {
      QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, corner);
      QTest::mouseClick(form.playField, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    }
    QVERIFY(form.resumeAction->isEnabled());

    Key(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(State() == before);
    QCOMPARE(form.errorCounter->caption(), QString("4"));
    QVERIFY(!form.continueButton->isEnabled());
    QVERIFY(form.upButton->isEnabled() && form.pauseAction->isEnabled());
    QVERIFY(form.playField->isEnabled());
    QVERIFY(form.RoundClockRunning());
    ClickSquare({5, 8});  // and marks count again: the fifth error explodes
    QVERIFY(form.continueButton->isEnabled());
  }

  // The round clock wakes the process once a second: one precise shot
  // armed for the next second's boundary on the tick counter (the rules
  // count a second once 1000 ms have passed since the last), re-armed after
  // each event, whether frames run or not. A pause stops it; continuing
  // counts at once a second that passed meanwhile.
  void roundClockIsArmedForTheNextSecondsBoundary() {
    MainWindow& form = Started();
    StartGame();  // the round's first second counts from the tick counter's 100000
    const QTimer& clock = form.roundClockTimer;
    auto armed = [&](int interval) {
      QVERIFY(clock.isActive());
      QVERIFY(clock.isSingleShot());
      QCOMPARE(clock.timerType(), Qt::PreciseTimer);
      QCOMPARE(clock.interval(), interval);
    };
    auto shown = [&](const char* seconds) { QCOMPARE(form.timeCounter->caption(), QString(seconds)); };
    armed(1000);

    // Other events leave the boundary where it is. (No event loop runs in
    // this test, so the real timer never fires in between.)
    rig_->ticks.Advance(250);
    form.leftButton->click();
    QCOMPARE(State().queen, (Square{7, 8}));
    armed(1000);
    // A timer that fires early counts nothing and waits for the rest.
    rig_->ticks.Advance(150);
    FireRoundClock();
    shown("300");
    armed(600);
    rig_->ticks.Advance(600);
    FireRoundClock();
    shown("299");
    armed(1000);
    // Late by 30 ms: the next second counts from the reading.
    rig_->ticks.Advance(1030);
    FireRoundClock();
    shown("298");
    armed(1000);

    // Frames neither run the clock nor stop it.
    PlayField* field = form.playField;
    field->SetApplicationActive(false);
    rig_->ticks.Advance(1000);
    field->RunFrame();
    shown("298");
    armed(1000);
    FireRoundClock();
    shown("297");
    field->SetApplicationActive(true);

    rig_->ticks.Advance(400);
    form.pauseAction->trigger();
    QVERIFY(!clock.isActive());
    rig_->ticks.Advance(5000);
    FireRoundClock();  // a late event of the stopped timer
    shown("297");
    QVERIFY(!clock.isActive());
    form.resumeAction->trigger();
    armed(0);  // 5.4 s since the last counted second
    FireRoundClock();
    shown("296");  // one second, as for any event after a second or more
    armed(1000);
  }

  // The time panel turns yellow at 50 seconds left and red at 20; at 0 the
  // queen explodes and the panel keeps showing 0.
  void theTimePanelChangesColourAndTheRoundEndsAtZero() {
    MainWindow& form = Started();
    form.geniusDurationAction->trigger();
    StartGame();
    const QList<std::pair<int, QColor>> colours = {
        {51, QColor(0, 255, 0)}, {50, QColor(255, 255, 0)}, {21, QColor(255, 255, 0)}, {20, QColor(255, 0, 0)}};
    for (const auto& [seconds, colour] : colours) {
      while (State().secondsLeft > seconds) PassSecond();
      QCOMPARE(form.timeCounter->caption(), QString::number(seconds));
      QCOMPARE(form.timeCounter->textColor(), colour);
    }
    while (State().phase == Phase::Running) PassSecond();
    QCOMPARE(State().phase, Phase::Exploded);
    QCOMPARE(form.timeCounter->caption(), QString("0"));
    QVERIFY(form.continueButton->isEnabled());
  }

  void newPuzzleAsksAndCostsALife() {
    MainWindow& form = Started();
    StartGame();
    BoxScript boxes({BoxScript::Answer("&Nein"), BoxScript::Answer("&Ja")});
    form.newPuzzleAction->trigger();
    QVERIFY(form.lifeIcons[0]->isVisible());
    form.newPuzzleAction->trigger();
    QVERIFY(!form.lifeIcons[0]->isVisible());
    QCOMPARE(State().lives, kLives - 1);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{kNewPuzzle, kNewPuzzle}));
  }

  void optionChangesAskDuringAGameAndKeepTheirMarkOnNo() {
    MainWindow& form = Started();
    BoxScript boxes({});
    // With no game the options change without a question.
    form.twoSetsAction->trigger();
    QVERIFY(form.twoSetsAction->isChecked() && !form.oneSetAction->isChecked());
    QCOMPARE(State().options.sets, FigureSets::Two);
    form.oneSetAction->trigger();
    QVERIFY(boxes.seen.isEmpty());

    StartGame();
    boxes.Expect(BoxScript::Answer("&Nein"));
    form.geniusDurationAction->trigger();
    QVERIFY(form.normalDurationAction->isChecked() && !form.geniusDurationAction->isChecked());
    boxes.Expect(BoxScript::Answer("&Nein"));
    form.protectedAreaAction->trigger();
    QVERIFY(form.protectedAreaAction->isChecked());
    boxes.Expect(BoxScript::Answer("&Nein"));
    form.twoSetsAction->trigger();
    QVERIFY(form.oneSetAction->isChecked() && !form.twoSetsAction->isChecked());
    QCOMPARE(boxes.Shown(), (QStringList{kOptionChange, kOptionChange, kOptionChange}));
    QVERIFY(State().options == Options{});

    // Yes starts a new game with the option.
    ClickSquare(kPawnSquare);
    boxes.Expect(BoxScript::Answer("&Ja"));
    form.advancedDurationAction->trigger();
    QVERIFY(form.advancedDurationAction->isChecked() && !form.normalDurationAction->isChecked());
    QCOMPARE(form.timeCounter->caption(), QString("200"));
    QCOMPARE(State().phase, Phase::Running);
    QCOMPARE(State().found, 0);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.seen.size(), 4);
  }

  void soundAndFullScreenToggleTheirMarks() {
    MainWindow& form = Started();
    StartGame();
    form.soundEffectsAction->trigger();
    QVERIFY(!form.soundEffectsAction->isChecked());
    QVERIFY(!State().options.soundEffects);
    Key(Qt::Key_Left);  // a lid opens, silently
    QVERIFY(rig_->sound.played.empty());
    form.soundEffectsAction->trigger();
    QVERIFY(State().options.soundEffects);
    Key(Qt::Key_Left);
    QCOMPARE(rig_->sound.played, std::vector<Sound>{Sound::Uncover});

    Key(Qt::Key_F4);
    QVERIFY(form.fullScreenAction->isChecked());
    QVERIFY(form.FullScreen());
    // The window covers the whole screen; the field stays in its place among the controls.
    QTRY_COMPARE(form.size(), form.screen()->size());
    QVERIFY(form.isFullScreen());
    QCOMPARE(form.playField->parentWidget(), form.centralWidget());
    form.fullScreenAction->trigger();
    QVERIFY(!form.fullScreenAction->isChecked());
    QVERIFY(!form.isFullScreen());
    QCOMPARE(form.playField->geometry(), QRect(0, 0, 360, 360));
    QTRY_COMPARE(form.centralWidget()->size(), MainWindow::kClientSize);
    QVERIFY(State().options == Options{});  // full screen is the window's, not the rules'
  }

  // The factor is the largest whole one at which the game fits below the
  // menu bar; the game is centred in what is left.
  void fullScreenScaleFitsTheScreenBelowTheMenuBar_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("left");
    QTest::newRow("800x600") << QSize(800, 600) << 1 << 84;
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 2 << 9;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 2 << 329;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << 3 << 333;
  }
  void fullScreenScaleFitsTheScreenBelowTheMenuBar() {
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    QFETCH(int, left);
    MainWindow& form = Started();
    const int menu = form.menuBar()->height();
    QVERIFY(menu > 0);
    const QSize area = screen - QSize(0, menu);
    QCOMPARE(MainWindow::FullScreenScale(area), scale);
    const QSize game(631 * scale, 434 * scale);
    QCOMPARE(MainWindow::FullScreenPlacement(area), QRect(QPoint(left, (area.height() - game.height()) / 2), game));
    // At the edges: exactly twice the size fits twice, a pixel less does not.
    QCOMPARE(MainWindow::FullScreenScale(QSize(1262, 868)), 2);
    QCOMPARE(MainWindow::FullScreenScale(QSize(1262, 867)), 1);
    QCOMPARE(MainWindow::FullScreenScale(QSize(1261, 2000)), 1);
    QCOMPARE(MainWindow::FullScreenScale(QSize(640, 400)), 1);  // never below the normal size
    QCOMPARE(MainWindow::FullScreenPlacement(QSize(640, 400)).topLeft(), QPoint(4, 0));
  }

  // F4 shows the whole game enlarged below the menu bar: every control at its
  // place times the factor, the fonts rendered at that size, the fine
  // pictures; the round goes on untouched, keys and presses act as before.
  void fullScreenShowsTheWholeGameEnlarged() {
    MainWindow& form = Started();
    StartGame();
    const GameState before = State();
    const auto sprites = form.playField->Sprites().Engine().DrawList().size();
    const bool frameLoop = form.playField->FrameLoopRunning();
    const int scale = EnterFullScreen(form);
    QWidget* client = form.centralWidget();
    const QPoint origin = MainWindow::FullScreenPlacement(client->size()).topLeft();
    QCOMPARE(client->geometry(), QRect(0, form.menuBar()->height(), form.width(),
                                       form.height() - form.menuBar()->height()));
    QVERIFY(form.menuBar()->isVisible());
    // The round was not dealt anew, the sprites and the frame loop stayed.
    QVERIFY(State().board == before.board);
    QCOMPARE(form.playField->Sprites().Engine().DrawList().size(), sprites);
    QCOMPARE(form.playField->FrameLoopRunning(), frameLoop);

    for (const auto& [name, rect] : kPlaces) {
      auto* w = client->findChild<QWidget*>(name);
      QCOMPARE(w->parentWidget(), client);
      QCOMPARE(w->geometry(), Scaled(rect, scale, origin));
      QVERIFY2(client->rect().contains(w->geometry()), name);
    }
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(form.lifeIcons[i]->geometry(), Scaled(QRect(4, 4 + 48 * i, 45, 45), scale, QPoint()));
      QCOMPARE(form.threatIcons[i]->geometry(), form.lifeIcons[i]->geometry());
      QCOMPARE(form.lifeIcons[i]->pixmap().deviceIndependentSize().toSize(), QSize(45, 45) * scale);
    }
    QCOMPARE(form.threatIcons[0]->pixmap().deviceIndependentSize().toSize(), QSize(45, 45) * scale);
    QCOMPARE(form.playField->Zoom(), scale);
    QCOMPARE(form.foundLabel->font().pixelSize(), 11 * scale);
    QCOMPARE(form.timeCounter->font().pixelSize(), 21 * scale);
    QCOMPARE(form.continueButton->font().pixelSize(), 11 * scale);
    QCOMPARE(form.upButton->iconSize(), QSize(18, 18) * scale);
    QCOMPARE(form.timeCounter->scale(), scale);
    // The pictures are the finer files, not the small ones enlarged.
    const QImage title = form.titleLogo->pixmap().toImage();
    QCOMPARE(title.size(), QSize(350, 64) * scale);
    if (scale <= 2) {
      const QString file = scale == 2 ? ":/pictures/title@2x.png" : ":/pictures/title.png";
      QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
      expected.setDevicePixelRatio(title.devicePixelRatio());
      QCOMPARE(title.convertToFormat(QImage::Format_RGB32), expected);
    }

    // Pixels: black around, the counter's bevels as thick as the factor, its lime digit.
    const QImage shot = client->grab().toImage();
    const QPoint panel = origin + QPoint(426, 64) * scale;
    QCOMPARE(shot.pixelColor(panel), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(panel + QPoint(2 * scale - 1, 2 * scale - 1)), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(panel + QPoint(2 * scale, 2 * scale)), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(panel + QPoint(6 * scale, 6 * scale)), QColor(0, 64, 0));
    bool lime = false;
    for (int x = 0; x < 91 * scale; ++x)
      for (int y = 0; y < 41 * scale; ++y) lime = lime || shot.pixelColor(panel + QPoint(x, y)) == QColor(0, 255, 0);
    QVERIFY(lime);
    QCOMPARE(shot.pixelColor(origin + QPoint(200, 420) * scale), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(client->width() - 1, client->height() - 1), QColor(Qt::black));

    // A press on the enlarged field marks the square under it, at its
    // bottom-right pixel too.
    const QPoint press = origin + (QPoint(SquareCorner(kPawnSquare.col), SquareCorner(kPawnSquare.row)) + QPoint(44, 44)) * scale;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, client->mapTo(&form, press));
    QCOMPARE(form.foundCounter->caption(), QString("1"));
    QVERIFY(!State().closedLids(kPawnSquare));
    // Keys as in the window (along the protected bottom row).
    Key(Qt::Key_Left);
    QCOMPARE(State().queen, (Square{7, 8}));
  }

  // While paused the field is hidden and the pause picture shows, enlarged,
  // where the field was.
  void pausePictureShowsInFullScreen() {
    MainWindow& form = Started();
    StartGame();
    const int scale = EnterFullScreen(form);
    QWidget* client = form.centralWidget();
    const QPoint origin = MainWindow::FullScreenPlacement(client->size()).topLeft();
    Key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(form.playField->isHidden());
    const QRect picture = Scaled(QRect(56, 56, 250, 250), scale, origin);
    QCOMPARE(form.pausePicture->geometry(), picture);
    QVERIFY(form.pausePicture->isVisible());
    QCOMPARE(client->childAt(picture.center()), form.pausePicture);
    QCOMPARE(form.pausePicture->pixmap().deviceIndependentSize().toSize(), picture.size());
    const QImage shot = client->grab(picture).toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); y += 2)
      for (int x = 0; x < shot.width(); x += 2) {
        const QColor c = shot.pixelColor(x, y);
        red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
      }
    QVERIFY2(red > 100 * scale * scale, qPrintable(QString::number(red)));

    Key(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(form.playField->geometry(), QRect(origin, QSize(360, 360) * scale));
    QCOMPARE(client->childAt(picture.center()), form.playField);
  }

  // F4 or Esc leaves full screen: the window comes back where it was, as
  // large as it was, the controls at their normal places.
  void f4OrEscLeavesFullScreenAndRestoresTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F4") << int(Qt::Key_F4);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }
  void f4OrEscLeavesFullScreenAndRestoresTheWindow() {
    QFETCH(int, key);
    MainWindow& form = Started();
    form.move(form.pos() + QPoint(13, 7));  // a placement of the player's own
    QTRY_VERIFY(form.geometry().topLeft() != QPoint());
    const QRect window = form.geometry();
    Key(Qt::Key_Escape);  // no full screen to leave
    QVERIFY(!form.fullScreenAction->isChecked());
    QCOMPARE(form.geometry(), window);

    EnterFullScreen(form);
    QVERIFY(form.fullScreenAction->isChecked());
    Key(Qt::Key(key));
    QVERIFY(!form.fullScreenAction->isChecked());
    QTRY_COMPARE(form.geometry(), window);
    QVERIFY(!form.isFullScreen());
    QCOMPARE(form.LayoutScale(), 1);
    QCOMPARE(form.centralWidget()->size(), MainWindow::kClientSize);
    QWidget* client = form.centralWidget();
    for (const auto& [name, rect] : kPlaces) QCOMPARE(client->findChild<QWidget*>(name)->geometry(), rect);
    QCOMPARE(form.foundLabel->font().pixelSize(), 11);
    QCOMPARE(form.titleLogo->pixmap().deviceIndependentSize().toSize(), QSize(350, 64));
  }

  // A window system may hand the window a blank buffer when it switches full
  // screen on or off without the client area changing size: Qt's Wayland
  // plugin does when the compositor confirms that full screen is left and
  // the window's frame comes back. When the window system then reports the
  // window's new state, the whole window is painted anew, not only what
  // redraws itself (the clock, the queen's squares).
  void switchingFullScreenRepaintsTheWholeWindow_data() {
    QTest::addColumn<bool>("leave");
    QTest::newRow("entering") << false;
    QTest::newRow("leaving") << true;
  }
  void switchingFullScreenRepaintsTheWholeWindow() {
    QFETCH(bool, leave);
    MainWindow& form = Started();
    StartGame();
    const int scale = EnterFullScreen(form);
    if (leave) {
      Key(Qt::Key_Escape);
      QTRY_COMPARE(form.centralWidget()->size(), MainWindow::kClientSize);
    }
    QTest::qWait(50);  // the platform's own report and every paint the switch brought
    const Qt::WindowStates before = leave ? Qt::WindowFullScreen : Qt::WindowNoState;
    const int layoutScale = leave ? 1 : scale;
    QCOMPARE(form.LayoutScale(), layoutScale);

    // The window's pixels lost, as in a new buffer, then the window system's report.
    const QColor blank(255, 0, 255);
    QPainter(form.backingStore()->paintDevice()).fillRect(QRect(QPoint(), form.size()), blank);
    QWindowStateChangeEvent reported(before);
    QCoreApplication::sendEvent(form.windowHandle(), &reported);

    QWidget* client = form.centralWidget();
    const QPoint game = leave ? QPoint() : MainWindow::FullScreenPlacement(client->size()).topLeft();
    const QPoint origin = client->mapTo(&form, game);
    auto shot = [&] { return form.screen()->grabWindow(form.winId()).toImage(); };
    auto blankPixels = [&] {
      const QImage image = shot();
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == blank;
      return count;
    };
    QTRY_COMPARE(blankPixels(), 0);
    // The panels as they were: the found counter's bevel and face, the menu bar.
    const QImage image = shot();
    const QPoint counter = origin + QPoint(426, 136) * layoutScale;
    QCOMPARE(image.pixelColor(counter), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(counter + QPoint(6, 6) * layoutScale), QColor(0, 64, 0));
    QCOMPARE(image.pixelColor(origin + QPoint(200, 420) * layoutScale), QColor(Qt::black));
    QVERIFY(image.pixelColor(form.menuBar()->geometry().center()) != QColor(Qt::black));
  }

  // The mark cursor marks exactly what a left press on its square marks.
  // Two windows with the same deal, one marked by the keys, the other by the
  // mouse, are alike after every mark: right and wrong marks, the queen's
  // own square, a square marked before, the fifth error's explosion.
  void markCursorMarksWhatAMousePressMarks() {
    MainWindow& keys = Started();
    TestWindow mouseRig(HighscorePath());
    MainWindow& mouse = mouseRig.window;
    Start(mouse);
    keys.newGameAction->trigger();
    mouse.newGameAction->trigger();
    const GameState& s = keys.game().state();
    QVERIFY(s.board == mouse.game().state().board);
    QList<Square> figures, empty;
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 7; ++row) (s.board(col, row) == kNoFigure ? empty : figures) << Square{col, row};

    const QList<Square> squares = {{8, 8},     figures[0], empty[0], empty[0], {1, 1}, figures[1], {8, 1},
                                   figures[2], empty[1],   {1, 8},   {2, 8},   {3, 8}, {4, 8},     {5, 8}};
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> markKeys = {
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (int i = 0; i < squares.size() && keys.playField->isEnabled(); ++i) {
      const Square square = squares[i];
      WalkMarkCursor(keys, square);
      const auto [key, modifiers] = markKeys[i % markKeys.size()];
      QTest::keyClick(keys.windowHandle(), key, modifiers);
      QTest::mouseClick(mouse.playField, Qt::LeftButton, Qt::NoModifier, SquareCentre(square));
      const QByteArray where = QString("mark %1 on (%2, %3)").arg(i).arg(square.col).arg(square.row).toUtf8();
      CompareRounds(keys, mouse);
      if (QTest::currentTestFailed()) QFAIL(where.constData());
    }
    QVERIFY(s.found >= 3);
    QCOMPARE(s.phase, Phase::Exploded);  // the fifth error exploded both
    QVERIFY(keys.continueButton->isEnabled());
    CompareRounds(keys, mouse);
  }

  // The frame shows from the first cursor key on, until the mouse moves on
  // the field, the round can take no mark, or a new round begins. Space and
  // Enter click no button.
  void markCursorShowsOnlyWhileInUse() {
    MainWindow& form = Started();
    PlayField* field = form.playField;
    Key(Qt::Key_J);
    Key(Qt::Key_Space);
    QVERIFY(!field->MarkCursorShown());  // no game
    StartGame();
    QTest::mouseClick(form.leftButton, Qt::LeftButton);  // the queen to (7, 8)
    Key(Qt::Key_Space);  // shows the cursor on the queen's square
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), (Square{7, 8}));
    Key(Qt::Key_Return);  // her square is open: no mark
    QCOMPARE(State().queen, (Square{7, 8}));  // and the button was not clicked again
    QCOMPARE(State().errors, 0);
    Key(Qt::Key_J);
    QCOMPARE(field->MarkCursorSquare(), (Square{6, 8}));
    QCOMPARE(State().queen, (Square{7, 8}));  // the queen stays

    QTest::mouseMove(form.windowHandle(), field->mapTo(&form, QPoint(100, 100)));
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_K);  // back where it was
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), (Square{6, 8}));

    Key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_L);
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_L);
    QCOMPARE(field->MarkCursorSquare(), (Square{6, 8}));  // the same round

    // A new game while the round runs: the cursor starts from the queen again.
    BoxScript boxes({BoxScript::Answer("&Ja")});
    form.newGameAction->trigger();
    QCOMPARE(boxes.Shown(), QStringList{kAbortGame});
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_I);
    QCOMPARE(field->MarkCursorSquare(), kStartSquare);

    // Five wrong marks by the keys explode the queen and take the cursor away.
    for (int col = 5; col >= 1; --col) {
      WalkMarkCursor(form, {col, 8});
      Key(Qt::Key_Space);
    }
    QCOMPARE(form.errorCounter->caption(), QString("5"));
    QVERIFY(form.continueButton->isEnabled());
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_W);  // the next round
    QVERIFY(form.upButton->isEnabled());
    Key(Qt::Key_J);
    QCOMPARE(field->MarkCursorSquare(), kStartSquare);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
  }

  // In full screen the frame is enlarged with the field, and marks as in
  // the window.
  void markCursorMarksInFullScreen() {
    MainWindow& form = Started();
    StartGame();
    const int scale = EnterFullScreen(form);
    WalkMarkCursor(form, kPawnSquare);
    Key(Qt::Key_Space);
    QCOMPARE(form.foundCounter->caption(), QString("1"));
    QVERIFY(!State().closedLids(kPawnSquare));

    const QImage shot = form.playField->grab().toImage();
    const QPoint corner = QPoint(SquareCorner(kPawnSquare.col), SquareCorner(kPawnSquare.row)) * scale;
    const qreal dpr = shot.devicePixelRatio();
    auto at = [&](int x, int y) {
      return shot.pixelColor(QPoint(qRound((corner.x() + x) * dpr), qRound((corner.y() + y) * dpr)));
    };
    QCOMPARE(at(0, 20 * scale), QColor(255, 230, 0));
    QCOMPARE(at(2 * scale - 1, 20 * scale), QColor(255, 230, 0));
    QCOMPARE(at(2 * scale, 20 * scale), QColor(Qt::black));
    QCOMPARE(at(3 * scale - 1, 20 * scale), QColor(Qt::black));
    QCOMPARE(at(45 * scale - 1, 45 * scale - 1), QColor(255, 230, 0));
  }

  // One mark per press of Space or Enter however long it is held, and none
  // while paused or after an explosion.
  void markKeysMarkOncePerPressAndOnlyInPlay() {
    MainWindow& form = Started();
    StartGame();
    WalkMarkCursor(form, {1, 8});
    QTest::keyPress(form.windowHandle(), Qt::Key_Space);
    QCOMPARE(State().errors, 1);
    Key(Qt::Key_L);
    QTest::keyPress(form.windowHandle(), Qt::Key_Space);  // X11's repeats: no release between, no flag
    QKeyEvent flagged(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(&form, &flagged);  // a repeat Qt flags
    QCOMPARE(State().errors, 1);
    QVERIFY(State().closedLids({2, 8}));
    QTest::keyRelease(form.windowHandle(), Qt::Key_Space);
    Key(Qt::Key_Space);
    QCOMPARE(State().errors, 2);
    QVERIFY(!State().closedLids({2, 8}));

    // A key released while another window has the keyboard counts as released.
    Key(Qt::Key_L);
    QTest::keyPress(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(State().errors, 3);
    {
      QWidget other;
      other.show();
      other.activateWindow();
      QTRY_VERIFY(!form.isActiveWindow());
    }
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    Key(Qt::Key_L);
    Key(Qt::Key_Return);
    QCOMPARE(State().errors, 4);

    // Paused, and with the fifth error's explosion: no mark, no cursor.
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> markKeys = {
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    auto pressEach = [&](const char* when) {
      const GameState before = State();
      for (const auto& [key, modifiers] : markKeys) {
        Key(Qt::Key_J);  // refused while the field is off
        Key(key, modifiers);
      }
      QVERIFY2(!form.playField->MarkCursorShown(), when);
      QVERIFY2(State() == before, when);
    };
    WalkMarkCursor(form, {3, 8});
    Key(Qt::Key_P, Qt::ControlModifier);
    pressEach("paused");
    Key(Qt::Key_W, Qt::ControlModifier);
    WalkMarkCursor(form, {5, 8});
    Key(Qt::Key_Return);  // the fifth error
    QVERIFY(form.continueButton->isEnabled());
    pressEach("exploded");
  }

  // The keys the game had before the mark cursor do what they did, and
  // none of them shows the cursor.
  void everyOtherKeyKeepsItsMeaning() {
    struct Case {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      std::function<void(MainWindow&)> prepare;
      std::function<bool(MainWindow&)> done;
      QString box;  // the box the key opens, answered with OK
    };
    auto queenAt = [](MainWindow& form, Square square) { return form.game().state().queen == square; };
    auto none = [](MainWindow&) {};
    const QList<Case> cases = {
        {"Left", Qt::Key_Left, Qt::NoModifier, none, [&](MainWindow& f) { return queenAt(f, {7, 8}); }, {}},
        {"Right", Qt::Key_Right, Qt::ShiftModifier, [](MainWindow& f) { f.leftButton->click(); },
         [&](MainWindow& f) { return queenAt(f, {8, 8}); }, {}},
        {"Up", Qt::Key_Up, Qt::NoModifier, none, [&](MainWindow& f) { return queenAt(f, {8, 7}); }, {}},
        {"Down", Qt::Key_Down, Qt::NoModifier, [](MainWindow& f) { f.upButton->click(); },
         [&](MainWindow& f) { return queenAt(f, {8, 8}) && f.upButton->isEnabled(); }, {}},
        {"W", Qt::Key_W, Qt::NoModifier,
         [](MainWindow& f) {
           for (int col = 1; col <= 5; ++col)
             QTest::mouseClick(f.playField, Qt::LeftButton, Qt::NoModifier, SquareCentre({col, 8}));
         },
         [](MainWindow& f) { return !f.lifeIcons[0]->isVisible() && f.upButton->isEnabled(); }, {}},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, none,
         [](MainWindow& f) { return f.resumeAction->isEnabled() && f.playField->isHidden(); }, {}},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, [](MainWindow& f) { f.pauseAction->trigger(); },
         [](MainWindow& f) { return f.pauseAction->isEnabled() && !f.playField->isHidden(); },
         {}},
        {"F1", Qt::Key_F1, Qt::NoModifier, none,
         [](MainWindow& f) { return f.helpWindow() && f.helpWindow()->isVisible(); }, {}},
        {"F2", Qt::Key_F2, Qt::NoModifier, none, [](MainWindow&) { return true; }, "Programminfo|"},
        {"F4", Qt::Key_F4, Qt::NoModifier, none, [](MainWindow& f) { return f.fullScreenAction->isChecked(); }, {}},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, [](MainWindow& f) { f.fullScreenAction->trigger(); },
         [](MainWindow& f) { return !f.fullScreenAction->isChecked() && !f.isFullScreen(); }, {}},
    };
    for (const Case& c : cases) {
      MainWindow& form = Started();
      StartGame();
      c.prepare(form);
      BoxScript boxes({});
      if (!c.box.isEmpty()) boxes.Expect(BoxScript::Close("OK"));
      Key(c.key, c.modifiers);
      QVERIFY2(c.done(form), c.name);
      QCOMPARE(boxes.Shown(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
      QVERIFY2(!form.playField->MarkCursorShown(), c.name);
    }
  }

  // The same seed deals the same series of puzzles: what --seed hands the
  // window.
  void theSameSeedDealsTheSameSeriesOfPuzzles() {
    auto series = [this](std::uint64_t seed) {
      FakeTicks ticks;
      SeededRandom random(seed);
      RecordingSound sound;
      HighscoreStore highscores(nullptr, HighscorePath());
      MainWindow window({ticks, random, sound, highscores});
      BoxScript boxes({BoxScript::Answer("&Ja")});
      std::vector<Board> boards;
      window.newGameAction->trigger();
      boards.push_back(window.game().state().board);
      window.newPuzzleAction->trigger();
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
    MainWindow& form = Started();
    BoxScript boxes({BoxScript::Close("OK")});
    Key(Qt::Key_F2);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{"Programminfo|"});
    QCOMPARE(boxes.seen[0].kind, QString("ProgramInfoDialog"));
    ProgramInfoDialog info(&form);
    QCOMPARE(info.size(), QSize(449, 391));
    QCOMPARE(info.okButton->geometry(), QRect(187, 360, 75, 25));
    QCOMPARE(info.picture->geometry(), QRect(0, 0, 449, 328));
    QVERIFY(!(info.windowFlags() & Qt::WindowCloseButtonHint));
  }

  void highscoreDialogOpensFromTheMenu() {
    MainWindow& form = Started();
    BoxScript boxes({BoxScript::Close("OK")});
    form.showHighscoresAction->trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].kind, QString("HighscoreDialog"));
  }

  void helpStaysOpenBesideTheGameAndClosesWithTheProgram() {
    MainWindow& form = Started();
    Key(Qt::Key_F1);
    QPointer<HelpWindow> help = form.helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(!help->isModal());
    QVERIFY(!help->parentWidget());  // a window of its own, with its own taskbar entry
    const QString text = help->browser()->toPlainText();
    for (const char* topic : {"Der Hinweis", "Markieren und Punkte", "Optionen", "Tasten", "Highscore", "Leertaste"})
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
    // The game goes on with the help open.
    StartGame();
    QVERIFY(help->isVisible());

    BoxScript boxes({BoxScript::Answer("&Ja")});
    QVERIFY(form.close());
    QVERIFY(!help || !help->isVisible());
    Dismantle();
  }

  void closingAsksAndOnlyYesCloses() {
    MainWindow& form = Started();
    StartGame();
    BoxScript boxes({BoxScript::Answer("&Nein")});
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QVERIFY(form.RoundClockRunning());  // the game goes on as it was
    boxes.Expect(BoxScript::Answer("&Nein"));
    form.quitAction->trigger();
    QVERIFY(form.isVisible());
    boxes.Expect(BoxScript::Answer("&Ja"));
    form.quitAction->trigger();
    QVERIFY(!form.isVisible());
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{kQuit, kQuit, kQuit}));
    Dismantle();
  }

  void aLostGameOffersTheScoreAndAsksForANewOne() {
    MainWindow& form = Started();
    StartGame();
    BoxScript boxes({});
    LoseAllLives(boxes, {BoxScript::Input("Testerin"), BoxScript::Answer("&Ja"), BoxScript::Answer("&Nein")});
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{"Highscoreeintrag|Bitte Name angeben",
                                         "Bestätigung|\"Testerin\" übernehmen?", kGameLost}));
    QFile file(HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("\x08Testerin"));  // length byte, then the name
    for (QLabel* life : form.lifeIcons) QVERIFY(!life->isVisible());
    QVERIFY(!form.newPuzzleAction->isEnabled() && !form.pauseAction->isEnabled() && !form.playField->isEnabled());
    QCOMPARE(State().phase, Phase::GameOver);
  }

  void aHighscoreFailureReachesTheErrorBoxAndEndsTheCommand() {
    MainWindow& form = Started();
    StartGame();
    QVERIFY(QFile::remove(HighscorePath()));  // the score then finds no file
    BoxScript boxes({});
    LoseAllLives(boxes, {BoxScript::Answer("OK")});
    // Only the error: the game-over question after the score does not come.
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{"Fehler|" + HighscoreError::TextFor(2)});
    QVERIFY(form.isVisible());
    // The game is over all the same.
    QCOMPARE(State().phase, Phase::GameOver);
    for (QLabel* life : form.lifeIcons) QVERIFY(!life->isVisible());
    QVERIFY(!form.playField->isEnabled() && !form.continueButton->isEnabled());
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
