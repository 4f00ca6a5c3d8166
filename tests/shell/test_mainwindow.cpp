// The main window on the offscreen platform: layout, menu, keys, clicks,
// start-up and closing, with every modal box answered by the test as a
// player would answer it.
#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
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

#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/panels.h"
#include "shell/programinfo.h"
#include "shell/translation.h"

using namespace quadrilla;

namespace {

// Answers the modal boxes that open, in order, and records what each one
// said as "title|text". A box that comes when no answer is left is
// recorded and rejected, so a wrong turn can never hang a test.
class BoxAnswerer : public QObject {
 public:
  struct Answer {
    QString button;  // text of the button to click; empty: reject the box
    QString input;   // text for the box's line edit, if any
  };

  BoxAnswerer() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll);
    timer_.start();
  }
  void Expect(const QString& button, const QString& input = QString()) { answers_.append({button, input}); }
  const QStringList& seen() const { return seen_; }
  bool done() const { return answers_.isEmpty(); }

 private:
  static QString TextOf(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) return message->text();
    QStringList texts;
    for (QLabel* label : box->findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts << label->text();
    return texts.join(' ');
  }

  void Poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == handled_) return;
    handled_ = box;
    seen_ << box->windowTitle() + "|" + TextOf(box);
    const Answer answer = answers_.isEmpty() ? Answer{} : answers_.takeFirst();
    if (!answer.input.isNull()) {
      if (auto* edit = box->findChild<QLineEdit*>()) edit->setText(answer.input);
    }
    if (!answer.button.isEmpty()) {
      for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == answer.button) {
          button->click();
          return;
        }
      }
      seen_ << "no button " + answer.button;
    }
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  }

  QTimer timer_;
  QList<Answer> answers_;
  QStringList seen_;
  QPointer<QWidget> handled_;
};

const QString kScreenText =
    "Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von mindestens 800 x 600 "
    "Pixel. Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung.";
const QString kAbortGame = "Bestätigung|Soll das aktuelle Spiel wirklich abgebrochen werden?";
const QString kNewPuzzle = "Bestätigung|Soll wirklich ein neues Rätsel generiert werden?";
const QString kOptionChange =
    "Warnung|Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein eventuell laufendes "
    "Spiel wird beendet. Weiter?";
const QString kQuit = "Bestätigung|Programm beenden?";

QPoint SquareCentre(int col, int row) { return QPoint((col - 1) * 45 + 22, (row - 1) * 45 + 22); }

// Every control's place in the client area at the normal size.
const QList<std::pair<const char*, QRect>> kPlaces = {
    {"DXDraw1", {0, 0, 360, 360}},       {"Image2", {56, 56, 250, 250}},
    {"Image1", {277, 364, 350, 64}},     {"SpeedButton1", {48, 364, 22, 22}},
    {"SpeedButton4", {26, 386, 22, 22}}, {"SpeedButton6", {48, 386, 22, 22}},
    {"SpeedButton3", {70, 386, 22, 22}}, {"SpeedButton2", {48, 408, 22, 22}},
    {"Label7", {368, 8, 40, 13}},        {"Panel1", {368, 24, 53, 297}},
    {"Label5", {426, 48, 27, 13}},       {"Panel6", {426, 64, 91, 41}},
    {"Label4", {426, 120, 60, 13}},      {"Panel5", {426, 136, 91, 41}},
    {"Label3", {426, 192, 40, 13}},      {"Panel4", {426, 208, 91, 41}},
    {"Label2", {426, 264, 45, 13}},      {"Panel3", {426, 280, 91, 41}},
    {"Label6", {522, 8, 49, 13}},        {"Panel2", {522, 24, 53, 297}},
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

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TForm1> form_;

  QString HighscorePath() const { return dir_->filePath("Highscore.qdl"); }

  // A started program: start-up run with the program info answered, the
  // window shown and active. The same seed deals the same puzzles.
  std::unique_ptr<TForm1> StartWindow(std::uint64_t seed) {
    auto form = std::make_unique<TForm1>(nullptr, HighscorePath(), seed);
    BoxAnswerer boxes;
    boxes.Expect("OK");
    [&] { QVERIFY(form->FormCreate(QSize(800, 600))); }();
    [&] { QCOMPARE(boxes.seen(), QStringList{"Programminfo|"}); }();
    form->ShowCentred();
    [&] { QVERIFY(QTest::qWaitForWindowActive(form.get())); }();
    return form;
  }
  TForm1& Started(std::uint64_t seed = SeededRandom::VaryingSeed()) {
    form_ = StartWindow(seed);
    return *form_;
  }

  // Sends a key press and release through the window, as the platform does:
  // focus, shortcuts and all.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }

  void ClickSquare(int col, int row) {
    QTest::mouseClick(form_->DXDraw1, Qt::LeftButton, Qt::NoModifier, SquareCentre(col, row));
  }

  // The five wrong marks on the protected bottom row make the queen explode.
  void ExplodeByErrors() {
    for (int col = 1; col <= 5; ++col) ClickSquare(col, 8);
  }

  // A square that still hides a figure, searched from the top left.
  QPoint HiddenFigure() const {
    const GameState& s = form_->game().state();
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        if (s.board(col, row) != kEmpty && s.CoveredSquares(col, row)) return QPoint(col, row);
    return QPoint();
  }

  // F4, then waits until the window covers the screen; the layout's factor.
  int EnterFullScreen(TForm1& form) {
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

  void StartGame() {
    form_->Neu1->trigger();
    QVERIFY(form_->game().state().GameInProgress);
  }

  // Walks the mark cursor of `form` to the square with I, J, K and L (the
  // first key only shows it).
  static void WalkMarkCursor(TForm1& form, QPoint square) {
    PlayFieldWidget* field = form.DXDraw1;
    auto key = [&](Qt::Key k) { QTest::keyClick(form.windowHandle(), k); };
    if (!field->MarkCursorShown()) key(Qt::Key_I);
    for (int step = 0; step < 8; ++step) {
      const QPoint at = field->MarkCursorSquare();
      if (at.x() != square.x()) key(at.x() < square.x() ? Qt::Key_L : Qt::Key_J);
      if (at.y() != square.y()) key(at.y() < square.y() ? Qt::Key_K : Qt::Key_I);
    }
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), square);
  }

  // Each window's round clock counts from its own start. Set to the same
  // second, starting now, the two give the same points for a right mark.
  static void SyncRoundClocks(TForm1& a, TForm1& b) {
    const std::uint32_t now = SteadyTicks().Now();
    for (TForm1* form : {&a, &b}) {
      GameState& s = form->game().state();
      s.TimeLeft = 300;
      s.controls.Panel6 = 300;
      s.LastTick = now;
    }
  }

  // Everything a mark can change: the round's state, what the controls show,
  // the cross-outs and lids on the field, the probe.
  static void CompareRounds(TForm1& a, TForm1& b) {
    const GameState& s = a.game().state();
    const GameState& t = b.game().state();
    QVERIFY(s.board == t.board);
    QVERIFY(s.CoveredSquares == t.CoveredSquares);
    QVERIFY(s.threats == t.threats);
    QCOMPARE(QPoint(s.MarkCol, s.MarkRow), QPoint(t.MarkCol, t.MarkRow));
    QCOMPARE(QPoint(s.PlayerCol, s.PlayerRow), QPoint(t.PlayerCol, t.PlayerRow));
    QCOMPARE(s.Score, t.Score);
    QCOMPARE(s.ErrorCount, t.ErrorCount);
    QCOMPARE(s.FoundCount, t.FoundCount);
    QCOMPARE(s.TimeLeft, t.TimeLeft);
    QCOMPARE(s.RoundWon, t.RoundWon);
    QVERIFY(s.controls == t.controls);
    QCOMPARE(a.DXDraw1->Engine().Count(), b.DXDraw1->Engine().Count());
    QCOMPARE(a.DXDraw1->ProbeSprite()->GetBoundsRect(), b.DXDraw1->ProbeSprite()->GetBoundsRect());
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
      BoxAnswerer boxes;
      boxes.Expect("&Ja");
      form_->close();
      form_.reset();
    }
  }

  void screenSmallerThan800x600EndsStartUpWithTheErrorBox_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("799 wide") << QSize(799, 600);
    QTest::newRow("599 high") << QSize(800, 599);
    QTest::newRow("both") << QSize(640, 480);
  }
  void screenSmallerThan800x600EndsStartUpWithTheErrorBox() {
    QFETCH(QSize, screen);
    TForm1 form(nullptr, HighscorePath());
    BoxAnswerer boxes;
    boxes.Expect("OK");
    QVERIFY(!form.FormCreate(screen));
    QCOMPARE(boxes.seen(), QStringList{"Fehler|" + kScreenText});
    QVERIFY(!form.isVisible());
    QVERIFY(!QFile::exists(HighscorePath()));  // nothing after the check ran
  }

  void startUpWritesTheDefaultFileShowsProgramInfoAndOpensWithNoGame() {
    TForm1& form = Started();
    QFile file(HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 1300);
    QVERIFY(file.readAll().contains("(leer)"));

    QCOMPARE(form.windowTitle(), QString("Quadrilla V1.11"));
    QVERIFY(!form.DXDraw1->isEnabled());
    QVERIFY(!form.RoundClockRunning());
    for (QToolButton* button : {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3, form.SpeedButton4,
                                form.SpeedButton6})
      QVERIFY(!button->isEnabled());
    for (QAction* action : {form.NeuesRtsel1, form.Pause1, form.Weiter1}) QVERIFY(!action->isEnabled());
    for (QLabel* life : form.d) QVERIFY(life->isVisible());
    for (QLabel* slot : form.b) QVERIFY(slot->pixmap().isNull());
    for (BevelPanel* panel : {form.Panel3, form.Panel4, form.Panel5, form.Panel6})
      QCOMPARE(panel->caption(), QString("0"));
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

  void aDefaultFileThatCannotBeWrittenIsReportedAndEndsStartUp() {
    TForm1 form(nullptr, dir_->filePath("missing/folder/Highscore.qdl"));
    BoxAnswerer boxes;
    boxes.Expect("OK");
    QVERIFY(form.FormCreate(QSize(1024, 768)));  // the window still opens
    QCOMPARE(boxes.seen().size(), 1);            // no program info after the error
    QCOMPARE(boxes.seen().first(), "Fehler|" + HighscoreError::TextFor(3));
    QVERIFY(!form.DXDraw1->isEnabled());
  }

  void everyControlHasItsPlaceInTheClientArea() {
    TForm1& form = Started();
    QWidget* client = form.centralWidget();
    QCOMPARE(client->size(), TForm1::kClientSize);
    QCOMPARE(client->y(), form.menuBar()->height());  // right below the menu bar
    for (const auto& [name, rect] : kPlaces) {
      auto* w = client->findChild<QWidget*>(name);
      QVERIFY2(w, name);
      QCOMPARE(w->parentWidget(), client);
      QCOMPARE(w->geometry(), rect);
    }
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(form.d[i]->parentWidget(), form.Panel1);
      QCOMPARE(form.b[i]->parentWidget(), form.Panel2);
      QCOMPARE(form.d[i]->geometry(), QRect(4, 4 + 48 * i, 45, 45));
      QCOMPARE(form.b[i]->geometry(), QRect(4, 4 + 48 * i, 45, 45));
    }
    // The play field lies above the pause picture.
    QVERIFY(client->children().indexOf(form.DXDraw1) > client->children().indexOf(form.Image2));
    // No control of the window can take the keyboard focus.
    for (QWidget* w : client->findChildren<QWidget*>()) QCOMPARE(w->focusPolicy(), Qt::NoFocus);
  }

  void labelsAndPanelsHaveTheirLooks() {
    TForm1& form = Started();
    const QList<std::pair<QLabel*, QString>> labels = {
        {form.Label7, "Leben:"}, {form.Label5, "Zeit:"},   {form.Label4, "Gefunden:"},
        {form.Label3, "Fehler:"}, {form.Label2, "Punkte:"}, {form.Label6, "Bedroht:"}};
    for (const auto& [label, text] : labels) {
      QCOMPARE(label->text(), text);
      QVERIFY(label->font().bold());
      QCOMPARE(label->font().pixelSize(), 11);
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    for (BevelPanel* panel : {form.Panel3, form.Panel4, form.Panel5, form.Panel6}) {
      QCOMPARE(panel->color(), QColor(0, 64, 0));
      QCOMPARE(panel->textColor(), QColor(0, 255, 0));
      QCOMPARE(panel->font().pixelSize(), 21);
      QVERIFY(panel->font().bold());
    }
    // Pixels: the bevels, the dark green face and the lime digit.
    const QImage image = form.centralWidget()->grab().toImage();
    QCOMPARE(image.pixelColor(426, 64), QColor(255, 255, 255));       // raised outer, top left
    QCOMPARE(image.pixelColor(426 + 90, 64 + 40), QColor(128, 128, 128));  // raised outer, bottom right
    QCOMPARE(image.pixelColor(428, 66), QColor(128, 128, 128));       // lowered inner, top left
    QCOMPARE(image.pixelColor(432, 70), QColor(0, 64, 0));            // face
    QCOMPARE(image.pixelColor(0, 420), QColor(Qt::black));            // window background
    bool lime = false;
    for (int x = 426; x < 517; ++x)
      for (int y = 64; y < 105; ++y) lime = lime || image.pixelColor(x, y) == QColor(0, 255, 0);
    QVERIFY(lime);
  }

  void theMenuHasEveryItemInItsPlace() {
    TForm1& form = Started();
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
    QActionGroup* durations = form.norm->actionGroup();
    QActionGroup* sets = form.fig1->actionGroup();
    QVERIFY(durations && sets && durations != sets);
    QVERIFY(durations->isExclusive() && sets->isExclusive());
    auto names = [](QMenu* menu) {
      QStringList list;
      for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->objectName());
      return list;
    };
    QCOMPARE(names(menus[0]->menu()), (QStringList{"Neu1", "NeuesRtsel1", "Highscoreanzeigen1", "-", "Pause1",
                                                   "Weiter1", "-", "Beenden1"}));
    QCOMPARE(names(menus[1]->menu()),
             (QStringList{"Rundendauer1", "-", "fig1", "fig2", "-", "gb", "-", "Soundeffekte1", "OptionFullScreen"}));
    QCOMPARE(names(menus[2]->menu()), (QStringList{"Hilfe2", "-", "Programminfo1"}));
    QCOMPARE(names(menus[1]->menu()->actions()[0]->menu()), (QStringList{"norm", "fgs", "gen"}));
    QCOMPARE(menus[1]->menu()->actions()[0]->text(), QString("&Rundendauer"));

    const QList<Item> items = {
        {"Neu1", "&Neu", {}, true, false, false, nullptr},
        {"NeuesRtsel1", "Neues &Rätsel", {}, false, false, false, nullptr},
        {"Highscoreanzeigen1", "&Highscore anzeigen", {}, true, false, false, nullptr},
        {"Pause1", "&Pause", QKeySequence("Ctrl+P"), false, false, false, nullptr},
        {"Weiter1", "&Weiter", QKeySequence("Ctrl+W"), false, false, false, nullptr},
        {"Beenden1", "&Beenden", {}, true, false, false, nullptr},
        {"norm", "&Normal 300 sec.", {}, true, true, true, durations},
        {"fgs", "&Fortgeschritten 200 sec.", {}, true, true, false, durations},
        {"gen", "&Genie 150 sec.", {}, true, true, false, durations},
        {"fig1", "&Normal (1 Figurensatz wird versteckt)", {}, true, true, true, sets},
        {"fig2", "&Doppelte Dröhnung (2 Figurensätze werden versteckt)", {}, true, true, false, sets},
        {"gb", "&Geschützter Bereich", {}, true, true, true, nullptr},
        {"Soundeffekte1", "&Soundeffekte", {}, true, true, true, nullptr},
        {"OptionFullScreen", "&Vollbild", QKeySequence("F4"), true, true, false, nullptr},
        {"Hilfe2", "&Hilfe", QKeySequence("F1"), true, false, false, nullptr},
        {"Programminfo1", "&Programminfo", QKeySequence("F2"), true, false, false, nullptr},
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
    QCOMPARE(form.Pause1->shortcut().toString(QKeySequence::NativeText), QString("Strg+P"));
  }

  void newGameStartsARoundAndMirrorsItsState() {
    TForm1& form = Started();
    BoxAnswerer boxes;  // the first game asks nothing
    StartGame();
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(form.DXDraw1->isEnabled());
    QVERIFY(form.RoundClockRunning());
    QCOMPARE(form.Timer1.interval(), 20);
    QCOMPARE(form.Timer1.timerType(), Qt::PreciseTimer);
    for (QToolButton* arrow : {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3, form.SpeedButton4})
      QVERIFY(arrow->isEnabled());
    QVERIFY(!form.SpeedButton6->isEnabled());
    QVERIFY(form.NeuesRtsel1->isEnabled() && form.Pause1->isEnabled() && !form.Weiter1->isEnabled());
    QCOMPARE(form.Panel6->caption(), QString("300"));
    const Controls& c = form.game().state().controls;
    for (int i = 0; i < 6; ++i) QCOMPARE(!form.b[i]->pixmap().isNull(), i < c.threatSlots.count);

    // A running game asks before it is abandoned; No keeps it.
    const std::int32_t score = form.game().state().Score;
    const Board board = form.game().state().board;
    boxes.Expect("&Nein");
    form.Neu1->trigger();
    QCOMPARE(boxes.seen(), QStringList{kAbortGame});
    QVERIFY(form.game().state().board == board);
    QCOMPARE(form.game().state().Score, score);
  }

  void arrowKeysMoveTheQueenWhateverModifiersAreHeld() {
    TForm1& form = Started();
    StartGame();
    const GameState& s = form.game().state();
    QCOMPARE(QPoint(s.PlayerCol, s.PlayerRow), QPoint(8, 8));
    // Clicking a button first must not steal the keys from the window.
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(s.PlayerCol, 7);
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      QPoint square;
    };
    // Along the protected bottom row and back up and down column 6.
    const QList<Step> steps = {
        {Qt::Key_Left, Qt::NoModifier, {6, 8}},        {Qt::Key_Left, Qt::ShiftModifier, {5, 8}},
        {Qt::Key_Right, Qt::ControlModifier, {6, 8}},  {Qt::Key_Right, Qt::NoModifier, {7, 8}},
        {Qt::Key_Right, Qt::ShiftModifier, {8, 8}},    {Qt::Key_Right, Qt::NoModifier, {8, 8}},  // edge
        {Qt::Key_Down, Qt::NoModifier, {8, 8}},        // edge
    };
    for (const Step& step : steps) {
      Key(step.key, step.modifiers);
      QCOMPARE(QPoint(s.PlayerCol, s.PlayerRow), step.square);
    }
    // Up then down again; the square above may hide a figure, which ends the round.
    Key(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.PlayerRow, 7);
    if (form.SpeedButton2->isEnabled()) {
      Key(Qt::Key_Down);
      QCOMPARE(s.PlayerRow, 8);
    }
  }

  void arrowKeysAndWDoNothingWhileTheirButtonsAreDisabled() {
    TForm1& form = Started();
    BoxAnswerer boxes;
    Key(Qt::Key_W);
    Key(Qt::Key_Left);
    QCOMPARE(form.game().state().PlayerCol, 0);  // no game, no queen
    QVERIFY(!form.game().state().GameInProgress);
    StartGame();
    const Board board = form.game().state().board;
    Key(Qt::Key_W, Qt::ShiftModifier);  // W is off while the round runs
    QVERIFY(form.game().state().board == board);
    QCOMPARE(form.d[0]->isVisible(), true);
    QVERIFY(boxes.seen().isEmpty());
  }

  void marksByMouseScoreAndFiveErrorsExplodeThenWContinues() {
    TForm1& form = Started();
    QTest::mouseClick(form.DXDraw1, Qt::LeftButton, Qt::NoModifier, SquareCentre(1, 8));
    QCOMPARE(form.Panel4->caption(), QString("0"));  // disabled before the first game
    StartGame();
    const GameState& s = form.game().state();
    const QPoint figure = HiddenFigure();
    QVERIFY(!figure.isNull());
    ClickSquare(figure.x(), figure.y());
    QCOMPARE(form.Panel5->caption(), QString("1"));
    QVERIFY(s.Score > 0);
    QCOMPARE(form.Panel3->caption(), QString::number(s.Score));

    ExplodeByErrors();
    QCOMPARE(form.Panel4->caption(), QString("5"));
    QVERIFY(form.SpeedButton6->isEnabled());
    QVERIFY(!form.SpeedButton1->isEnabled());
    QVERIFY(!form.DXDraw1->isEnabled());
    QVERIFY(!form.RoundClockRunning());

    Key(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!form.d[0]->isVisible());
    QVERIFY(form.d[1]->isVisible());
    QVERIFY(!form.SpeedButton6->isEnabled());
    QVERIFY(form.SpeedButton1->isEnabled());
    QCOMPARE(form.Panel4->caption(), QString("0"));
    QCOMPARE(form.Panel3->caption(), QString::number(s.Score));
  }

  void pauseShowsThePicturesAndContinueRestoresTheField() {
    TForm1& form = Started();
    StartGame();
    Key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(form.DXDraw1->size(), QSize(1, 1));
    QVERIFY(!form.RoundClockRunning());
    QVERIFY(form.Weiter1->isEnabled() && !form.Pause1->isEnabled());
    QVERIFY(!form.SpeedButton1->isEnabled());
    // The pause picture shows where the field was.
    QWidget* client = form.centralWidget();
    QCOMPARE(client->childAt(150, 150), form.Image2);
    Key(Qt::Key_Left);  // no move while paused
    QCOMPARE(form.game().state().PlayerCol, 8);

    Key(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(form.DXDraw1->size(), QSize(360, 360));
    QVERIFY(form.RoundClockRunning());
    QVERIFY(form.Pause1->isEnabled() && !form.Weiter1->isEnabled());
    QCOMPARE(client->childAt(150, 150), form.DXDraw1);
  }

  // While paused the field is one pixel at the client area's corner. Presses
  // there must not mark square (1, 1): four errors are made, so one more
  // would explode the queen. Continue finds the round as it was.
  void pressesWhilePausedLeaveTheRoundAsItWas() {
    TForm1& form = Started();
    StartGame();
    for (int col = 1; col <= 4; ++col) ClickSquare(col, 8);
    const GameState& s = form.game().state();
    QCOMPARE(s.ErrorCount, 4);
    const Board board = s.board;
    const SquareFlags covered = s.CoveredSquares;
    const std::int32_t score = s.Score;

    Key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!form.DXDraw1->isEnabled());  // the window sends no presses
    const QPoint corner = form.DXDraw1->mapTo(&form, QPoint(0, 0));
    for (int i = 0; i < 4; ++i) {
      QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, corner);
      QTest::mouseClick(form.DXDraw1, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    }
    QVERIFY(form.Weiter1->isEnabled());

    Key(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(s.ErrorCount, 4);
    QCOMPARE(form.Panel4->caption(), QString("4"));
    QCOMPARE(s.Score, score);
    QVERIFY(s.board == board);
    QVERIFY(s.CoveredSquares == covered);
    QVERIFY(!form.SpeedButton6->isEnabled());
    QVERIFY(form.SpeedButton1->isEnabled() && form.Pause1->isEnabled());
    QVERIFY(form.DXDraw1->isEnabled());
    QVERIFY(form.RoundClockRunning());
    ClickSquare(5, 8);  // and marks count again: the fifth error explodes
    QVERIFY(form.SpeedButton6->isEnabled());
  }

  // The clock counts on the frame loop's wake-ups while that runs, and on
  // its own timer while the application is inactive and the frames stand still.
  void roundClockCountsWithAndWithoutTheFrameLoop() {
    TForm1& form = Started();
    StartGame();
    PlayFieldWidget* field = form.DXDraw1;
    field->SetApplicationActive(true);
    field->FormPaint();
    QVERIFY(field->FrameLoopRunning());
    QVERIFY(form.RoundClockRunning());
    QVERIFY(!form.Timer1.isActive());  // one wake-up serves both
    QTRY_COMPARE_WITH_TIMEOUT(form.Panel6->caption(), QString("299"), 3000);

    field->SetApplicationActive(false);
    QVERIFY(!field->FrameLoopRunning());
    QVERIFY(form.Timer1.isActive());
    QTRY_COMPARE_WITH_TIMEOUT(form.Panel6->caption(), QString("298"), 3000);

    Key(Qt::Key_P, Qt::ControlModifier);  // a pause stops both sources
    QVERIFY(!form.Timer1.isActive());
    field->SetApplicationActive(true);
    QVERIFY(!form.Timer1.isActive());
    QTest::qWait(1200);
    QCOMPARE(form.Panel6->caption(), QString("298"));
  }

  void newPuzzleAsksAndCostsALife() {
    TForm1& form = Started();
    StartGame();
    BoxAnswerer boxes;
    boxes.Expect("&Nein");
    boxes.Expect("&Ja");
    form.NeuesRtsel1->trigger();
    QVERIFY(form.d[0]->isVisible());
    form.NeuesRtsel1->trigger();
    QVERIFY(!form.d[0]->isVisible());
    QCOMPARE(boxes.seen(), (QStringList{kNewPuzzle, kNewPuzzle}));
  }

  void optionChangesAskDuringAGameAndKeepTheirMarkOnNo() {
    TForm1& form = Started();
    BoxAnswerer boxes;
    // With no game the options change without a question.
    form.fig2->trigger();
    QVERIFY(form.fig2->isChecked() && !form.fig1->isChecked());
    form.fig1->trigger();
    QVERIFY(boxes.seen().isEmpty());

    StartGame();
    boxes.Expect("&Nein");
    form.gen->trigger();
    QVERIFY(form.norm->isChecked() && !form.gen->isChecked());
    boxes.Expect("&Nein");
    form.gb->trigger();
    QVERIFY(form.gb->isChecked());
    boxes.Expect("&Nein");
    form.fig2->trigger();
    QVERIFY(form.fig1->isChecked() && !form.fig2->isChecked());
    QCOMPARE(boxes.seen(), (QStringList{kOptionChange, kOptionChange, kOptionChange}));

    // Yes starts a new game with the option.
    boxes.Expect("&Ja");
    form.fgs->trigger();
    QVERIFY(form.fgs->isChecked() && !form.norm->isChecked());
    QCOMPARE(form.Panel6->caption(), QString("200"));
    QVERIFY(form.game().state().GameInProgress);
    QCOMPARE(boxes.seen().size(), 4);
  }

  void soundAndFullScreenToggleTheirMarks() {
    TForm1& form = Started();
    form.Soundeffekte1->trigger();
    QVERIFY(!form.Soundeffekte1->isChecked());
    QVERIFY(!form.game().state().options.Soundeffekte1);
    form.Soundeffekte1->trigger();
    QVERIFY(form.game().state().options.Soundeffekte1);

    Key(Qt::Key_F4);
    QVERIFY(form.OptionFullScreen->isChecked());
    // The window covers the whole screen; the field stays in its place among the controls.
    QTRY_COMPARE(form.size(), form.screen()->size());
    QVERIFY(form.isFullScreen());
    QCOMPARE(form.DXDraw1->parentWidget(), form.centralWidget());
    form.OptionFullScreen->trigger();
    QVERIFY(!form.OptionFullScreen->isChecked());
    QVERIFY(!form.isFullScreen());
    QCOMPARE(form.DXDraw1->geometry(), QRect(0, 0, 360, 360));
    QTRY_COMPARE(form.centralWidget()->size(), TForm1::kClientSize);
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
    TForm1& form = Started();
    const int menu = form.menuBar()->height();
    QVERIFY(menu > 0);
    const QSize area = screen - QSize(0, menu);
    QCOMPARE(TForm1::FullScreenScale(area), scale);
    const QSize game(631 * scale, 434 * scale);
    QCOMPARE(TForm1::FullScreenPlacement(area), QRect(QPoint(left, (area.height() - game.height()) / 2), game));
    // At the edges: exactly twice the size fits twice, a pixel less does not.
    QCOMPARE(TForm1::FullScreenScale(QSize(1262, 868)), 2);
    QCOMPARE(TForm1::FullScreenScale(QSize(1262, 867)), 1);
    QCOMPARE(TForm1::FullScreenScale(QSize(1261, 2000)), 1);
    QCOMPARE(TForm1::FullScreenScale(QSize(640, 400)), 1);  // never below the normal size
    QCOMPARE(TForm1::FullScreenPlacement(QSize(640, 400)).topLeft(), QPoint(4, 0));
  }

  // F4 shows the whole game enlarged below the menu bar: every control at its
  // place times the factor, the fonts rendered at that size, the fine
  // pictures; the round goes on untouched, keys and presses act as before.
  void fullScreenShowsTheWholeGameEnlarged() {
    TForm1& form = Started();
    StartGame();
    const GameState& s = form.game().state();
    const Board board = s.board;
    const auto sprites = form.DXDraw1->Engine().Count();
    const bool frameLoop = form.DXDraw1->FrameLoopRunning();
    const int scale = EnterFullScreen(form);
    QWidget* client = form.centralWidget();
    const QPoint origin = TForm1::FullScreenPlacement(client->size()).topLeft();
    QCOMPARE(client->geometry(), QRect(0, form.menuBar()->height(), form.width(),
                                       form.height() - form.menuBar()->height()));
    QVERIFY(form.menuBar()->isVisible());
    // The round was not dealt anew, the sprites and the frame loop stayed.
    QVERIFY(s.board == board);
    QCOMPARE(form.DXDraw1->Engine().Count(), sprites);
    QCOMPARE(form.DXDraw1->FrameLoopRunning(), frameLoop);

    for (const auto& [name, rect] : kPlaces) {
      auto* w = client->findChild<QWidget*>(name);
      QCOMPARE(w->parentWidget(), client);
      QCOMPARE(w->geometry(), Scaled(rect, scale, origin));
      QVERIFY2(client->rect().contains(w->geometry()), name);
    }
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(form.d[i]->geometry(), Scaled(QRect(4, 4 + 48 * i, 45, 45), scale, QPoint()));
      QCOMPARE(form.b[i]->geometry(), form.d[i]->geometry());
      QCOMPARE(form.d[i]->pixmap().deviceIndependentSize().toSize(), QSize(45, 45) * scale);
    }
    QCOMPARE(form.DXDraw1->Zoom(), scale);
    QCOMPARE(form.Label4->font().pixelSize(), 11 * scale);
    QCOMPARE(form.Panel6->font().pixelSize(), 21 * scale);
    QCOMPARE(form.SpeedButton6->font().pixelSize(), 11 * scale);
    QCOMPARE(form.SpeedButton1->iconSize(), QSize(18, 18) * scale);
    QCOMPARE(form.Panel6->scale(), scale);
    // The pictures are the finer files, not the small ones enlarged.
    const QImage title = form.Image1->pixmap().toImage();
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

    // A press on the enlarged field marks the square under it.
    const QPoint figure = HiddenFigure();
    const QPoint press = origin + SquareCentre(figure.x(), figure.y()) * scale;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, client->mapTo(&form, press));
    QCOMPARE(form.Panel5->caption(), QString("1"));
    QCOMPARE(s.CoveredSquares(figure.x(), figure.y()), false);
    const QPoint probe = SquareCentre(figure.x(), figure.y());
    QCOMPARE(form.DXDraw1->ProbeSprite()->GetBoundsRect(), (Rect{probe.x(), probe.y(), probe.x() + 1, probe.y() + 1}));
    // Keys as in the window (along the protected bottom row).
    Key(Qt::Key_Left);
    QTRY_COMPARE(s.PlayerCol, 7);

  }

  // While paused the field shrinks to one enlarged pixel and the pause
  // picture shows, enlarged, where the field was.
  void pausePictureShowsInFullScreen() {
    TForm1& form = Started();
    StartGame();
    const int scale = EnterFullScreen(form);
    QWidget* client = form.centralWidget();
    const QPoint origin = TForm1::FullScreenPlacement(client->size()).topLeft();
    Key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(form.DXDraw1->FieldSize(), QSize(1, 1));
    QCOMPARE(form.DXDraw1->geometry(), QRect(origin, QSize(scale, scale)));
    const QRect picture = Scaled(QRect(56, 56, 250, 250), scale, origin);
    QCOMPARE(form.Image2->geometry(), picture);
    QVERIFY(form.Image2->isVisible());
    QCOMPARE(client->childAt(picture.center()), form.Image2);
    QCOMPARE(form.Image2->pixmap().deviceIndependentSize().toSize(), picture.size());
    const QImage shot = client->grab(picture).toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); y += 2)
      for (int x = 0; x < shot.width(); x += 2) {
        const QColor c = shot.pixelColor(x, y);
        red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
      }
    QVERIFY2(red > 100 * scale * scale, qPrintable(QString::number(red)));

    Key(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(form.DXDraw1->geometry(), QRect(origin, QSize(360, 360) * scale));
    QCOMPARE(client->childAt(picture.center()), form.DXDraw1);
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
    TForm1& form = Started();
    form.move(form.pos() + QPoint(13, 7));  // a placement of the player's own
    QTRY_VERIFY(form.geometry().topLeft() != QPoint());
    const QRect window = form.geometry();
    Key(Qt::Key_Escape);  // no full screen to leave
    QVERIFY(!form.OptionFullScreen->isChecked());
    QCOMPARE(form.geometry(), window);

    EnterFullScreen(form);
    QVERIFY(form.OptionFullScreen->isChecked());
    Key(Qt::Key(key));
    QVERIFY(!form.OptionFullScreen->isChecked());
    QTRY_COMPARE(form.geometry(), window);
    QVERIFY(!form.isFullScreen());
    QCOMPARE(form.LayoutScale(), 1);
    QCOMPARE(form.centralWidget()->size(), TForm1::kClientSize);
    QWidget* client = form.centralWidget();
    for (const auto& [name, rect] : kPlaces) QCOMPARE(client->findChild<QWidget*>(name)->geometry(), rect);
    QCOMPARE(form.Label4->font().pixelSize(), 11);
    QCOMPARE(form.Image1->pixmap().deviceIndependentSize().toSize(), QSize(350, 64));
  }

  void programInfoOpensOnF2AndClosesWithOk() {
    TForm1& form = Started();
    BoxAnswerer boxes;
    boxes.Expect("OK");
    Key(Qt::Key_F2);
    QCOMPARE(boxes.seen(), QStringList{"Programminfo|"});
    TForm2 info(&form);
    QCOMPARE(info.size(), QSize(449, 391));
    QCOMPARE(info.Button1->geometry(), QRect(187, 360, 75, 25));
    QCOMPARE(info.Image1->geometry(), QRect(0, 0, 449, 328));
    QVERIFY(!(info.windowFlags() & Qt::WindowCloseButtonHint));
  }

  void highscoreDialogOpensFromTheMenu() {
    TForm1& form = Started();
    BoxAnswerer boxes;
    boxes.Expect("");  // closed by the test
    form.Highscoreanzeigen1->trigger();
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(!boxes.seen().first().startsWith("Fehler|"));
  }

  void helpStaysOpenBesideTheGameAndClosesWithTheProgram() {
    TForm1& form = Started();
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

    BoxAnswerer boxes;
    boxes.Expect("&Ja");
    QVERIFY(form.close());
    QVERIFY(!help || !help->isVisible());
    form_.reset();
  }

  void closingAsksAndOnlyYesCloses() {
    TForm1& form = Started();
    StartGame();
    BoxAnswerer boxes;
    boxes.Expect("&Nein");
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QVERIFY(form.RoundClockRunning());  // the game goes on as it was
    boxes.Expect("&Nein");
    form.Beenden1->trigger();
    QVERIFY(form.isVisible());
    boxes.Expect("&Ja");
    form.Beenden1->trigger();
    QVERIFY(!form.isVisible());
    QCOMPARE(boxes.seen(), (QStringList{kQuit, kQuit, kQuit}));
    form_.reset();
  }

  void aLostGameOffersTheScoreAndAsksForANewOne() {
    TForm1& form = Started();
    StartGame();
    const GameState& s = form.game().state();
    // Each round: one right mark, then five wrong ones, then W.
    BoxAnswerer boxes;
    for (int round = 0; round < 6; ++round) {
      const QPoint figure = HiddenFigure();
      ClickSquare(figure.x(), figure.y());
      ExplodeByErrors();
      QVERIFY(form.SpeedButton6->isEnabled());
      if (round == 5) {
        QVERIFY(s.Score > 0);
        boxes.Expect("OK", "Testerin");
        boxes.Expect("&Ja");
        boxes.Expect("&Nein");
      }
      Key(Qt::Key_W);
    }
    QCOMPARE(boxes.seen().size(), 3);
    QVERIFY(boxes.seen()[0].startsWith("Highscoreeintrag|"));
    QCOMPARE(boxes.seen()[1], QString("Bestätigung|\"Testerin\" übernehmen?"));
    QCOMPARE(boxes.seen()[2], QString("Information|Leider haben Sie dieses Spiel verloren. Möchten Sie ein "
                                      "neues beginnen?"));
    QFile file(HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("\x08Testerin"));  // length byte, then the name
    for (QLabel* life : form.d) QVERIFY(!life->isVisible());
    QVERIFY(!form.NeuesRtsel1->isEnabled() && !form.Pause1->isEnabled() && !form.DXDraw1->isEnabled());
    QVERIFY(!form.game().state().GameInProgress);
  }

  void aHighscoreFailureReachesTheErrorBoxAndEndsTheCommand() {
    TForm1& form = Started();
    StartGame();
    QVERIFY(QFile::remove(HighscorePath()));  // CheckScore then finds no file
    BoxAnswerer boxes;
    for (int round = 0; round < 6; ++round) {
      const QPoint figure = HiddenFigure();
      ClickSquare(figure.x(), figure.y());
      ExplodeByErrors();
      if (round == 5) boxes.Expect("OK");
      Key(Qt::Key_W);
    }
    // Only the error: the game-over question after CheckScore does not come.
    QCOMPARE(boxes.seen(), QStringList{"Fehler|" + HighscoreError::TextFor(2)});
    QVERIFY(form.isVisible());
  }

  // The mark cursor marks exactly what a left press on its square marks.
  // Two windows with the same deal, one marked by the keys, the other by the
  // mouse, are alike after every mark: right and wrong marks, the queen's
  // own square, a square marked before, the fifth error's explosion.
  void markCursorMarksWhatAMousePressMarks() {
    constexpr std::uint64_t kSeed = 20250612;
    TForm1& keys = Started(kSeed);
    const std::unique_ptr<TForm1> mouse = StartWindow(kSeed);
    keys.Neu1->trigger();
    mouse->Neu1->trigger();
    const GameState& s = keys.game().state();
    QVERIFY(s.board == mouse->game().state().board);
    QList<QPoint> figures, empty;
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 7; ++row) (s.board(col, row) == kEmpty ? empty : figures) << QPoint(col, row);

    const QList<QPoint> squares = {{8, 8},     figures[0], empty[0], empty[0], {1, 1}, figures[1], {8, 1},
                                   figures[2], empty[1],   {1, 8},   {2, 8},   {3, 8}, {4, 8},     {5, 8}};
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> markKeys = {
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (int i = 0; i < squares.size() && keys.DXDraw1->isEnabled(); ++i) {
      const QPoint square = squares[i];
      SyncRoundClocks(keys, *mouse);
      WalkMarkCursor(keys, square);
      const auto [key, modifiers] = markKeys[i % markKeys.size()];
      QTest::keyClick(keys.windowHandle(), key, modifiers);
      QTest::mouseClick(mouse->DXDraw1, Qt::LeftButton, Qt::NoModifier, SquareCentre(square.x(), square.y()));
      const QByteArray where = QString("mark %1 on (%2, %3)").arg(i).arg(square.x()).arg(square.y()).toUtf8();
      CompareRounds(keys, *mouse);
      if (QTest::currentTestFailed()) QFAIL(where.constData());
    }
    QVERIFY(s.FoundCount >= 3);
    QVERIFY(keys.SpeedButton6->isEnabled());  // the fifth error exploded both
    CompareRounds(keys, *mouse);
  }

  // The frame shows from the first cursor key on, until the mouse moves on
  // the field, the round can take no mark, or a new round begins. Space and
  // Enter click no button.
  void markCursorShowsOnlyWhileInUse() {
    TForm1& form = Started();
    PlayFieldWidget* field = form.DXDraw1;
    Key(Qt::Key_J);
    Key(Qt::Key_Space);
    QVERIFY(!field->MarkCursorShown());  // no game
    StartGame();
    const GameState& s = form.game().state();
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);  // the queen to (7, 8)
    Key(Qt::Key_Space);  // shows the cursor on the queen's square
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), QPoint(7, 8));
    Key(Qt::Key_Return);  // her square is open: no mark
    QCOMPARE(s.PlayerCol, 7);  // and the button was not clicked again
    QCOMPARE(s.ErrorCount, 0);
    Key(Qt::Key_J);
    QCOMPARE(field->MarkCursorSquare(), QPoint(6, 8));
    QCOMPARE(QPoint(s.PlayerCol, s.PlayerRow), QPoint(7, 8));  // the queen stays

    QTest::mouseMove(form.windowHandle(), field->mapTo(&form, QPoint(100, 100)));
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_K);  // back where it was
    QVERIFY(field->MarkCursorShown());
    QCOMPARE(field->MarkCursorSquare(), QPoint(6, 8));

    Key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_L);
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_L);
    QCOMPARE(field->MarkCursorSquare(), QPoint(6, 8));  // the same round

    // A new game while the round runs: the cursor starts from the queen again.
    BoxAnswerer boxes;
    boxes.Expect("&Ja");
    form.Neu1->trigger();
    QCOMPARE(boxes.seen(), QStringList{kAbortGame});
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_I);
    QCOMPARE(field->MarkCursorSquare(), QPoint(8, 8));

    // Five wrong marks by the keys explode the queen and take the cursor away.
    for (int col = 5; col >= 1; --col) {
      WalkMarkCursor(form, QPoint(col, 8));
      Key(Qt::Key_Space);
    }
    QCOMPARE(form.Panel4->caption(), QString("5"));
    QVERIFY(form.SpeedButton6->isEnabled());
    QVERIFY(!field->MarkCursorShown());
    Key(Qt::Key_W);  // the next round
    QVERIFY(form.SpeedButton1->isEnabled());
    Key(Qt::Key_J);
    QCOMPARE(field->MarkCursorSquare(), QPoint(8, 8));
  }

  // In full screen the frame is enlarged with the field, and marks as in
  // the window.
  void markCursorMarksInFullScreen() {
    TForm1& form = Started();
    StartGame();
    const int scale = EnterFullScreen(form);
    const GameState& s = form.game().state();
    const QPoint figure = HiddenFigure();
    WalkMarkCursor(form, figure);
    Key(Qt::Key_Space);
    QCOMPARE(form.Panel5->caption(), QString("1"));
    QCOMPARE(s.CoveredSquares(figure.x(), figure.y()), false);

    const QImage shot = form.DXDraw1->grab().toImage();
    const QPoint corner = QPoint(figure.x() - 1, figure.y() - 1) * 45 * scale;
    const qreal dpr = shot.devicePixelRatio();
    auto at = [&](int x, int y) { return shot.pixelColor(QPoint(qRound((corner.x() + x) * dpr), qRound((corner.y() + y) * dpr))); };
    QCOMPARE(at(0, 20 * scale), QColor(255, 230, 0));
    QCOMPARE(at(2 * scale - 1, 20 * scale), QColor(255, 230, 0));
    QCOMPARE(at(2 * scale, 20 * scale), QColor(Qt::black));
    QCOMPARE(at(3 * scale - 1, 20 * scale), QColor(Qt::black));
    QCOMPARE(at(45 * scale - 1, 45 * scale - 1), QColor(255, 230, 0));
  }

  // One mark per press of Space or Enter however long it is held, and none
  // while paused or after an explosion.
  void markKeysMarkOncePerPressAndOnlyInPlay() {
    TForm1& form = Started();
    StartGame();
    const GameState& s = form.game().state();
    WalkMarkCursor(form, QPoint(1, 8));
    QTest::keyPress(form.windowHandle(), Qt::Key_Space);
    QCOMPARE(s.ErrorCount, 1);
    Key(Qt::Key_L);
    QTest::keyPress(form.windowHandle(), Qt::Key_Space);  // X11's repeats: no release between, no flag
    QKeyEvent flagged(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(&form, &flagged);  // a repeat Qt flags
    QCOMPARE(s.ErrorCount, 1);
    QVERIFY(s.CoveredSquares(2, 8));
    QTest::keyRelease(form.windowHandle(), Qt::Key_Space);
    Key(Qt::Key_Space);
    QCOMPARE(s.ErrorCount, 2);
    QVERIFY(!s.CoveredSquares(2, 8));

    // A key released while another window has the keyboard counts as released.
    Key(Qt::Key_L);
    QTest::keyPress(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(s.ErrorCount, 3);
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
    QCOMPARE(s.ErrorCount, 4);

    // Paused, and with the fifth error's explosion: no mark, no cursor.
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> markKeys = {
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    auto pressEach = [&](const char* when) {
      const Board board = s.board;
      const SquareFlags covered = s.CoveredSquares;
      const std::int32_t errors = s.ErrorCount, score = s.Score;
      for (const auto& [key, modifiers] : markKeys) {
        Key(Qt::Key_J);  // refused while the field is off
        Key(key, modifiers);
      }
      QVERIFY2(!form.DXDraw1->MarkCursorShown(), when);
      QVERIFY2(s.board == board && s.CoveredSquares == covered, when);
      QVERIFY2(s.ErrorCount == errors && s.Score == score, when);
    };
    WalkMarkCursor(form, QPoint(3, 8));
    Key(Qt::Key_P, Qt::ControlModifier);
    pressEach("paused");
    Key(Qt::Key_W, Qt::ControlModifier);
    WalkMarkCursor(form, QPoint(5, 8));
    Key(Qt::Key_Return);  // the fifth error
    QVERIFY(form.SpeedButton6->isEnabled());
    pressEach("exploded");
  }

  // The keys the game had before the mark cursor do what they did, and
  // none of them shows the cursor.
  void everyOtherKeyKeepsItsMeaning() {
    struct Case {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      std::function<void(TForm1&)> prepare;
      std::function<bool(TForm1&)> done;
      QString box;  // the box the key opens, answered with OK
    };
    auto queenAt = [](TForm1& form, QPoint square) {
      const GameState& s = form.game().state();
      return QPoint(s.PlayerCol, s.PlayerRow) == square;
    };
    auto none = [](TForm1&) {};
    const QList<Case> cases = {
        {"Left", Qt::Key_Left, Qt::NoModifier, none, [&](TForm1& f) { return queenAt(f, {7, 8}); }, {}},
        {"Right", Qt::Key_Right, Qt::ShiftModifier, [](TForm1& f) { f.SpeedButton4->click(); },
         [&](TForm1& f) { return queenAt(f, {8, 8}); }, {}},
        {"Up", Qt::Key_Up, Qt::NoModifier, none, [](TForm1& f) { return f.game().state().PlayerRow == 7; }, {}},
        {"Down", Qt::Key_Down, Qt::NoModifier,
         [](TForm1& f) {  // up a column whose square above the bottom row is empty
           int col = 8;
           while (col > 1 && f.game().state().board(col, 7) != kEmpty) --col;
           for (int c = 8; c > col; --c) f.SpeedButton4->click();
           f.SpeedButton1->click();
         },
         [](TForm1& f) { return f.game().state().PlayerRow == 8 && f.SpeedButton1->isEnabled(); }, {}},
        {"W", Qt::Key_W, Qt::NoModifier,
         [](TForm1& f) {
           for (int col = 1; col <= 5; ++col)
             QTest::mouseClick(f.DXDraw1, Qt::LeftButton, Qt::NoModifier, SquareCentre(col, 8));
         },
         [](TForm1& f) { return !f.d[0]->isVisible() && f.SpeedButton1->isEnabled(); }, {}},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, none,
         [](TForm1& f) { return f.Weiter1->isEnabled() && f.DXDraw1->FieldSize() == QSize(1, 1); }, {}},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, [](TForm1& f) { f.Pause1->trigger(); },
         [](TForm1& f) { return f.Pause1->isEnabled() && f.DXDraw1->FieldSize() == QSize(360, 360); }, {}},
        {"F1", Qt::Key_F1, Qt::NoModifier, none, [](TForm1& f) { return f.helpWindow() && f.helpWindow()->isVisible(); }, {}},
        {"F2", Qt::Key_F2, Qt::NoModifier, none, [](TForm1&) { return true; }, "Programminfo|"},
        {"F4", Qt::Key_F4, Qt::NoModifier, none, [](TForm1& f) { return f.OptionFullScreen->isChecked(); }, {}},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, [](TForm1& f) { f.OptionFullScreen->trigger(); },
         [](TForm1& f) { return !f.OptionFullScreen->isChecked() && !f.isFullScreen(); }, {}},
    };
    for (const Case& c : cases) {
      TForm1& form = Started();
      StartGame();
      c.prepare(form);
      BoxAnswerer boxes;
      if (!c.box.isEmpty()) boxes.Expect("OK");
      Key(c.key, c.modifiers);
      QVERIFY2(c.done(form), c.name);
      QCOMPARE(boxes.seen(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
      QVERIFY2(!form.DXDraw1->MarkCursorShown(), c.name);
    }
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
