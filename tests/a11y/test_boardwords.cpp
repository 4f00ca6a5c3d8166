// The game in words: square names, cell names through a played round, the
// clue, the threat column, the counters and the announcements.
#include <QtTest>

#include <algorithm>

#include "board_game.h"

using namespace quadrilla;
using namespace quadrilla::a11y;
using quadrilla::testing::BoardGame;

// Checks the German phrases against two kinds of input: states filled in by hand, where a single
// field decides the wording, and real games on a known deal, where the rules produce the state.
// CellName needs the board's memory besides the state, so the played tests change the game through
// BoardGame, which lets the memory follow each command. Announcement compares two states instead,
// so those tests copy the state before the command and pass the copy with the state after it. Each
// test builds its own game or state and shares nothing with the others, so their order does not
// matter.
Q_DECLARE_METATYPE(quadrilla::Phase)

namespace {

// A running round whose queen stands on `queen` threatened by `kinds`.
GameState RunningWithThreats(Square queen, std::initializer_list<Kind> kinds) {
  // Only the threat boards at the queen's own square are set; the same kinds asked about at
  // another square would give no threat.
  GameState s;
  s.phase = Phase::Running;
  s.queen = queen;
  for (Kind kind : kinds) s.threats.Of(kind)(queen) = true;
  return s;
}

// QList<int> can be a test data column without a metatype declaration for Kind; the test casts
// each number back.
QList<int> KindsAsInts(std::initializer_list<Kind> kinds) {
  QList<int> list;
  for (Kind kind : kinds) list << int(kind);
  return list;
}

}  // namespace

class TestBoardWords : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a test with its rows by the _data suffix and runs it once per row, so both slots
  // must be renamed together.
  void squaresAreNamedFromThePlayersSide_data();
  void squaresAreNamedFromThePlayersSide();
  void cellsFollowARound();
  void foundFiguresAndTheExplosionStayNamedUntilTheNextRound();
  void clueAndThreatColumnListKindsInTheGamesOrder_data();
  void clueAndThreatColumnListKindsInTheGamesOrder();
  void noBoardBeforeTheFirstGameNorWhilePaused();
  void countersCarryTheirValues_data();
  void countersCarryTheirValues();
  void announcements_data();
  void announcements();
  void explosionSaysWhy();
  void marksAreSaidWithTheirResult();
};

// Columns count from the left and become letters, while rows count from the top, so the digit is 9
// - row: column 3, row 4 gives c and 9 - 4 = 5. The inside square also shows a swap of the two,
// which would read d6.
void TestBoardWords::squaresAreNamedFromThePlayersSide_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("name");
  QTest::newRow("top left") << 1 << 1 << "a8";
  QTest::newRow("top right") << 8 << 1 << "h8";
  QTest::newRow("bottom left") << 1 << 8 << "a1";
  QTest::newRow("queen's start") << 8 << 8 << "h1";
  QTest::newRow("inside") << 3 << 4 << "c5";
}

void TestBoardWords::squaresAreNamedFromThePlayersSide() {
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(QString, name);
  QCOMPARE(SquareName({col, row}), name);
}

// Covered, opened, the queen with her clue moving on, a right and a wrong mark.
void TestBoardWords::cellsFollowARound() {
  BoardGame g;
  QCOMPARE(g.Cell({8, 8}), "h1: weiße Dame, bedroht von Läufer");
  QCOMPARE(g.Cell({1, 1}), "a8: verdeckt");
  QCOMPARE(g.Cell({7, 8}), "g1: verdeckt");

  // From g1 the other bishop, on a7, has the diagonal and the queen on g7 has the file; one step
  // further, on f1, only the rook on f7 is left.
  g.Move(Direction::Left);
  QCOMPARE(g.Cell({7, 8}), "g1: weiße Dame, bedroht von Läufer und Dame");
  QCOMPARE(g.Cell({8, 8}), "h1: frei");
  g.Move(Direction::Left);
  QCOMPARE(g.Cell({6, 8}), "f1: weiße Dame, bedroht von Turm");

  g.Mark({3, 1});  // a pawn
  QCOMPARE(g.Cell({3, 1}), "c8: Bauer gefunden");
  g.Mark({4, 5});  // nothing there
  QCOMPARE(g.Cell({4, 5}), "d4: frei");
  QCOMPARE(g.state().errors, 1);
  g.Mark({6, 2});  // the rook above the queen: her clue changes with it
  QCOMPARE(g.Cell({6, 2}), "f7: Turm gefunden");
  QCOMPARE(g.Cell({6, 8}), "f1: weiße Dame, nicht bedroht");
}

void TestBoardWords::foundFiguresAndTheExplosionStayNamedUntilTheNextRound() {
  BoardGame g;
  g.Mark({2, 2});
  QCOMPARE(g.Cell({2, 2}), "b7: Läufer gefunden");
  // One step left and six up lead from h1 to g7, row 8 - 6 = 2. The squares passed are opened on
  // the way, which is why g4 reads as free below.
  g.Move(Direction::Left);
  g.Move(Direction::Up, 6);  // onto the queen on g7
  QCOMPARE(g.state().phase, Phase::Exploded);
  QCOMPARE(g.Cell({7, 2}), "g7: Explosion");
  // A figure uncovered by the reveal has its bare name; "gefunden" stays reserved for those the
  // player marked, such as b7.
  QCOMPARE(g.Cell({1, 2}), "a7: Läufer");  // shown by the reveal
  QCOMPARE(g.Cell({8, 1}), "h8: Bauer");
  QCOMPARE(g.Cell({2, 2}), "b7: Läufer gefunden");
  QCOMPARE(g.Cell({7, 5}), "g4: frei");

  // The refill deals the same figures again, so the bishop's clue returns while the found mark on
  // b7 and the explosion must be gone.
  g.Run([&] { g.rig.game.Continue(g.rig.now); });
  QCOMPARE(g.state().phase, Phase::Running);
  QCOMPARE(g.Cell({2, 2}), "b7: verdeckt");
  QCOMPARE(g.Cell({7, 2}), "g7: verdeckt");
  QCOMPARE(g.Cell({8, 8}), "h1: weiße Dame, bedroht von Läufer");

  // The last life: the game ends with the explosion still on the field.
  for (int life = g.state().lives; life > 1; --life) {
    // Six steps reach the king on h7 and end the round; the seventh changes nothing. The loop
    // counts down its own copy of the lives, so the game's falling count does not shorten it.
    g.Move(Direction::Up, 7);
    g.Run([&] { g.rig.game.Continue(g.rig.now); });
  }
  g.Move(Direction::Up, 7);  // onto the king on h7
  // Continue raises the question about a new game and Answer settles it; inside one Run the memory
  // sees both as a single change.
  g.Run([&] {
    g.rig.game.Continue(g.rig.now);
    g.rig.game.Answer(false, g.rig.now);  // no new game
  });
  QCOMPARE(g.state().phase, Phase::GameOver);
  QCOMPARE(g.Cell({8, 2}), "h7: Explosion");
}

void TestBoardWords::clueAndThreatColumnListKindsInTheGamesOrder_data() {
  QTest::addColumn<QList<int>>("kinds");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("column");
  QTest::newRow("none") << KindsAsInts({}) << "h1: weiße Dame, nicht bedroht" << "Bedroht: nichts";
  QTest::newRow("one") << KindsAsInts({Kind::Knight}) << "h1: weiße Dame, bedroht von Springer"
                       << "Bedroht: Springer";
  // The kinds are given out of order on purpose: rook before pawn must still come out as pawn,
  // then rook. The cell joins the last two with "und", the column uses commas alone.
  QTest::newRow("two") << KindsAsInts({Kind::Rook, Kind::Pawn}) << "h1: weiße Dame, bedroht von Bauer und Turm"
                       << "Bedroht: Bauer, Turm";
  QTest::newRow("three") << KindsAsInts({Kind::King, Kind::Bishop, Kind::Queen})
                         << "h1: weiße Dame, bedroht von Läufer, Dame und König" << "Bedroht: Läufer, Dame, König";
  QTest::newRow("all") << KindsAsInts({Kind::King, Kind::Queen, Kind::Rook, Kind::Knight, Kind::Bishop, Kind::Pawn})
                       << "h1: weiße Dame, bedroht von Bauer, Läufer, Springer, Turm, Dame und König"
                       << "Bedroht: Bauer, Läufer, Springer, Turm, Dame, König";
}

void TestBoardWords::clueAndThreatColumnListKindsInTheGamesOrder() {
  QFETCH(QList<int>, kinds);
  QFETCH(QString, cell);
  QFETCH(QString, column);
  GameState s = RunningWithThreats(kStartSquare, {});
  for (int kind : kinds) s.threats.Of(Kind(kind))(kStartSquare) = true;
  // An empty memory is enough here, because the queen's cell takes its clue from the state.
  QCOMPARE(CellName(s, BoardMemory{}, kStartSquare), cell);
  QCOMPARE(ThreatColumnName(s), column);
}

void TestBoardWords::noBoardBeforeTheFirstGameNorWhilePaused() {
  // The queen and a threat are left in the state so that the phase alone has to silence them.
  GameState s = RunningWithThreats({8, 8}, {Kind::Pawn});
  s.phase = Phase::NoGame;
  QCOMPARE(CellName(s, BoardMemory{}, {8, 8}), "h1: frei");
  QCOMPARE(CellName(s, BoardMemory{}, {1, 1}), "a8: frei");
  QCOMPARE(ThreatColumnName(s), "Bedroht: nichts");
  s.phase = Phase::Paused;
  // With a8 covered and the queen on h1, the pause must hide both kinds of content behind the same
  // word.
  s.closedLids(1, 1) = true;
  QCOMPARE(CellName(s, BoardMemory{}, {8, 8}), "h1: Pause");
  QCOMPARE(CellName(s, BoardMemory{}, {1, 1}), "a8: Pause");
}

void TestBoardWords::countersCarryTheirValues_data() {
  QTest::addColumn<int>("counter");
  QTest::addColumn<QString>("name");
  QTest::newRow("time") << int(Counter::Time) << "Zeit: 287";
  QTest::newRow("found") << int(Counter::Found) << "Gefunden: 3";
  QTest::newRow("errors") << int(Counter::Errors) << "Fehler: 1";
  // A negative score keeps its minus sign. The five values all differ, so a counter reading the
  // wrong field shows up.
  QTest::newRow("score") << int(Counter::Score) << "Punkte: -75";
  QTest::newRow("lives") << int(Counter::Lives) << "Leben: 5";
}

void TestBoardWords::countersCarryTheirValues() {
  QFETCH(int, counter);
  QFETCH(QString, name);
  GameState s;
  s.secondsLeft = 287;
  s.found = 3;
  s.errors = 1;
  s.score = -75;
  s.lives = 5;
  QCOMPARE(CounterName(s, Counter(counter)), name);
}

void TestBoardWords::announcements_data() {
  QTest::addColumn<Phase>("beforePhase");
  QTest::addColumn<int>("beforeSeconds");
  QTest::addColumn<Phase>("afterPhase");
  QTest::addColumn<int>("afterSeconds");
  QTest::addColumn<QString>("sentence");  // empty: nothing to say
  QTest::newRow("a second passes") << Phase::Running << 120 << Phase::Running << 119 << "";
  // The warning belongs to the step across the limit: 51 to 50 speaks, 50 to 49 is silent, and so
  // is the jump up from 20 to 300 in a new round.
  QTest::newRow("clock turns yellow") << Phase::Running << 51 << Phase::Running << 50 << "Noch 50 Sekunden.";
  QTest::newRow("yellow goes on") << Phase::Running << 50 << Phase::Running << 49 << "";
  QTest::newRow("clock turns red") << Phase::Running << 21 << Phase::Running << 20 << "Noch 20 Sekunden.";
  QTest::newRow("new round is lime") << Phase::RoundWon << 20 << Phase::Running << 300 << "";
  QTest::newRow("round won") << Phase::Running << 80 << Phase::RoundWon << 80 << "Runde gewonnen! Weiter mit W.";
  QTest::newRow("pause") << Phase::Running << 80 << Phase::Paused << 80 << "Pause. Weiter mit Strg+W.";
  // Resuming and starting a first game both end in Running; the phase before decides whether
  // "Weiter." is said.
  QTest::newRow("resume") << Phase::Paused << 80 << Phase::Running << 80 << "Weiter.";
  QTest::newRow("game over") << Phase::Exploded << 80 << Phase::GameOver << 80 << "";
  QTest::newRow("first game") << Phase::NoGame << 0 << Phase::Running << 300 << "";
}

void TestBoardWords::announcements() {
  QFETCH(Phase, beforePhase);
  QFETCH(int, beforeSeconds);
  QFETCH(Phase, afterPhase);
  QFETCH(int, afterSeconds);
  QFETCH(QString, sentence);
  GameState before, after;
  before.phase = beforePhase;
  before.secondsLeft = beforeSeconds;
  after.phase = afterPhase;
  after.secondsLeft = afterSeconds;
  // No announcement becomes an empty string here, which matches the empty sentence of the silent
  // rows.
  QCOMPARE(Announcement(before, after).value_or(QString()), sentence);
}

// Each of the three ways to lose a round is told apart.
void TestBoardWords::explosionSaysWhy() {
  {
    BoardGame g;
    g.Move(Direction::Up, 5);  // h6, below the king
    const GameState before = g.state();
    g.Move(Direction::Up);
    QCOMPARE(Announcement(before, g.state()).value_or(QString()), "Explosion auf h7, dort lag ein König. Weiter mit W.");
  }
  {
    BoardGame g;
    // Four wrong marks on a4 to d4 stay one short of the limit, so the copy taken next still holds
    // a running round.
    for (int col = 1; col <= 4; ++col) g.Mark({col, 5});
    const GameState before = g.state();
    g.Mark({5, 5});
    // The fifth wrong mark is said first, then what it led to.
    QCOMPARE(Announcement(before, g.state()).value_or(QString()),
             "e4: frei. Fehler 5, 75 Punkte abgezogen. Explosion auf h1, fünf Fehler. Weiter mit W.");
  }
  {
    BoardGame g;
    GameState before = g.state();
    while (g.state().phase == Phase::Running) {
      // The copy is renewed before each tick, so the comparison spans just the tick that ended the
      // round, not the warnings at 50 and 20 seconds.
      before = g.state();
      g.rig.now += 1000;
      g.Run([&] { g.rig.game.Tick(g.rig.now); });
    }
    QCOMPARE(Announcement(before, g.state()).value_or(QString()),
             "Explosion auf h1, die Zeit ist abgelaufen. Weiter mit W.");
  }
}

// A wrong mark costs 75 points; a right one with the full clock of 300
// seconds and one set gains 3 points a second; the last find wins the round
// and its bonus of 1000.
void TestBoardWords::marksAreSaidWithTheirResult() {
  // No tick runs in this test, so the clock stays at 300 and each find is worth 300 * 3 = 900
  // points.
  BoardGame g;
  const auto markSays = [&g](Square square) {
    // state() returns a reference to the live game; without a copy both arguments would be the
    // same state after the mark.
    const GameState before = g.state();
    g.Mark(square);
    return Announcement(before, g.state()).value_or(QString());
  };
  QCOMPARE(markSays({4, 5}), "d4: frei. Fehler 1, 75 Punkte abgezogen.");
  QCOMPARE(markSays({4, 5}), "");  // opened already: nothing is judged
  QCOMPARE(markSays({4, 2}), "d7: Springer gefunden. 900 Punkte gutgeschrieben.");
  QCOMPARE(markSays({5, 6}), "e3: frei. Fehler 2, 75 Punkte abgezogen.");
  // Moving does not mark: the queen's step onto a free square is no news.
  const GameState before = g.state();
  g.Move(Direction::Left);
  QCOMPARE(Announcement(before, g.state()).value_or(QString()), "");

  std::vector<Square> figures = quadrilla::testing::TopRowsDeal();
  // The knight on d7 is found already, and marking it again would not be judged. Of the 16 figures
  // 15 remain; the king on h7, last in the deal, is held back so that its mark wins the round with
  // 900 + 1000 = 1900.
  figures.erase(std::find(figures.begin(), figures.end(), Square{4, 2}));
  const Square last = figures.back();
  figures.pop_back();
  for (Square square : figures) g.Mark(square);
  QCOMPARE(markSays(last), "h7: König gefunden. 1900 Punkte gutgeschrieben. Runde gewonnen! Weiter mit W.");
}

// The words need no widgets, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestBoardWords)
#include "test_boardwords.moc"
