/*
 * Compares what the main window shows with the state its game holds, and checks that state against
 * the rules' own limits. MirrorProblems runs one group of checks after another on a single
 * collector, which looks widgets and actions up by object name and records every disagreement as
 * text instead of stopping at the first. HintProblems needs only a state and no window, and its
 * findings are appended last. Nothing here changes the game or the window, so the checks can run
 * after an event or while a box is open.
 */
#include "mirror_check.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <vector>

#include "game/scoring.h"
#include "playfield/playfield.h"
#include "shell/mainwindow.h"
#include "shell/panels.h"

namespace quadrilla::testing {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new phase; a value outside the enum gives "?".
const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::NoGame: return "NoGame";
    case Phase::Running: return "Running";
    case Phase::Paused: return "Paused";
    case Phase::Exploded: return "Exploded";
    case Phase::RoundWon: return "RoundWon";
    case Phase::GameOver: return "GameOver";
  }
  return "?";
}

namespace {

// Collects the checks that fail, each with what was seen and what was due.
class Checks {
 public:
  explicit Checks(const MainWindow& window) : window_(window) {}

  // A missing child is itself recorded as a problem and null is returned, so callers test the
  // pointer and skip the comparison. A renamed object therefore shows up as "no <name>" and does
  // not crash the run.
  template <typename T>
  T* Find(const QString& name) {
    T* object = window_.findChild<T*>(name);
    if (object == nullptr) problems << QString("no %1").arg(name);
    return object;
  }
  void Same(const QString& what, const QString& shown, const QString& due) {
    if (shown != due) problems << QString("%1: shows %2, state says %3").arg(what, shown, due);
  }
  void Same(const QString& what, bool shown, bool due) {
    // The explicit QString wrapping matters: a plain const char* converts to bool more readily
    // than to QString, so without it this overload would call itself without end.
    Same(what, QString(shown ? "true" : "false"), QString(due ? "true" : "false"));
  }
  void Holds(bool condition, const QString& invariant) {
    if (!condition) problems << "broken: " + invariant;
  }

  // The caption is compared as text, so a counter that showed 7 as "07" would count as a mismatch.
  void Counter(const char* name, int value) {
    if (auto* panel = Find<BevelPanel>(name)) Same(name, panel->caption(), QString::number(value));
  }
  // isEnabled() is also false when a parent widget is disabled, so this checks what the player can
  // really use, not just the widget's own flag.
  void Enabled(const char* name, bool due) {
    if (auto* widget = Find<QWidget>(name)) Same(QString(name) + " enabled", widget->isEnabled(), due);
  }
  void ActionEnabled(const char* name, bool due) {
    if (auto* action = Find<QAction>(name)) Same(QString(name) + " enabled", action->isEnabled(), due);
  }
  void Checked(const char* name, bool due) {
    if (auto* action = Find<QAction>(name)) Same(QString(name) + " checked", action->isChecked(), due);
  }

  QStringList problems;

 private:
  const MainWindow& window_;
};

void CheckCounters(Checks& check, const GameState& s) {
  check.Counter("timeCounter", s.secondsLeft);
  check.Counter("foundCounter", s.found);
  check.Counter("errorCounter", s.errors);
  check.Counter("scoreCounter", s.score);
  // With 2 of 6 lives left the condition is i > 4, so icons 5 and 6 must show and 1 to 4 must be
  // hidden. isHidden() asks about the icon itself, so the result does not depend on whether the
  // window is on screen.
  for (int i = 1; i <= kLives; ++i)
    if (auto* icon = check.Find<QLabel>(QString("lifeIcon%1").arg(i))) {
      // Lives go from the top: the icons left are the bottom ones.
      check.Same(QString("lifeIcon%1 shown").arg(i), !icon->isHidden(), i > kLives - s.lives);
    }
  // Only the number of pictures is compared, not which threat each one shows: with a count of 2,
  // icons 1 and 2 need a picture and the rest must have none.
  const KindList threats = s.ThreatsShown();
  for (int i = 1; i <= kKindCount; ++i)
    if (auto* icon = check.Find<QLabel>(QString("threatIcon%1").arg(i)))
      check.Same(QString("threatIcon%1 has a picture").arg(i), !icon->pixmap().isNull(), i <= threats.count);
}

void CheckControls(Checks& check, const MainWindow& window, const Controls& c) {
  for (const char* arrow : {"upButton", "downButton", "leftButton", "rightButton"}) check.Enabled(arrow, c.arrows);
  check.Enabled("continueButton", c.continueRound);
  check.Enabled("playField", c.marks);
  if (auto* field = check.Find<QWidget>("playField")) check.Same("playField hidden", field->isHidden(), c.paused);
  check.ActionEnabled("newPuzzleAction", c.newPuzzle);
  check.ActionEnabled("hintAction", c.marks);
  check.ActionEnabled("pauseAction", c.pause);
  check.ActionEnabled("resumeAction", c.resume);
  for (const char* always : {"newGameAction", "showHighscoresAction", "helpAction", "programInfoAction",
                             "quitAction", "fullScreenAction", "oneSetAction", "twoSetsAction", "noGuessingAction"})
    check.ActionEnabled(always, true);
  check.Same("round clock armed", window.round().ClockArmed(), c.clockRuns);
}

void CheckOptions(Checks& check, const MainWindow& window, const Options& o) {
  // Each duration has its own check, so two marked at once, or none, is reported as well as the
  // wrong one.
  check.Checked("normalDurationAction", o.duration == RoundDuration::Normal);
  check.Checked("advancedDurationAction", o.duration == RoundDuration::Advanced);
  check.Checked("geniusDurationAction", o.duration == RoundDuration::Genius);
  check.Checked("oneSetAction", o.sets == FigureSets::One);
  check.Checked("twoSetsAction", o.sets == FigureSets::Two);
  check.Checked("protectedAreaAction", o.protectedArea);
  check.Checked("noGuessingAction", o.noGuessing);
  check.Checked("soundEffectsAction", o.soundEffects);
  // Full screen is not among the game's options; the window itself is the source for both of its
  // menu items.
  check.Checked("fullScreenAction", window.FullScreen());
  check.ActionEnabled("leaveFullScreenAction", window.FullScreen());
}

void CheckInvariants(Checks& check, const Game& game, Moment moment) {
  const GameState& s = game.state();
  if (moment == Moment::BetweenEvents) check.Holds(!game.question(), "no question waits once an event is handled");
  check.Holds(s.lives >= 0 && s.lives <= kLives, "lives in 0..6");
  check.Holds(s.errors >= 0 && s.errors <= 5, "errors in 0..5");
  check.Holds((s.phase == Phase::GameOver) == (s.lives == 0), "game over exactly when no life is left");
  // With no game in progress an option changes at once, and the counters
  // still show the last round, which may have been played with others.
  const bool inGame = s.phase != Phase::NoGame && s.phase != Phase::GameOver;
  // An exploded or won round still counts as in game. Without the wider limits, a game lost with
  // 20 figures found would be reported as soon as the player switched to one set, which has only
  // 16.
  const Options limits = inGame ? s.options : Options{RoundDuration::Normal, FigureSets::Two};
  check.Holds(s.found >= 0 && s.found <= FiguresToFind(limits.sets), "found in 0..figures to find");
  check.Holds(s.secondsLeft >= 0 && s.secondsLeft <= RoundSeconds(limits.duration), "seconds left in 0..round's length");
  check.Holds(OnBoard(s.queen), "the queen on the board");
  // These limits are tighter than the general ones above: 5 errors or 0 seconds are allowed in
  // other phases, but not while a round runs or is paused.
  if (s.phase == Phase::Running || s.phase == Phase::Paused) {
    check.Holds(s.secondsLeft > 0, "a running round has time left");
    check.Holds(s.errors < 5, "a running round has fewer than 5 errors");
    check.Holds(!s.closedLids(s.queen), "the queen's lid is open");
    check.Holds(s.board(s.queen) == kNoFigure, "the queen stands on no figure in a running round");
  }
}

constexpr Direction kMoves[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

QString HintFrameName(const std::optional<HintMove>& hint) {
  if (!hint) return "none";
  // Indexed by the numeric value of HintAction, so the order of these names must follow the
  // enum's.
  constexpr const char* kActions[] = {"step", "figure", "read again"};
  return QString("%1 %2,%3")
      .arg(kActions[static_cast<int>(hint->action)])
      .arg(hint->square.col)
      .arg(hint->square.row);
}

// The field frames the state's hint, in its colour.
void CheckHintFrame(Checks& check, const GameState& s) {
  if (auto* field = check.Find<PlayField>("playField"))
    check.Same("hint frame", HintFrameName(field->Hint()), HintFrameName(s.hint));
}

// The squares the queen can walk to over open lids, her own among them.
SquareFlags Walkable(const GameState& s) {
  // A flood fill from the queen's square. A square is marked when it is pushed, so each enters the
  // list at most once and the loop ends.
  SquareFlags reached;
  reached(s.queen) = true;
  std::vector<Square> next{s.queen};
  while (!next.empty()) {
    const Square from = next.back();
    next.pop_back();
    for (Direction direction : kMoves) {
      const Square to = Neighbour(from, direction);
      // OnBoard comes first because the two maps may only be asked about squares of the board.
      if (!OnBoard(to) || reached(to) || s.closedLids(to)) continue;
      reached(to) = true;
      next.push_back(to);
    }
  }
  return reached;
}

// Looks at the neighbours in the four move directions, so touching the area at a corner is not
// enough. For a square in column 1 the left neighbour is in column 0 and is skipped.
bool Borders(const SquareFlags& area, Square square) {
  for (Direction direction : kMoves) {
    const Square neighbour = Neighbour(square, direction);
    if (OnBoard(neighbour) && area(neighbour)) return true;
  }
  return false;
}

}  // namespace

QStringList HintProblems(const GameState& s) {
  QStringList problems;
  auto holds = [&problems](bool condition, const QString& invariant) {
    if (!condition) problems << "broken: " + invariant;
  };
  if (!s.hint) return problems;
  const Square square = s.hint->square;
  holds(s.phase == Phase::Running || s.phase == Phase::Paused,
        "a hint only in a round that goes on: none before the first game, after an explosion,"
        " in a won round or once the game is over");
  holds(s.hintUsed, "a game that showed a hint is marked");
  holds(OnBoard(square), "a hint frames a square of the board");
  // The checks below look the square up in the board's maps, so one off the board ends here.
  if (!OnBoard(square)) return problems;
  // A clue to read again lies on an open square, the opposite of the other two actions, so it has
  // its own rules and returns before the closed-lid check.
  if (s.hint->action == HintAction::ReadAgain) {
    holds(!s.closedLids(square) && s.board(square) == kNoFigure && Walkable(s)(square),
          "a clue to read again lies on an open square the queen can walk to");
    holds(square != s.queen, "a clue to read again is not the one the queen shows");
    return problems;
  }
  const bool figure = s.hint->action == HintAction::Mark;
  holds(s.closedLids(square), "a hint frames a closed lid");
  // Works both ways: a mark needs a figure under the lid, a step needs none there.
  holds((s.board(square) != kNoFigure) == figure, "a hint is right about the hidden figure");
  // Only a step has to be within the queen's reach; a figure may be marked under any closed lid.
  if (!figure) holds(Borders(Walkable(s), square), "a hinted step borders the squares the queen can walk to");
  return problems;
}

QStringList MirrorProblems(const MainWindow& window, Moment moment) {
  Checks check(window);
  const Game& game = window.game();
  CheckCounters(check, game.state());
  CheckControls(check, window, game.controls());
  CheckOptions(check, window, game.state().options);
  CheckInvariants(check, game, moment);
  CheckHintFrame(check, game.state());
  return check.problems + HintProblems(game.state());
}

QString StateLine(const MainWindow& window) {
  const GameState& s = window.game().state();
  const QString hint = s.hint ? " hint=" + HintFrameName(s.hint) : QString();
  // The last three parts bring their own leading space, so an absent one leaves no gap in the
  // line.
  return QString("%1 lives=%2 time=%3 found=%4 errors=%5 score=%6 queen=%7,%8%9%10%11")
      .arg(PhaseName(s.phase))
      .arg(s.lives)
      .arg(s.secondsLeft)
      .arg(s.found)
      .arg(s.errors)
      .arg(s.score)
      .arg(s.queen.col)
      .arg(s.queen.row)
      .arg(hint, s.options.noGuessing ? " noguessing" : "", window.FullScreen() ? " fullscreen" : "");
}

}  // namespace quadrilla::testing
