// The game's keys on the window: the arrows and W, the mark cursor walked
// by I, J, K and L, marks by Space and Enter once per press, and every
// other key keeping its meaning.
#include <QScreen>
#include <functional>

#include "shell/helpwindow.h"
#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> kMarkKeys = {
    {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};

// Everything a mark can change: the round's state (both clocks stand
// still), the counters shown, the crosses and lids on the field.
void CompareRounds(MainWindow& a, MainWindow& b) {
  QVERIFY(a.game().state() == b.game().state());
  for (const char* counter : {"scoreCounter", "errorCounter", "foundCounter"})
    QCOMPARE(Caption(a, counter), Caption(b, counter));
  QCOMPARE(Field(a).isEnabled(), Field(b).isEnabled());
  QCOMPARE(Button(a, "continueButton").isEnabled(), Button(b, "continueButton").isEnabled());
  QCOMPARE(SpritesOnField(a), SpritesOnField(b));
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      QCOMPARE(LidClosedOnField(a, {col, row}), LidClosedOnField(b, {col, row}));
      QCOMPARE(CrossOnField(a, {col, row}), CrossOnField(b, {col, row}));
    }
  }
}

}  // namespace

class TestKeyboard : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

  const GameState& State() const { return fx_.State(); }

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  void arrowKeysMoveTheQueenWhateverModifiersAreHeld() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    QCOMPARE(State().queen, (Square{8, 8}));
    // Clicking a button first must not steal the keys from the window.
    QTest::mouseClick(&Button(w, "leftButton"), Qt::LeftButton);
    QCOMPARE(State().queen, (Square{7, 8}));
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      Square queen;
    };
    // Along the protected bottom row, up the empty column 8 and down again.
    const QList<Step> steps = {
        {Qt::Key_Left, Qt::NoModifier, {6, 8}},       {Qt::Key_Left, Qt::ShiftModifier, {5, 8}},
        {Qt::Key_Right, Qt::ControlModifier, {6, 8}}, {Qt::Key_Right, Qt::NoModifier, {7, 8}},
        {Qt::Key_Right, Qt::ShiftModifier, {8, 8}},   {Qt::Key_Right, Qt::NoModifier, {8, 8}},  // edge
        {Qt::Key_Down, Qt::NoModifier, {8, 8}},                                                 // edge
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, {8, 7}},
        {Qt::Key_Down, Qt::NoModifier, {8, 8}},
    };
    for (const Step& step : steps) {
      Key(w, step.key, step.modifiers);
      QCOMPARE(State().queen, step.queen);
    }
    QCOMPARE(State().phase, Phase::Running);
    // Every lid the queen opened sounded once: (7, 8), (6, 8), (5, 8) and
    // (8, 7); the start square and squares entered again are silent.
    QCOMPARE(fx_.Rig().sound.played, std::vector<Sound>(4, Sound::Uncover));
  }

  void arrowKeysAndWDoNothingWhileTheirButtonsAreDisabled() {
    MainWindow& w = fx_.Started();
    BoxScript boxes({});
    Key(w, Qt::Key_W);
    Key(w, Qt::Key_Left);
    QCOMPARE(State().phase, Phase::NoGame);
    QCOMPARE(State().queen, kStartSquare);
    StartGame(w);
    const Board board = State().board;
    Key(w, Qt::Key_W, Qt::ShiftModifier);  // W is off while the round runs
    QVERIFY(State().board == board);
    QCOMPARE(State().lives, kLives);
    QVERIFY(LifeIcon(w, 0).isVisible());
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
  }

  // The mark cursor marks exactly what a left press on its square marks.
  // Two windows with the same deal, one marked by the keys, the other by the
  // mouse, are alike after every mark: right and wrong marks, the queen's
  // own square, a square marked before, the fifth error's explosion.
  void markCursorMarksWhatAMousePressMarks() {
    MainWindow& keys = fx_.Started();
    WindowRig mouseRig(fx_.HighscorePath());
    MainWindow& mouse = mouseRig.window;
    Start(mouse);
    Action(keys, "newGameAction").trigger();
    Action(mouse, "newGameAction").trigger();
    const GameState& s = keys.game().state();
    QVERIFY(s.board == mouse.game().state().board);
    QList<Square> figures, empty;
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 7; ++row) (s.board(col, row) == kNoFigure ? empty : figures) << Square{col, row};

    const QList<Square> squares = {{8, 8},     figures[0], empty[0], empty[0], {1, 1}, figures[1], {8, 1},
                                   figures[2], empty[1],   {1, 8},   {2, 8},   {3, 8}, {4, 8},     {5, 8}};
    for (int i = 0; i < squares.size() && Field(keys).isEnabled(); ++i) {
      const Square square = squares[i];
      WalkMarkCursor(keys, square);
      const auto [key, modifiers] = kMarkKeys[i % kMarkKeys.size()];
      QTest::keyClick(keys.windowHandle(), key, modifiers);
      ClickSquare(mouse, square);
      const QByteArray where = QString("mark %1 on (%2, %3)").arg(i).arg(square.col).arg(square.row).toUtf8();
      CompareRounds(keys, mouse);
      if (QTest::currentTestFailed()) QFAIL(where.constData());
    }
    QVERIFY(s.found >= 3);
    QCOMPARE(s.phase, Phase::Exploded);  // the fifth error exploded both
    QVERIFY(Button(keys, "continueButton").isEnabled());
    CompareRounds(keys, mouse);
  }

  // The frame shows from the first cursor key on, until the mouse moves on
  // the field, the round can take no mark, or a new round begins. Space and
  // Enter click no button.
  void markCursorShowsOnlyWhileInUse() {
    MainWindow& w = fx_.Started();
    Key(w, Qt::Key_J);
    Key(w, Qt::Key_Space);
    QVERIFY(!MarkCursorShown(w));  // no game
    StartGame(w);
    QTest::mouseClick(&Button(w, "leftButton"), Qt::LeftButton);  // the queen to (7, 8)
    Key(w, Qt::Key_Space);  // shows the cursor on the queen's square
    QVERIFY(MarkCursorShown(w));
    QCOMPARE(MarkCursorSquare(w), (Square{7, 8}));
    Key(w, Qt::Key_Return);  // her square is open: no mark
    QCOMPARE(State().queen, (Square{7, 8}));  // and the button was not clicked again
    QCOMPARE(State().errors, 0);
    Key(w, Qt::Key_J);
    QCOMPARE(MarkCursorSquare(w), (Square{6, 8}));
    QCOMPARE(State().queen, (Square{7, 8}));  // the queen stays

    QTest::mouseMove(w.windowHandle(), Field(w).mapTo(&w, QPoint(100, 100)));
    QVERIFY(!MarkCursorShown(w));
    Key(w, Qt::Key_K);  // back where it was
    QVERIFY(MarkCursorShown(w));
    QCOMPARE(MarkCursorSquare(w), (Square{6, 8}));

    Key(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!MarkCursorShown(w));
    Key(w, Qt::Key_L);
    QVERIFY(!MarkCursorShown(w));
    Key(w, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!MarkCursorShown(w));
    Key(w, Qt::Key_L);
    QCOMPARE(MarkCursorSquare(w), (Square{6, 8}));  // the same round

    // A new game while the round runs: the cursor starts from the queen again.
    BoxScript boxes({BoxScript::Answer("&Ja")});
    Action(w, "newGameAction").trigger();
    QCOMPARE(boxes.Shown(), QStringList{kAbortGame});
    QVERIFY(!MarkCursorShown(w));
    Key(w, Qt::Key_I);
    QCOMPARE(MarkCursorSquare(w), kStartSquare);

    // Five wrong marks by the keys explode the queen and take the cursor away.
    for (int col = 5; col >= 1; --col) {
      WalkMarkCursor(w, {col, 8});
      Key(w, Qt::Key_Space);
    }
    QCOMPARE(Caption(w, "errorCounter"), QString("5"));
    QVERIFY(Button(w, "continueButton").isEnabled());
    QVERIFY(!MarkCursorShown(w));
    Key(w, Qt::Key_W);  // the next round
    QVERIFY(Button(w, "upButton").isEnabled());
    Key(w, Qt::Key_J);
    QCOMPARE(MarkCursorSquare(w), kStartSquare);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
  }

  // In full screen the frame is enlarged with the field, and marks as in
  // the window.
  void markCursorMarksInFullScreen() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    Key(w, Qt::Key_F4);
    QTRY_COMPARE(w.size(), w.screen()->size());
    QTRY_COMPARE(FieldZoom(w), ZoomFor(w.centralWidget()->size(), w.devicePixelRatioF()));
    const int scale = FieldZoom(w);
    WalkMarkCursor(w, kPawnSquare);
    Key(w, Qt::Key_Space);
    QCOMPARE(Caption(w, "foundCounter"), QString("1"));
    QVERIFY(!State().closedLids(kPawnSquare));

    const QImage shot = Field(w).grab().toImage();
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
    MainWindow& w = fx_.Started();
    StartGame(w);
    WalkMarkCursor(w, {1, 8});
    QTest::keyPress(w.windowHandle(), Qt::Key_Space);
    QCOMPARE(State().errors, 1);
    Key(w, Qt::Key_L);
    QTest::keyPress(w.windowHandle(), Qt::Key_Space);  // X11's repeats: no release between, no flag
    QKeyEvent flagged(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(&w, &flagged);  // a repeat Qt flags
    QCOMPARE(State().errors, 1);
    QVERIFY(State().closedLids({2, 8}));
    QTest::keyRelease(w.windowHandle(), Qt::Key_Space);
    Key(w, Qt::Key_Space);
    QCOMPARE(State().errors, 2);
    QVERIFY(!State().closedLids({2, 8}));

    // A key released while another window has the keyboard counts as released.
    Key(w, Qt::Key_L);
    QTest::keyPress(w.windowHandle(), Qt::Key_Return);
    QCOMPARE(State().errors, 3);
    {
      QWidget other;
      other.show();
      other.activateWindow();
      QTRY_VERIFY(!w.isActiveWindow());
    }
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    Key(w, Qt::Key_L);
    Key(w, Qt::Key_Return);
    QCOMPARE(State().errors, 4);

    // Paused, and with the fifth error's explosion: no mark, no cursor.
    auto pressEach = [&](const char* when) {
      const GameState before = State();
      for (const auto& [key, modifiers] : kMarkKeys) {
        Key(w, Qt::Key_J);  // refused while the field is off
        Key(w, key, modifiers);
      }
      QVERIFY2(!MarkCursorShown(w), when);
      QVERIFY2(State() == before, when);
    };
    WalkMarkCursor(w, {3, 8});
    Key(w, Qt::Key_P, Qt::ControlModifier);
    pressEach("paused");
    Key(w, Qt::Key_W, Qt::ControlModifier);
    WalkMarkCursor(w, {5, 8});
    Key(w, Qt::Key_Return);  // the fifth error
    QVERIFY(Button(w, "continueButton").isEnabled());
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
    auto queenAt = [](MainWindow& w, Square square) { return w.game().state().queen == square; };
    auto none = [](MainWindow&) {};
    const QList<Case> cases = {
        {"Left", Qt::Key_Left, Qt::NoModifier, none, [&](MainWindow& w) { return queenAt(w, {7, 8}); }, {}},
        {"Right", Qt::Key_Right, Qt::ShiftModifier, [](MainWindow& w) { Button(w, "leftButton").click(); },
         [&](MainWindow& w) { return queenAt(w, {8, 8}); }, {}},
        {"Up", Qt::Key_Up, Qt::NoModifier, none, [&](MainWindow& w) { return queenAt(w, {8, 7}); }, {}},
        {"Down", Qt::Key_Down, Qt::NoModifier, [](MainWindow& w) { Button(w, "upButton").click(); },
         [&](MainWindow& w) { return queenAt(w, {8, 8}) && Button(w, "upButton").isEnabled(); }, {}},
        {"W", Qt::Key_W, Qt::NoModifier, [](MainWindow& w) { ExplodeByErrors(w); },
         [](MainWindow& w) { return !LifeIcon(w, 0).isVisible() && Button(w, "upButton").isEnabled(); }, {}},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, none,
         [](MainWindow& w) { return Action(w, "resumeAction").isEnabled() && !Field(w).isVisible(); }, {}},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, [](MainWindow& w) { Action(w, "pauseAction").trigger(); },
         [](MainWindow& w) { return Action(w, "pauseAction").isEnabled() && Field(w).isVisible(); }, {}},
        {"F1", Qt::Key_F1, Qt::NoModifier, none,
         [](MainWindow& w) { return w.helpWindow() && w.helpWindow()->isVisible(); }, {}},
        {"F2", Qt::Key_F2, Qt::NoModifier, none, [](MainWindow&) { return true; }, "Programminfo|"},
        {"F4", Qt::Key_F4, Qt::NoModifier, none, [](MainWindow& w) { return Action(w, "fullScreenAction").isChecked(); },
         {}},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, [](MainWindow& w) { Action(w, "fullScreenAction").trigger(); },
         [](MainWindow& w) { return !Action(w, "fullScreenAction").isChecked() && !w.isFullScreen(); }, {}},
    };
    for (const Case& c : cases) {
      MainWindow& w = fx_.Started();
      StartGame(w);
      c.prepare(w);
      BoxScript boxes({});
      if (!c.box.isEmpty()) boxes.Expect(BoxScript::Close("OK"));
      Key(w, c.key, c.modifiers);
      QVERIFY2(c.done(w), c.name);
      QCOMPARE(boxes.Shown(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
      QVERIFY2(!MarkCursorShown(w), c.name);
    }
  }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
