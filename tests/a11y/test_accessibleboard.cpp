// The board as a screen reader's panel of cells and the announcer, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them, with the events
// caught by an update handler.
#include <QAccessible>
#include <QtTest>

#include <map>

#include "shell/accessibility/accessibleboard.h"
#include "shell/accessibility/announcer.h"
#include "shell/accessibility/boardwords.h"

using namespace quadrilla;
using namespace quadrilla::a11y;

namespace {

struct CaughtEvent {
  QAccessible::Event type;
  QString name;  // of the object the event is about
  QAccessible::Role role;
};

std::vector<CaughtEvent>& Caught() {
  static std::vector<CaughtEvent> events;
  return events;
}

void Catch(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  Caught().push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString(),
                      iface ? iface->role() : QAccessible::NoRole});
}

std::vector<CaughtEvent> CaughtOf(QAccessible::Event type) {
  std::vector<CaughtEvent> of;
  for (const CaughtEvent& e : Caught())
    if (e.type == type) of.push_back(e);
  return of;
}

// A window with a field whose cells are named from a map the test writes.
struct FieldRig {
  FieldRig() {
    field = new QWidget(&window);
    field->setGeometry(0, 0, 360, 360);
    board = BoardAccessibility::Install(
        field, [this](Square s) { return SquareName(s) + QStringLiteral(": ") + QString::fromStdString(words[IndexOf(s)]); },
        [this] { return focused; });
    board->SetEventSink(Catch);
    window.resize(400, 400);
  }
  static int IndexOf(Square s) { return BoardAccessibility::IndexOf(s); }
  QAccessibleInterface* panel() const { return QAccessible::queryAccessibleInterface(field); }

  QWidget window;
  QWidget* field = nullptr;
  BoardAccessibility* board = nullptr;
  std::map<int, std::string> words = [] {
    std::map<int, std::string> w;
    for (int i = 0; i < 64; ++i) w[i] = "verdeckt";
    return w;
  }();
  bool focused = true;
};

}  // namespace

class TestAccessibleBoard : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The offscreen platform has no accessibility bridge, so Qt delivers no
    // events of its own here: the board's events are caught at its sink.
    // Their way through the bridge is tested with the real program and a
    // real AT-SPI client (run_atspi.sh).
  }
  void init() { Caught().clear(); }

  void boardIsAPanelOfSixtyFourNamedCellsTopRowFirst();
  void onlyChangedNamesAreAnnounced();
  void focusFollowsTheSquareOnlyWhileTheBoardHasTheFocus();
  void otherWidgetsKeepTheirOwnInterfaces();
  void announcerShowsEachSentenceAsANotificationAndNoEmptyOne();
};

// No table: a screen reader that finds one reads the whole row whenever the
// focus moves into another row (Orca does, by default).
void TestAccessibleBoard::boardIsAPanelOfSixtyFourNamedCellsTopRowFirst() {
  FieldRig b;
  b.window.show();
  QAccessibleInterface* panel = b.panel();
  QVERIFY(panel);
  QCOMPARE(panel->role(), QAccessible::Grouping);
  QVERIFY(!panel->tableInterface());
  QCOMPARE(panel->text(QAccessible::Name), "Spielfeld");
  QCOMPARE(panel->childCount(), 64);
  QCOMPARE(panel->child(0)->text(QAccessible::Name), "a8: verdeckt");
  QCOMPARE(panel->child(7)->text(QAccessible::Name), "h8: verdeckt");
  QCOMPARE(panel->child(56)->text(QAccessible::Name), "a1: verdeckt");
  QCOMPARE(panel->child(63)->text(QAccessible::Name), "h1: verdeckt");
  QVERIFY(!panel->child(64));

  QSet<QString> squares;
  for (int i = 0; i < 64; ++i) {
    QAccessibleInterface* cell = panel->child(i);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QVERIFY(!cell->tableCellInterface());
    QCOMPARE(cell->parent(), panel);
    QCOMPARE(panel->indexOfChild(cell), i);
    QCOMPARE(panel->child(i), cell);  // the same object when asked again
    squares << cell->text(QAccessible::Name).section(QLatin1Char(':'), 0, 0);
  }
  QCOMPARE(squares.size(), 64);
  // A cell lies where its square is drawn: h1 at the bottom right.
  const QRect h1 = panel->child(63)->rect();
  QCOMPARE(h1.size(), QSize(45, 45));
  QCOMPARE(h1.topLeft(), b.field->mapToGlobal(QPoint(315, 315)));
  QCOMPARE(panel->childAt(h1.center().x(), h1.center().y()), panel->child(63));
}

void TestAccessibleBoard::onlyChangedNamesAreAnnounced() {
  FieldRig b;
  b.window.show();
  QAccessibleInterface* panel = b.panel();
  b.board->Focus({1, 1});
  b.board->Refresh();
  QVERIFY(CaughtOf(QAccessible::NameChanged).empty());

  b.words[FieldRig::IndexOf({8, 8})] = "frei";
  b.words[FieldRig::IndexOf({7, 8})] = "weiße Dame, nicht bedroht";
  b.board->Refresh();
  const auto changed = CaughtOf(QAccessible::NameChanged);
  QCOMPARE(changed.size(), std::size_t(2));
  QCOMPARE(changed[0].name, "g1: weiße Dame, nicht bedroht");
  QCOMPARE(changed[1].name, "h1: frei");
  QCOMPARE(changed[0].role, QAccessible::Cell);
  QCOMPARE(panel->child(63)->text(QAccessible::Name), "h1: frei");
  QCOMPARE(CaughtOf(QAccessible::Focus).size(), std::size_t(1));  // the Focus above alone

  // The focus moves to a renamed cell: it is spoken once, as the focus
  // arrives, under its new name.
  Caught().clear();
  b.words[FieldRig::IndexOf({6, 8})] = "weiße Dame, nicht bedroht";
  b.board->Refresh(Square{6, 8});
  QVERIFY(CaughtOf(QAccessible::NameChanged).empty());
  auto focus = CaughtOf(QAccessible::Focus);
  QCOMPARE(focus.size(), std::size_t(1));
  QCOMPARE(focus[0].name, "f1: weiße Dame, nicht bedroht");

  // The focused cell changes its name (a mark): the name changes, and the
  // focus stays where it is; the mark's announcement speaks of it.
  b.board->Focus({3, 4});
  QAccessibleInterface* before = panel->child(8 * 3 + 2);
  Caught().clear();
  b.words[FieldRig::IndexOf({3, 4})] = "Turm gefunden";
  b.board->Refresh();
  QVERIFY(CaughtOf(QAccessible::Focus).empty());
  const auto renamed = CaughtOf(QAccessible::NameChanged);
  QCOMPARE(renamed.size(), std::size_t(1));
  QCOMPARE(renamed[0].name, "c5: Turm gefunden");
  QCOMPARE(panel->child(8 * 3 + 2), before);
  QVERIFY(before->state().focused);
}

void TestAccessibleBoard::focusFollowsTheSquareOnlyWhileTheBoardHasTheFocus() {
  FieldRig b;
  b.window.show();
  QAccessibleInterface* panel = b.panel();
  auto cell = [panel](int row, int col) { return panel->child(row * 8 + col); };

  b.board->Focus({7, 8});
  auto focus = CaughtOf(QAccessible::Focus);
  QCOMPARE(focus.size(), std::size_t(1));
  QCOMPARE(focus[0].name, "g1: verdeckt");
  QVERIFY(cell(7, 6)->state().focused);
  QVERIFY(!cell(7, 7)->state().focused);
  QCOMPARE(panel->focusChild(), cell(7, 6));

  // Elsewhere (a menu, a dialog): the square is kept, nothing is said.
  b.focused = false;
  Caught().clear();
  b.board->Focus({1, 1});
  QVERIFY(CaughtOf(QAccessible::Focus).empty());
  QVERIFY(!cell(0, 0)->state().focused);
  QVERIFY(!panel->focusChild());
  QCOMPARE(b.board->FocusedSquare(), (Square{1, 1}));
}

// The default: the board has the focus while its window holds it.
void TestAccessibleBoard::otherWidgetsKeepTheirOwnInterfaces() {
  QWidget window;
  QWidget* field = new QWidget(&window);
  QWidget* other = new QWidget(&window);
  BoardAccessibility* board = BoardAccessibility::Install(field, [](Square s) { return SquareName(s); });
  QCOMPARE(QAccessible::queryAccessibleInterface(other)->role(), QAccessible::Client);
  QCOMPARE(QAccessible::queryAccessibleInterface(field)->role(), QAccessible::Grouping);
  window.setFocusPolicy(Qt::StrongFocus);
  window.show();
  window.activateWindow();
  window.setFocus();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QTRY_VERIFY(board->BoardHasFocus());
  other->setFocusPolicy(Qt::StrongFocus);
  other->setFocus();
  QTRY_VERIFY(!board->BoardHasFocus());
}

void TestAccessibleBoard::announcerShowsEachSentenceAsANotificationAndNoEmptyOne() {
  QWidget window;
  auto* announcer = new Announcer(&window);
  window.resize(200, 200);
  window.show();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
  QCOMPARE(iface->role(), QAccessible::Notification);
  QVERIFY(!iface->state().focusable);
  int shows = 0;
  struct ShowCounter : QObject {
    int* shows;
    bool eventFilter(QObject*, QEvent* e) override {
      *shows += e->type() == QEvent::Show;
      return false;
    }
  } counter;
  counter.shows = &shows;
  announcer->installEventFilter(&counter);
  // Nothing to say yet: a notification showing now would be spoken empty.
  QVERIFY(!announcer->isVisible());
  announcer->Say(QString());
  QCOMPARE(shows, 0);
  QVERIFY(!announcer->isVisible());
  for (const QString& sentence : {QStringLiteral("Runde gewonnen! Weiter mit W."), QStringLiteral("Noch 20 Sekunden.")}) {
    const int before = shows;
    announcer->Say(sentence);
    QCOMPARE(iface->text(QAccessible::Name), sentence);
    QCOMPARE(shows, before + 1);  // shown anew: the screen reader presents it
    QVERIFY(announcer->isVisible());
  }
  QCOMPARE(announcer->size(), QSize(1, 1));
  QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
  QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestAccessibleBoard)
#include "test_accessibleboard.moc"
