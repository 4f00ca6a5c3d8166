// Why the hint holds and what the clues knew at a lost round, in the
// window: one sentence below the board, beside the arrow buttons, the
// squares it rests on marked on the field, the same words at the end of
// the cell's name for a screen reader and in its announcement. A reason
// goes at the next command, a look back at W. The deal is the tests' own:
// a rook on h8 and a king on g2 threaten the start square h1.

#include "shell/accessibility/announcer.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

QString Announced(MainWindow& w) { return Find<a11y::Announcer>(w, "announcer").LastSentence(); }

QLabel& ExplanationOf(MainWindow& w) { return Label(w, "explanation"); }

// Shown, the whole sentence, over none of the field and none of the squares it names.
void CheckShown(MainWindow& w, const QString& begins, Square about) {
  QLabel& label = ExplanationOf(w);
  QVERIFY(label.isVisible());
  const QString sentence = label.text();
  QVERIFY2(sentence.startsWith(begins), qPrintable(sentence));
  QVERIFY(sentence.endsWith('.'));
  QVERIFY(!label.geometry().intersects(Field(w).geometry()));
  QVERIFY2(CellNameOn(w, about).endsWith(' ' + sentence), qPrintable(CellNameOn(w, about)));
  QVERIFY2(Announced(w).contains(sentence), qPrintable(Announced(w)));
  // Every square the proof rests on is named in the words, and is open.
  for (Square square : FieldOf(w).ReasonSquares()) {
    QVERIFY2(sentence.contains(a11y::SquareName(square)), qPrintable(a11y::SquareName(square)));
    QVERIFY(!LidClosedOnField(w, square));
  }
}

// H, the game's first hint: its question answered Yes.
void FirstHint(MainWindow& w) {
  BoxScript boxes({BoxScript::Answer("&Ja")});
  Key(w, Qt::Key_H);
  QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
  QVERIFY(w.game().state().hint.has_value());
}

void CheckGone(MainWindow& w) {
  QVERIFY(!ExplanationOf(w).isVisible());
  QVERIFY(FieldOf(w).ReasonSquares().empty());
}

}  // namespace

class TestReasonWindow : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  void aHintSaysWhyUntilTheNextCommand() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    CheckGone(w);
    // The whole bottom row walked: the next proven square rests on clues.
    for (int step = 0; step < 7; ++step) Key(w, Qt::Key_Left);
    FirstHint(w);
    const std::optional<HintMove> hint = w.game().state().hint;
    QVERIFY(hint.has_value());
    const QString conclusion =
        hint->action == HintAction::Mark ? "Auf %1 liegt eine Figur: " : "Auf %1 liegt keine Figur: ";
    CheckShown(w, conclusion.arg(a11y::SquareName(hint->square)), hint->square);
    QVERIFY(!FieldOf(w).ReasonSquares().empty());

    Key(w, Qt::Key_Right);
    CheckGone(w);
    QVERIFY(!CellNameOn(w, hint->square).contains(conclusion.arg(a11y::SquareName(hint->square))));
  }

  void theRulesAloneFreeTheBottomRow() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    FirstHint(w);
    CheckShown(w, "Auf g1 liegt keine Figur: in der untersten Reihe liegt nie eine.", {7, 8});
    QVERIFY(FieldOf(w).ReasonSquares().empty());
    // Asked again, the same hint says why again.
    Key(w, Qt::Key_H);
    CheckShown(w, "Auf g1 liegt keine Figur: in der untersten Reihe liegt nie eine.", {7, 8});
  }

  // From h1 and f1 the king is seen; only g2 touches both.
  void steppingOnAProvenFigureLooksBackUntilW() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    FirstHint(w);  // a reason, gone with the first step
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right}) Key(w, key);
    QCOMPARE(w.game().state().phase, Phase::Exploded);
    CheckShown(w, "Die Hinweise bewiesen eine Figur auf g2: ", {7, 7});
    const QString sentence = ExplanationOf(w).text();
    // The king seen from h1, where the rook's line down the h file leaves him g2 alone.
    QVERIFY2(sentence.contains("h1 wird von einem Turm und einem König bedroht"), qPrintable(sentence));
    QVERIFY2(sentence.endsWith("Sicher war: e2."), qPrintable(sentence));
    const std::vector<Square> rests = FieldOf(w).ReasonSquares();
    QVERIFY(std::find(rests.begin(), rests.end(), Square{8, 8}) != rests.end());
    PassSecond(fx_.Rig());  // the clock is no command
    QVERIFY(ExplanationOf(w).isVisible());
    Key(w, Qt::Key_W);
    CheckGone(w);
  }

  void aWrongMarkLooksBackAtWhatTheCluesKnew_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("begins");
    QTest::newRow("proven free by the rules")
        << 5 << 8 << "Die Hinweise bewiesen, dass auf e1 keine Figur liegt: in der untersten Reihe liegt nie eine.";
    QTest::newRow("a guess") << 5 << 4 << "Das war geraten: über e5 bewiesen die Hinweise nichts.";
  }
  void aWrongMarkLooksBackAtWhatTheCluesKnew() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, begins);
    MainWindow& w = fx_.Started();
    StartGame(w);
    for (int c = 1; c <= 4; ++c) ClickSquare(w, {c, 8});
    QVERIFY2(!ExplanationOf(w).isVisible(), "a wrong mark that loses nothing looks back on nothing");
    ClickSquare(w, {col, row});
    QCOMPARE(w.game().state().phase, Phase::Exploded);
    CheckShown(w, begins, {col, row});
    QVERIFY2(ExplanationOf(w).text().endsWith(" Sicher war: g1."), qPrintable(ExplanationOf(w).text()));
  }

  void aRoundLostByTheClockNeedsNoLookBack() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    while (w.game().state().phase == Phase::Running) PassSecond(fx_.Rig());
    QCOMPARE(w.game().state().phase, Phase::Exploded);
    CheckGone(w);
  }

  // Once the reason is gone, the window draws below the board exactly
  // what it drew before one showed.
  void aGoneReasonLeavesTheWindowAsItWas() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    const QRect below = ExplanationOf(w).geometry().translated(ExplanationOf(w).parentWidget()->mapTo(&w, QPoint()));
    const QImage before = w.grab(below).toImage();
    FirstHint(w);
    QVERIFY(w.grab(below).toImage() != before);
    Key(w, Qt::Key_Left);
    Key(w, Qt::Key_Right);
    CheckGone(w);
    QCOMPARE(w.grab(below).toImage(), before);
  }
};

QTEST_MAIN(TestReasonWindow)
#include "test_reason_window.moc"
