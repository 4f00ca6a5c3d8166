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
  // The cells row by row from the top left.
  QAccessibleInterface* cell = board ? board->child((square.row - 1) * kBoardSize + (square.col - 1)) : nullptr;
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
    QCOMPARE(s.board(s.hint->square).has_value(), s.hint->figure);
    QCOMPARE(FieldOf(w).HintSquare(), std::optional(s.hint->square));
    QVERIFY2(CellNameOn(w, s.hint->square).contains("Tipp: "), qPrintable(CellNameOn(w, s.hint->square)));

    Key(w, Qt::Key_Left);
    QVERIFY(!w.game().state().hint.has_value());
    QCOMPARE(FieldOf(w).HintSquare(), std::nullopt);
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
