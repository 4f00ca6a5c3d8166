// The hint in the window: H or "Tipp" frames a square the clues prove and
// names it for a screen reader; a lost game that showed a hint is not
// offered to the high-score list, and its question says so; "Ohne Raten"
// is an option like the others.
#include <QAccessible>
#include <QFile>

#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

const QString kGameLostAfterHint =
    "Information|Leider haben Sie dieses Spiel verloren. Da Sie einen Tipp genutzt haben, kommt es nicht in "
    "die Highscoreliste. Möchten Sie ein neues beginnen?";

// The accessible name of the board's cell on `square`.
QString CellNameOn(MainWindow& w, Square square) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Field(w));
  if (!board || !board->tableInterface()) return {};
  QAccessibleInterface* cell = board->tableInterface()->cellAt(square.row - 1, square.col - 1);
  return cell ? cell->text(QAccessible::Name) : QString();
}

}  // namespace

class TestHint : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  void hFramesAProvenSquareUntilTheNextMove() {
    MainWindow& w = fx_.Started();
    QVERIFY2(!Action(w, "hintAction").isEnabled(), "no game yet");
    StartGame(w);
    QVERIFY(Action(w, "hintAction").isEnabled());
    BoxScript boxes({});
    Key(w, Qt::Key_H);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    const GameState& s = w.game().state();
    QVERIFY(s.hint.has_value());
    QCOMPARE(s.board(s.hint->square).has_value(), s.hint->action == HintAction::Mark);
    QCOMPARE(FieldOf(w).Hint(), s.hint);
    QVERIFY2(CellNameOn(w, s.hint->square).contains("Tipp: "), qPrintable(CellNameOn(w, s.hint->square)));

    Key(w, Qt::Key_Left);
    QVERIFY(!w.game().state().hint.has_value());
    QCOMPARE(FieldOf(w).Hint(), std::nullopt);
  }

  // With the protected row open and one set packed into the top-left
  // corner, the start clue proves nothing. A wrong mark opens h2 beside the
  // queen without showing its clue, which could tell a knight on f3 from
  // none: the hint frames h2 to read there, says so in a box, and names it
  // for a screen reader.
  void anOpenSquareWhoseClueCanTellMoreIsHinted() {
    MainWindow& w = fx_.Started();
    Action(w, "protectedAreaAction").trigger();
    QVERIFY(!w.game().state().options.protectedArea);
    fx_.Rig().random.refill = [] {
      return DealDraws({{2, 1}, {3, 1}, {4, 1}, {1, 2}, {1, 3}, {4, 2}, {4, 3}, {3, 4}, {1, 1}, {2, 3},
                        {1, 4}, {2, 4}, {2, 2}, {3, 3}, {3, 2}, {4, 4}});
    };
    StartGame(w);
    ClickSquare(w, {8, 7});
    QCOMPARE(w.game().state().errors, 1);
    BoxScript boxes({BoxScript::Answer("OK")});
    Key(w, Qt::Key_H);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{"Information|Tipp: geh nach h2 und lies den Hinweis neu."});
    const std::optional<HintMove> reading = HintMove{{8, 7}, HintAction::ReadAgain};
    QCOMPARE(w.game().state().hint, reading);
    QCOMPARE(FieldOf(w).Hint(), reading);
    QVERIFY2(CellNameOn(w, {8, 7}).contains("Hinweis neu lesen"), qPrintable(CellNameOn(w, {8, 7})));

    Key(w, Qt::Key_Up);
    QCOMPARE(w.game().state().queen, (Square{8, 7}));
    QVERIFY(!w.game().state().hint.has_value());
  }

  void aLostGameThatShowedAHintIsNotListed() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    Key(w, Qt::Key_H);
    QVERIFY(w.game().state().hintUsed);
    QFile file(fx_.HighscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    BoxScript boxes({});
    LoseAllLives(w, boxes, {BoxScript::Answer("&Nein")});
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{kGameLostAfterHint});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(w.game().state().phase, Phase::GameOver);
    // The next game is listed again.
    StartGame(w);
    QVERIFY(!w.game().state().hintUsed);
  }

  void noGuessingIsAnOptionThatAsksDuringAGame() {
    MainWindow& w = fx_.Started();
    QAction& option = Action(w, "noGuessingAction");
    QVERIFY(option.isCheckable() && !option.isChecked());
    StartGame(w);
    BoxScript boxes({BoxScript::Answer("&Nein"), BoxScript::Answer("&Ja")});
    option.trigger();
    QVERIFY2(!option.isChecked(), "No keeps the mark as it was");
    option.trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{kOptionChange, kOptionChange}));
    QVERIFY(option.isChecked());
    QVERIFY(w.game().state().options.noGuessing);
    QCOMPARE(w.game().state().phase, Phase::Running);
  }
};

QTEST_MAIN(TestHint)
#include "test_hint.moc"
