// The window while a round waits for its deal: the deal is made off the
// window's thread and comes back through the event loop, a deal that takes
// a while is said on the field, by the pointer and to the screen reader,
// a deal made ahead shows the next round at once, and a window closed
// during a deal leaves no thread behind.
#include <QDir>

#include "fakes/fake_dealer.h"
#include "game/random.h"
#include "shell/accessibility/announcer.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

const QString kDealingNotice = QStringLiteral("Das Rätsel wird gemischt …");

// The threads of this process.
int ThreadCount() { return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// A window with the program's own dealer, on a seeded generator.
struct ThreadedRig {
  explicit ThreadedRig(const QString& highscorePath) : highscores(highscorePath) {}
  FakeTicks ticks{100000};
  SeededRandom random{20270104};
  RecordingSound sound;
  HighscoreStore highscores;
  MainWindow window{{ticks, random, sound, highscores}};
};

// Counts the times a widget is shown.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    shown += event->type() == QEvent::Show;
    return false;
  }
  int shown = 0;
};

// Options chosen before the first game, which asks nothing.
void Choose(MainWindow& w, const char* action) { Action(w, action).trigger(); }

// Five wrong marks on empty lids: the queen explodes.
void LoseRound(MainWindow& w) {
  const GameState& s = w.game().state();
  for (int col = 1; col <= kBoardSize && s.phase == Phase::Running; ++col)
    for (int row = 1; row <= kBoardSize && s.phase == Phase::Running; ++row)
      if (s.closedLids(col, row) && s.board(col, row) == kNoFigure) ClickSquare(w, {col, row});
  QCOMPARE(s.phase, Phase::Exploded);
}

}  // namespace

class TestWindowDealing : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  // The command returns with the round waiting; its deal comes back only
  // through the window's event loop, so nothing of it can have been made on
  // the window's thread within the command.
  void theDealComesBackThroughTheEventLoop() {
    ThreadedRig rig(fx_.HighscorePath());
    MainWindow& w = rig.window;
    Start(w);
    Choose(w, "noGuessingAction");
    Choose(w, "twoSetsAction");
    Action(w, "newGameAction").trigger();
    QCOMPARE(w.game().state().phase, Phase::Dealing);
    QVERIFY(!Button(w, "upButton").isEnabled());
    QVERIFY(!Field(w).isEnabled());
    QVERIFY(!w.round().ClockArmed());
    QCOMPARE(w.round().backgroundDealer()->DealsInFlight(), 1);
    AwaitDeal(w);
    QCOMPARE(w.game().state().phase, Phase::Running);
    QVERIFY(w.round().ClockArmed());
    QVERIFY(BoardOnField(w));
    BoxScript boxes({BoxScript::Answer("&Ja")});
    w.close();
  }

  // Closed while a deal is made, the window stops it and waits for its
  // threads: none is left once the window is gone.
  void aWindowClosedDuringADealLeavesNoThreadBehind() {
    auto rig = std::make_unique<ThreadedRig>(fx_.HighscorePath());
    MainWindow& w = rig->window;
    Start(w);
    Choose(w, "noGuessingAction");
    Choose(w, "twoSetsAction");
    Choose(w, "protectedAreaAction");
    const int threadsBefore = ThreadCount();
    Action(w, "newGameAction").trigger();
    QCOMPARE(w.game().state().phase, Phase::Dealing);
    {
      BoxScript boxes({BoxScript::Answer("&Ja")});
      QVERIFY(w.close());
    }
    rig.reset();
    QVERIFY2(ThreadCount() <= threadsBefore, qPrintable(QString("%1 threads, %2 before").arg(ThreadCount()).arg(threadsBefore)));
  }

  // A deal that keeps the player waiting: the field says so, the pointer is
  // busy and the screen reader hears it once; all of it goes with the deal.
  void aDealThatTakesAWhileIsSaid() {
    MainWindow& w = fx_.Started();
    ImmediateDealer& dealer = fx_.Rig().dealer;
    auto* announcer = w.findChild<a11y::Announcer*>("announcer");
    QVERIFY(announcer != nullptr);
    const ShowCounter announcements(announcer);
    dealer.holdOrders = true;
    Action(w, "newGameAction").trigger();
    QCOMPARE(fx_.State().phase, Phase::Dealing);
    QCOMPARE(FieldOf(w).Notice(), QString());  // not at once: most deals are quick
    QTRY_COMPARE_WITH_TIMEOUT(FieldOf(w).Notice(), kDealingNotice, 10000);
    QVERIFY(w.round().DealKeepsWaiting());
    QCOMPARE(w.cursor().shape(), Qt::BusyCursor);
    QCOMPARE(announcer->LastSentence(), kDealingNotice);
    QCOMPARE(announcements.shown, 1);
    Key(w, Qt::Key_Left);  // waits for the round: nothing piles up
    QCOMPARE(fx_.State().queen, kStartSquare);

    dealer.DeliverHeld();
    QCOMPARE(fx_.State().phase, Phase::Running);
    QCOMPARE(FieldOf(w).Notice(), QString());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(fx_.State().queen, kStartSquare);
    QCOMPARE(announcements.shown, 1);
  }

  // During a round that needs no guessing the next one's deal is made
  // ahead: once it is in, W shows the next round within the command.
  void aDealMadeAheadShowsTheNextRoundAtOnce() {
    ThreadedRig rig(fx_.HighscorePath());
    MainWindow& w = rig.window;
    Start(w);
    Choose(w, "noGuessingAction");
    StartGame(w);
    QTRY_VERIFY_WITH_TIMEOUT(w.game().DealReadyAhead(), 60000);
    LoseRound(w);
    Key(w, Qt::Key_W);
    QCOMPARE(w.game().state().phase, Phase::Running);
    QCOMPARE(w.game().state().lives, kLives - 1);
    BoxScript boxes({BoxScript::Answer("&Ja")});
    w.close();
  }
};

QTEST_MAIN(TestWindowDealing)
#include "test_window_dealing.moc"
