// The window's screen-reader support following a real game: names of the
// controls and counters, the focus after moves, the announcements.
#include <QAccessible>
#include <QtTest>

#include "board_game.h"
#include "shell/accessibility/screenreader.h"

using namespace quadrilla;
using namespace quadrilla::a11y;
using quadrilla::testing::BoardGame;

namespace {

// Stand-ins for the window's controls.
struct Window {
  // Each control is a child of client, so Qt deletes them with it and Controls only holds plain
  // pointers.
  Window() {
    auto make = [this] { return new QWidget(&client); };
    controls.field = make();
    // 360 pixels over eight columns give 45 by 45 pixels for each board square.
    controls.field->setGeometry(0, 0, 360, 360);
    controls.threatColumn = make();
    // The reference to the pointer matters: with a plain copy the array entries would never be
    // set.
    for (QWidget*& counter : controls.counters) counter = make();
    controls.upButton = make();
    controls.downButton = make();
    controls.rightButton = make();
    controls.leftButton = make();
    controls.continueButton = make();
    controls.titleLogo = make();
    controls.pausePicture = make();
    controls.client = &client;
  }
  QWidget client;
  ScreenReader::Controls controls;
};

// One game with its window and reader. The sink is set only once the reader exists, so events
// raised during its construction are not recorded.
struct Played {
  Played() : reader(window.controls, game.state()) {
    // Names are read while the event is delivered, so the lists keep what a cell was called at
    // that moment, even if it is renamed later.
    reader.board()->SetEventSink([this](QAccessibleEvent* event) {
      if (event->type() == QAccessible::Focus) focused << event->accessibleInterface()->text(QAccessible::Name);
      if (event->type() == QAccessible::NameChanged) renamed << event->accessibleInterface()->text(QAccessible::Name);
    });
    // The window holds the keyboard focus, as it does for the board's keys.
    window.client.setFocusPolicy(Qt::StrongFocus);
    window.client.show();
    window.client.activateWindow();
    window.client.setFocus();
    if (!QTest::qWaitForWindowActive(&window.client)) qWarning("the window did not become active");
  }
  template <typename Command>
  void Run(Command command) {
    // The command must come first: Follow is handed the state that the command has left behind.
    command();
    reader.Follow(game.state());
  }
  QString NameOf(QWidget* widget) const { return widget->accessibleName(); }
  QString Cell(Square s) const { return reader.board()->NameOf(s); }

  // Declaration order is construction order: reader takes window.controls and game.state(), so
  // both must stand above it.
  BoardGame game;
  Window window;
  ScreenReader reader;
  QStringList focused, renamed;
};

}  // namespace

class TestScreenReader : public QObject {
  Q_OBJECT

 private slots:
  void everyControlIsNamed();
  void countersAndThreatsCarryTheirValues();
  void focusGoesWithTheQueenAndTheCursor();
  void eventsAreAnnounced();
  void aNewRoundSpeaksTheQueensCell();
};

void TestScreenReader::everyControlIsNamed() {
  Played p;
  const ScreenReader::Controls& c = p.window.controls;
  QCOMPARE(p.NameOf(c.upButton), "Nach oben");
  QCOMPARE(p.NameOf(c.downButton), "Nach unten");
  QCOMPARE(p.NameOf(c.rightButton), "Nach rechts");
  QCOMPARE(p.NameOf(c.leftButton), "Nach links");
  QCOMPARE(p.NameOf(c.continueButton), "Weiter (W)");
  QCOMPARE(p.NameOf(c.titleLogo), "Quadrilla");
  QCOMPARE(p.NameOf(c.pausePicture), "Pause");
  // The field is asked through its accessible interface, which also exposes the 8 x 8 = 64 cells
  // as children.
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(c.field);
  QCOMPARE(field->text(QAccessible::Name), "Spielfeld");
  QCOMPARE(field->childCount(), 64);
}

void TestScreenReader::countersAndThreatsCarryTheirValues() {
  Played p;
  const ScreenReader::Controls& c = p.window.controls;
  QCOMPARE(p.NameOf(c.counters[int(Counter::Time)]), "Zeit: 300");
  QCOMPARE(p.NameOf(c.counters[int(Counter::Lives)]), "Leben: 6");
  QCOMPARE(p.NameOf(c.threatColumn), "Bedroht: Läufer");
  // Squares are column, then row counted from the top: {1, 1} is a8 and {1, 5} is a4, since the
  // rank is 9 minus the row.
  p.Run([&] { p.game.Mark({1, 1}); });
  p.Run([&] { p.game.Mark({1, 5}); });
  p.Run([&] { p.game.Move(Direction::Left); });
  QCOMPARE(p.NameOf(c.counters[int(Counter::Found)]), "Gefunden: 1");
  QCOMPARE(p.NameOf(c.counters[int(Counter::Errors)]), "Fehler: 1");
  // The expected score comes from the game state, so this checks that the label follows it, not
  // how points are awarded.
  QCOMPARE(p.NameOf(c.counters[int(Counter::Score)]), QStringLiteral("Punkte: %1").arg(p.game.state().score));
  QCOMPARE(p.NameOf(c.threatColumn), "Bedroht: Läufer, Dame");
  QCOMPARE(p.Cell({1, 1}), "a8: Bauer gefunden");
}

void TestScreenReader::focusGoesWithTheQueenAndTheCursor() {
  Played p;
  p.Run([&] { p.game.Move(Direction::Left); });
  // The queen's new cell is told once, as the focus arrives.
  QCOMPARE(p.focused, QStringList{"g1: weiße Dame, bedroht von Läufer und Dame"});
  QCOMPARE(p.renamed, QStringList{"h1: frei"});

  // The mark cursor walks, and a mark renames the cell under it.
  p.focused.clear();
  p.renamed.clear();
  p.reader.FocusOn({7, 7});
  QCOMPARE(p.focused, QStringList{"g2: verdeckt"});
  p.Run([&] { p.game.Mark({7, 7}); });
  // The focus stays: the cell is renamed, and the announcement says the
  // mark with its result, once.
  QCOMPARE(p.focused, QStringList{"g2: verdeckt"});
  QCOMPARE(p.renamed, QStringList{"g2: frei"});
  QCOMPARE(p.reader.announcer()->LastSentence(), "g2: frei. Fehler 1, 75 Punkte abgezogen.");

  // An arrow that meets the edge: the window sends the focus back itself.
  p.focused.clear();
  p.Run([&] { p.game.Move(Direction::Down); });
  QVERIFY(p.focused.isEmpty());
}

void TestScreenReader::eventsAreAnnounced() {
  Played p;
  Announcer* announcer = p.reader.announcer();
  QVERIFY(announcer);
  QCOMPARE(announcer->LastSentence(), QString());
  p.Run([&] { p.game.rig.game.Pause(); });
  QCOMPARE(announcer->LastSentence(), "Pause. Weiter mit Strg+W.");
  // While paused, a cell gives "Pause" in place of its content; after Resume it reads as covered
  // again.
  QCOMPARE(p.Cell({1, 1}), "a8: Pause");
  p.Run([&] { p.game.rig.game.Resume(); });
  QCOMPARE(announcer->LastSentence(), "Weiter.");
  QCOMPARE(p.Cell({1, 1}), "a8: verdeckt");
  // From h1, seven squares up would be h8, but the king hidden on h7 ends the run one square
  // earlier; {8, 2} is that square.
  p.Run([&] { p.game.Move(Direction::Up, 7); });
  QCOMPARE(announcer->LastSentence(), "Explosion auf h7, dort lag ein König. Weiter mit W.");
  QCOMPARE(p.Cell({8, 2}), "h7: Explosion");
}

// The queen stands on her start square when a new game begins there: her
// cell is spoken all the same, as the round's first words, whether the new
// deal changes her clue or not; a pause is no new round.
void TestScreenReader::aNewRoundSpeaksTheQueensCell() {
  Played p;
  Game& game = p.game.rig.game;
  const auto newGame = [&](std::vector<Square> deal) {
    p.game.random.refill = [deal] { return quadrilla::testing::DealDraws(deal); };
    game.NewGame(p.game.rig.now);
    if (game.question()) game.Answer(true, p.game.rig.now);
  };
  // One pawn moved from h8 to h6: the queen's clue stays the bishop's.
  std::vector<Square> sameClue = quadrilla::testing::TopRowsDeal();
  sameClue[7] = {8, 3};
  p.Run([&] { newGame(sameClue); });
  QCOMPARE(p.focused, QStringList{"h1: weiße Dame, bedroht von Läufer"});
  p.focused.clear();
  // The pawns on the top row, the other figures on the third.
  std::vector<Square> noThreat;
  for (int row : {1, 3})
    for (int col = 1; col <= 8; ++col) noThreat.push_back({col, row});
  p.Run([&] { newGame(noThreat); });
  QCOMPARE(p.focused, QStringList{"h1: weiße Dame, nicht bedroht"});
  p.focused.clear();
  p.Run([&] { game.Pause(); });
  p.Run([&] { game.Resume(); });
  QVERIFY(p.focused.isEmpty());
}

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"
