// The hint in the window: H or "Tipp" frames a square the clues prove and
// names it for a screen reader; the first hint of a game asks first, since
// a lost game that showed a hint is not offered to the high-score list (and
// its question says so); "Ohne Raten" is an option like the others.
#include <QAccessible>
#include <QFile>

#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

const QString kFirstHint =
    "Bestätigung|Mit einem Tipp kommt dieses Spiel nicht in die Highscoreliste. Soll wirklich ein Tipp angezeigt "
    "werden?";
const QString kNothingProven = "Information|Kein Feld ist bewiesen: jetzt hilft nur Raten.";

// One set packed into the board's top-left corner, walled in so that it
// threatens nothing near the queen's start: with the protected row open,
// no covered square is proven at the start.
const std::vector<Square> kCornerDeal = {
    {2, 1}, {3, 1}, {4, 1}, {1, 2}, {1, 3}, {4, 2}, {4, 3}, {3, 4},  // pawns
    {1, 1}, {2, 3},                                                  // bishops
    {1, 4}, {2, 4},                                                  // knights
    {2, 2}, {3, 3},                                                  // rooks
    {3, 2},                                                          // queen
    {4, 4}};                                                         // king

const QString kGameLostAfterHint =
    "Information|Leider haben Sie dieses Spiel verloren. Da Sie einen Tipp genutzt haben, kommt es nicht in "
    "die Highscoreliste. Möchten Sie ein neues beginnen?";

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
    BoxScript boxes({BoxScript::Answer("&Ja")});  // the game's first hint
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
  // none: the hint frames h2 to read there, says so below the board, and
  // names it for a screen reader.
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
    BoxScript boxes({BoxScript::Answer("&Ja")});
    Key(w, Qt::Key_H);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{kFirstHint});  // the first hint asks; no box follows
    QVERIFY(w.round().explanation().has_value());
    QCOMPARE(w.round().explanation()->sentence, QString("Tipp: geh nach h2 und lies den Hinweis neu."));
    const std::optional<HintMove> reading = HintMove{{8, 7}, HintAction::ReadAgain};
    QCOMPARE(w.game().state().hint, reading);
    QCOMPARE(FieldOf(w).Hint(), reading);
    QVERIFY2(CellNameOn(w, {8, 7}).contains("Hinweis neu lesen"), qPrintable(CellNameOn(w, {8, 7})));

    Key(w, Qt::Key_Up);
    QCOMPARE(w.game().state().queen, (Square{8, 7}));
    QVERIFY(!w.game().state().hint.has_value());
  }

  // The first hint of a game asks whether to give up the high-score list
  // for it. No shows none and changes nothing, not even the question: the
  // next hint asks again. Yes shows it, and the game asks no more; a new
  // game asks again.
  void theFirstHintOfAGameAsksFirst() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    const GameState before = w.game().state();
    BoxScript boxes({BoxScript::Answer("&Nein")});
    Key(w, Qt::Key_H);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{kFirstHint});
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Question);
    QCOMPARE(boxes.seen[0].buttons, (QStringList{"&Ja", "&Nein"}));
    QVERIFY(w.game().state() == before);
    QCOMPARE(FieldOf(w).Hint(), std::nullopt);

    boxes.Expect(BoxScript::Answer("&Ja"));
    Action(w, "hintAction").trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QVERIFY(w.game().state().hint.has_value());
    QVERIFY(w.game().state().hintUsed);
    QCOMPARE(FieldOf(w).Hint(), w.game().state().hint);

    // After a box offscreen the window may not be active again, and a
    // shortcut then does not fire: the menu's item instead.
    Key(w, Qt::Key_Left);
    Action(w, "hintAction").trigger();  // no box: any would count as unexpected
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QVERIFY(w.game().state().hint.has_value());

    boxes.Expect(BoxScript::Answer("&Ja"));  // abandon the game
    boxes.Expect(BoxScript::Answer("&Nein"));
    StartGame(w);
    Action(w, "hintAction").trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), (QStringList{kFirstHint, kFirstHint, kAbortGame, kFirstHint}));
    QVERIFY(!w.game().state().hintUsed);
  }

  // A hint that finds nothing proven would not take the game off the list:
  // it says so, with no question before.
  void nothingProvenSaysSoWithoutAQuestion() {
    MainWindow& w = fx_.Started();
    Action(w, "protectedAreaAction").trigger();
    QVERIFY(!w.game().state().options.protectedArea);
    fx_.Rig().random.refill = [] { return DealDraws(kCornerDeal); };
    StartGame(w);
    QVERIFY(w.game().state().ThreatsShown().empty());
    BoxScript boxes({BoxScript::Answer("OK")});
    Key(w, Qt::Key_H);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(boxes.Shown(), QStringList{kNothingProven});
    QVERIFY(!w.game().state().hint.has_value());
    QVERIFY(!w.game().state().hintUsed);
  }

  void aLostGameThatShowedAHintIsNotListed() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    {
      BoxScript agree({BoxScript::Answer("&Ja")});
      Key(w, Qt::Key_H);
      QVERIFY2(agree.Problems().isEmpty(), qPrintable(agree.Problems()));
    }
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
