// A reason and a look back in words: the plain shapes, clue by clue, a
// long reason by its squares, the rules alone, the look back's three
// verdicts and what was safe. Each case is a record and a reason made by
// hand, its sentence written out as a player reads it.
#include <QTest>

#include "shell/reasonwords.h"
#include "shell/translation.h"

using namespace quadrilla;

namespace {

// The clues read, in order, each showing nothing (the words need only
// where and in which order they were read).
Observations Read(std::initializer_list<Square> squares, DealOptions options = {1, true}) {
  // The options travel inside the record because a reason without facts can rest on a rule of the
  // deal, as in the row for g2 beside the start square.
  Observations seen(options);
  int read = 0;
  for (Square square : squares) {
    // Reading h1 twice in a row must give two clues that the words can tell apart, so a find on
    // {1, 1}, which is a8, goes between them. The test on read keeps the first square from
    // counting as a repeat, whatever queen() names before any visit.
    if (read++ > 0 && square == seen.queen()) seen.Found({1, 1}, Kind::Pawn);  // read again after a find
    seen.Visited(square, KindList{});
  }
  return seen;
}

// Squares are {column, row} with rows counted from the top, so the rank is 9 minus the row: {7, 8}
// is g1, {1, 6} is a3.
constexpr Square kH1{8, 8}, kG1{7, 8}, kF1{6, 8}, kE1{5, 8}, kD1{4, 8}, kC1{3, 8}, kB1{2, 8};
constexpr Square kG2{7, 7}, kC2{3, 7}, kB2{2, 7}, kA3{1, 6}, kF3{6, 6}, kE4{5, 5}, kE5{5, 4};

// The clue number is the position in the list given to Read, counted from 0: after Read({kH1, kD1,
// kC1, kE1}) the clue on e1 is 3. The two must agree, or a fact points at another reading than its
// square.
Fact Shown(Square at, Kind kind, int clue) { return {FactType::Shown, at, kind, clue}; }
Fact NotShown(Square at, Kind kind, int clue) { return {FactType::NotShown, at, kind, clue}; }
// A free square or a find belongs to no single reading, so these two leave the clue number at its
// default.
Fact Free(Square square) { return {FactType::Free, square}; }
Fact Found(Square square, Kind kind) { return {FactType::Found, square, kind}; }

}  // namespace

// QTest keeps the cells of a data table by meta type, so the types used as columns are declared
// here, at global scope as the macro demands. Square is declared for the QList<Square> column.
Q_DECLARE_METATYPE(quadrilla::Observations)
Q_DECLARE_METATYPE(quadrilla::Reason)
Q_DECLARE_METATYPE(quadrilla::LookBack)
Q_DECLARE_METATYPE(quadrilla::Square)

class TestReasonWords : public QObject {
  Q_OBJECT

 private slots:
  void reasons_data() {
    QTest::addColumn<Observations>("seen");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QList<Square>>("squares");
    const Observations start = Read({kH1});
    QTest::newRow("one clue, one kind") << start
        << Reason{{kG2, HintAction::Mark}, {Shown(kH1, Kind::Pawn, 0)}, {}}
        << "Auf g2 liegt eine Figur: h1 wird von einem Bauern bedroht, und nur von g2 aus kann ein Bauer h1 bedrohen."
        << QList<Square>{kH1};
    // The diagonal from e4 to h1 runs over f3 and g2, so both must be free. The sentence names
    // them as f3 and g2, while the squares keep the order of the facts: h1, g2, f3.
    QTest::newRow("one clue, one kind, free squares between") << start
        << Reason{{kE4, HintAction::Mark}, {Shown(kH1, Kind::Queen, 0), Free(kG2), Free(kF3)}, {}}
        << "Auf e4 liegt eine Figur: h1 wird von einer Dame bedroht, und da f3 und g2 frei sind, kann eine Dame h1 "
           "nur von e4 aus bedrohen."
        << QList<Square>{kH1, kG2, kF3};
    // Nearest is counted in king's moves from c2: d1 and c1 are one away, e1 two, so e1 comes last
    // among the clues although its fact stands first. Both facts about e1 join in one clause, and
    // the free square and the find follow the clues. The squares list each square once, where the
    // facts first name it: e1, d1, c1, b2, a3.
    QTest::newRow("clue by clue, nearest first") << Read({kH1, kD1, kC1, kE1})
        << Reason{{kC2, HintAction::Step},
                  {Shown(kE1, Kind::Queen, 3), NotShown(kD1, Kind::Bishop, 1), NotShown(kD1, Kind::King, 1),
                   NotShown(kC1, Kind::Rook, 2), NotShown(kE1, Kind::Knight, 3), Free(kB2), Found(kA3, Kind::Rook)},
                  {}}
        << "Auf c2 liegt keine Figur: d1 wird von keinem Läufer und keinem König bedroht, c1 von keinem Turm, e1 "
           "von einer Dame, aber von keinem Springer, b2 ist frei, und auf a3 wurde ein Turm gefunden."
        << QList<Square>{kE1, kD1, kC1, kB2, kA3};
    // Both facts name h1 and differ only in the clue number, so the sentence tells them apart by
    // the find between the readings. The squares still hold h1 once.
    QTest::newRow("a clue read again") << Read({kH1, kH1})
        << Reason{{kG2, HintAction::Step}, {NotShown(kH1, Kind::Bishop, 0), NotShown(kH1, Kind::Pawn, 1)}, {}}
        << "Auf g2 liegt keine Figur: h1 (vor dem ersten Fund) wird von keinem Läufer bedroht, und h1 (nach dem "
           "Fund auf a8) von keinem Bauern."
        << QList<Square>{kH1};
    // There are seven facts here as in the clue-by-clue row, but they draw on five clues instead
    // of three, so the number of facts alone does not choose the long form. The kinds in brackets
    // no longer say whether they were shown: h1 has a king that was, g1 a pawn and a king that
    // were not.
    QTest::newRow("long: the squares and the kinds that matter at each") << Read({kH1, kG1, kF1, kE1, kD1})
        << Reason{{kG2, HintAction::Mark},
                  {Shown(kH1, Kind::King, 0), NotShown(kG1, Kind::Pawn, 1), NotShown(kG1, Kind::King, 1),
                   NotShown(kF1, Kind::Rook, 2), NotShown(kE1, Kind::Queen, 3), NotShown(kD1, Kind::Bishop, 4),
                   Free(kB2)},
                  {}}
        << "Auf g2 liegt eine Figur: das beweisen zusammen die Hinweise auf h1 (König), g1 (Bauer, König), f1 "
           "(Turm), e1 (Dame) und d1 (Läufer) und das freie Feld b2."
        << QList<Square>{kH1, kG1, kF1, kE1, kD1, kB2};
    {
      const Square a1{1, 8}, a2{1, 7};
      std::vector<Fact> facts;
      int clue = 0;
      // The squares stand in the same order as in the Read call below, so that clue++ hands out
      // the matching numbers 0 to 8. Nine clues are enough for the kinds to be left out, where
      // five still carried them.
      for (Square at : {kH1, kG1, kF1, kE1, kD1, kC1, kB1, a1, a2}) facts.push_back(NotShown(at, Kind::Rook, clue++));
      QTest::newRow("long, over many squares: the squares alone")
          << Read({kH1, kG1, kF1, kE1, kD1, kC1, kB1, a1, a2}) << Reason{{kG2, HintAction::Mark}, facts, {}}
          << "Auf g2 liegt eine Figur: das beweisen zusammen die Hinweise auf h1, g1, f1, e1, d1, c1, b1, a1 und a2."
          << QList<Square>{kH1, kG1, kF1, kE1, kD1, kC1, kB1, a1, a2};
    }
    QTest::newRow("the protected row") << start << Reason{{kG1, HintAction::Step}, {}, {}}
        << "Auf g1 liegt keine Figur: in der untersten Reihe liegt nie eine." << QList<Square>{};
    // Again no facts, but g2 is not in the bottom row, so the sentence has to come from the deal's
    // options in the record.
    QTest::newRow("beside the start of a deal that needs no guessing")
        << Read({kH1}, NoGuessOptions(1, false)) << Reason{{kG2, HintAction::Step}, {}, {}}
        << "Auf g2 liegt keine Figur: neben dem Startfeld liegt in diesem Spiel nie eine." << QList<Square>{};
  }
  void reasons() {
    QFETCH(Observations, seen);
    QFETCH(Reason, reason);
    QFETCH(QString, sentence);
    QFETCH(QList<Square>, squares);
    const Explanation explained = ExplainReason(reason, seen);
    QCOMPARE(explained.sentence, sentence);
    // Compared as a list, so the order and a square named twice count too.
    QCOMPARE(QList<Square>(explained.squares.begin(), explained.squares.end()), squares);
    QCOMPARE(explained.about, reason.move.square);
  }

  void lookBacks_data() {
    QTest::addColumn<LookBack>("lookBack");
    QTest::addColumn<QString>("sentence");
    // The same two shapes of reason as above; a look back changes only the words before the colon
    // and adds what was safe.
    const Reason pawn{{kG2, HintAction::Mark}, {Shown(kH1, Kind::Pawn, 0)}, {}};
    const Reason rules{{kE1, HintAction::Step}, {}, {}};
    // The flag after the square is true for a step and false for a mark. The last member is the
    // safe move: a step is told by its square alone, a mark gets "markieren" after it.
    QTest::newRow("a step onto a proven figure")
        << LookBack{kG2, true, pawn, HintMove{kF1, HintAction::Step}}
        << "Die Hinweise bewiesen eine Figur auf g2: h1 wird von einem Bauern bedroht, und nur von g2 aus kann ein "
           "Bauer h1 bedrohen. Sicher war: f1.";
    QTest::newRow("a wrong mark on a square proven free")
        << LookBack{kE1, false, rules, HintMove{kG2, HintAction::Mark}}
        << "Die Hinweise bewiesen, dass auf e1 keine Figur liegt: in der untersten Reihe liegt nie eine. "
           "Sicher war: g2 markieren.";
    // The missing proof gives the first sentence and the missing move the second. They are
    // independent: a guess can also be told together with a move that was safe.
    QTest::newRow("a guess, nothing safe") << LookBack{kE5, true, std::nullopt, std::nullopt}
        << "Das war geraten: über e5 bewiesen die Hinweise nichts. Kein Zug war sicher.";
  }
  void lookBacks() {
    QFETCH(LookBack, lookBack);
    QFETCH(QString, sentence);
    const Explanation explained = ExplainLookBack(lookBack, Read({kH1}));
    QCOMPARE(explained.sentence, sentence);
    QCOMPARE(explained.about, lookBack.square);
    // No squares are expected without a proof, as for e5, or when the rules alone prove it, as for
    // e1; the pawn on g2 rests on h1. The test for a proof comes first because the facts may only
    // be read when there is one.
    QCOMPARE(explained.squares.empty(), !lookBack.proof || lookBack.proof->facts.empty());
  }

  // In English the pieces make English sentences: the negation at the
  // verb ("not threatened by a bishop or a king"), a plural verb for
  // several squares, the parts of a long reason set apart by a comma.
  void english() {
    // This has to come before the list below, since the sentences are made while the list is being
    // built.
    QVERIFY(InstallTranslation(*qApp, Language::English));
    const Observations start = Read({kH1});
    const QList<QPair<QString, QString>> said = {
        {ExplainReason({{kG2, HintAction::Mark}, {Shown(kH1, Kind::Pawn, 0)}, {}}, start).sentence,
         "There is a piece on g2: h1 is threatened by a pawn, and only from g2 can a pawn threaten h1."},
        {ExplainReason({{kE4, HintAction::Mark}, {Shown(kH1, Kind::Queen, 0), Free(kG2), Free(kF3)}, {}}, start)
             .sentence,
         "There is a piece on e4: h1 is threatened by a queen, and as f3 and g2 are empty, a queen can threaten h1 "
         "only from e4."},
        {ExplainReason({{kC2, HintAction::Step},
                        {Shown(kE1, Kind::Queen, 3), NotShown(kD1, Kind::Bishop, 1), NotShown(kD1, Kind::King, 1),
                         NotShown(kC1, Kind::Rook, 2), NotShown(kE1, Kind::Knight, 3), Free(kB2),
                         Found(kA3, Kind::Rook)},
                        {}},
                       Read({kH1, kD1, kC1, kE1}))
             .sentence,
         "There is no piece on c2: d1 is not threatened by a bishop or a king, c1 not by a rook, e1 is threatened "
         "by a queen but not by a knight, b2 is empty, and a rook was found on a3."},
        {ExplainReason({{kG2, HintAction::Step}, {NotShown(kH1, Kind::Bishop, 0), NotShown(kH1, Kind::Pawn, 1)}, {}},
                       Read({kH1, kH1}))
             .sentence,
         "There is no piece on g2: h1 (before any piece was found) is not threatened by a bishop, and h1 (after the "
         "piece on a8 was found) not by a pawn."},
        {ExplainReason({{kG2, HintAction::Mark},
                        {Shown(kH1, Kind::King, 0), NotShown(kG1, Kind::Pawn, 1), NotShown(kF1, Kind::Rook, 2),
                         NotShown(kE1, Kind::Queen, 3), NotShown(kD1, Kind::Bishop, 4), Free(kB2),
                         Found(kA3, Kind::Rook)},
                        {}},
                       Read({kH1, kG1, kF1, kE1, kD1}))
             .sentence,
         "There is a piece on g2: together, the clues on h1 (king), g1 (pawn), f1 (rook), e1 (queen) and d1 "
         "(bishop), the empty square b2, and the piece found on a3 prove it."},
        {ExplainReason({{kG2, HintAction::Step}, {}, {}}, Read({kH1}, NoGuessOptions(1, false))).sentence,
         "There is no piece on g2: in this game the squares next to the starting square never hold one."},
        {ExplainLookBack({kG2, true, Reason{{kG2, HintAction::Mark}, {Shown(kH1, Kind::Pawn, 0)}, {}},
                          HintMove{kF1, HintAction::Step}},
                         start)
             .sentence,
         "The clues proved that there is a piece on g2: h1 is threatened by a pawn, and only from g2 can a pawn "
         "threaten h1. Moving to f1 would have been safe."},
        {ExplainLookBack({kE1, false, Reason{{kE1, HintAction::Step}, {}, {}}, HintMove{kG2, HintAction::Mark}},
                         start)
             .sentence,
         "The clues proved that there is no piece on e1: the bottom row never holds one. Marking g2 would have "
         "been safe."},
        {ExplainLookBack({kE5, true, std::nullopt, std::nullopt}, start).sentence,
         "That was a guess: the clues proved nothing about e5. No move was safe."},
    };
    for (const auto& [sentence, english] : said) QCOMPARE(sentence, english);
    // The translation belongs to the application, not to one call, and the other cases expect
    // German.
    QVERIFY(InstallTranslation(*qApp, Language::German));
  }
};

// The macro creates the application object before any case runs, which qApp in the English case
// needs.
QTEST_MAIN(TestReasonWords)
#include "test_reasonwords.moc"
