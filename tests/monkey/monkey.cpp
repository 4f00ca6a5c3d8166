#include "monkey.h"

#include <QDir>
#include <QFileInfo>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <numeric>
#include <vector>

#include "mirror_check.h"
#include "shell/messageboxes.h"
#include "shell/questions.h"

namespace quadrilla::testing {
namespace {

// The menu's actions by object name, with their shares: quitting restarts
// the program, and help opens a window of its own, so they come rarely; a
// new game and the options (which restart it) rarely enough that games
// are lost too. With "Ohne Raten" on, every round is dealt so that it needs
// no guessing, which takes up to a second (several under the sanitizers):
// it is switched on as rarely as the other options and off again four
// times as readily, so that about an eighth of the events fall in games
// dealt that way. A hint asks the solver a few questions; it comes as often
// as a new puzzle.
enum class CheckMark { Any, Off, On };
struct MenuShare {
  const char* action;
  int weight;
  CheckMark applies = CheckMark::Any;  // counts only while the item's check mark is off, or on
};
constexpr MenuShare kMenuShares[] = {
    {"newGameAction", 4},          {"newPuzzleAction", 6},      {"hintAction", 6},
    {"pauseAction", 8},            {"resumeAction", 8},         {"fullScreenAction", 4},
    {"leaveFullScreenAction", 3},  {"oneSetAction", 1},         {"twoSetsAction", 1},
    {"protectedAreaAction", 1},    {"soundEffectsAction", 3},   {"normalDurationAction", 1},
    {"advancedDurationAction", 1}, {"geniusDurationAction", 2}, {"showHighscoresAction", 2},
    {"helpAction", 1},             {"programInfoAction", 1},    {"quitAction", 1},
    {"noGuessingAction", 1, CheckMark::Off},                    {"noGuessingAction", 4, CheckMark::On},
    {"resumeKeptGameAction", 4},   {"showStatisticsAction", 1},
};

struct KeyChoice {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

const char* const kButtons[] = {"upButton", "downButton", "leftButton", "rightButton", "continueButton"};

// Names for the high-score list: empty, umlauts, one too many for the field.
const QString kNames[] = {"", "Affe", "Jürgen Ölmüller", "x", QString(kInputBoxMaxLength + 1, 'M'), "😀 Äffchen"};

QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return QKeySequence(key | modifiers).toString();
}

std::int64_t Weights(const auto& table) {
  std::int64_t sum = 0;
  for (const auto& entry : table) sum += entry.weight;
  return sum;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, const QString& highscorePath)
    : rng_(seed ^ 0x6d6f6e6b6579ull),
      random_(seed),
      highscores_(highscorePath),
      keptGamePath_(QFileInfo(highscorePath).dir().filePath(kKeptGameFileName)),
      statistics_(QFileInfo(highscorePath).dir().filePath(kStatisticsFileName)) {
  boxes_.AnswerTheRestWith([this](QWidget* box, SeenBox& seen) {
    UnderBox(box);
    ++boxesByTitle_[box->windowTitle()];
    if (BoxText(box) == NothingProvenText()) ++nothingProvenBoxes_;
    if (BoxText(box) == BoxFor(Question::FirstHint).text) {
      ++firstHintBoxes_;
      if (window_->game().state().hintUsed) boxProblems_ << "a game that showed a hint asks again before one";
    }
    if (box->objectName() == "statisticsDialog") return AnswerStatistics(box);
    return BoxScript::AnyButton([this](int n) { return Below(n); }, [this] { return RandomName(); })(box, seen);
  });
}

// The statistics stay open after their clear button (it asks, and the
// answer comes from this script once the click is over): now and then a
// clearing, then OK.
bool Monkey::AnswerStatistics(QWidget* box) {
  auto* dialog = static_cast<QDialog*>(box);
  if (Below(3) != 0) {
    dialog->accept();
    return true;
  }
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->findChild<QPushButton*>("clearStatisticsButton")->click();
    QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
  });
  return true;
}

Monkey::~Monkey() { window_.reset(); }

void Monkey::Start() {
  window_.reset();
  keeper_.emplace(keptGamePath_);
  window_ = std::make_unique<MainWindow>(
      MainWindow::Devices{ticks_, random_, sound_, highscores_, nullptr, &*keeper_, &statistics_});
  auto* field = window_->findChild<PlayField*>("playField");
  QObject::connect(field, &PlayField::explosionReachedLid, window_.get(), [this] { ++lidsReachedByExplosion_; });
  QObject::connect(field, &PlayField::frameAdvanced, window_.get(), [this] { ++frames_; });
  // After the window's own handler: the hint is framed, or its box answered.
  QObject::connect(window_->findChild<QAction*>("hintAction"), &QAction::triggered, window_.get(), [this] {
    ++hintsAsked_;
    if (window_->game().state().hint) {
      ++hintsFramed_;
    } else if (firstHintBoxes_ > firstHintBoxesCounted_) {
      ++hintsAskedAbout_;
    }
    firstHintBoxesCounted_ = firstHintBoxes_;
  });
  QObject::connect(window_->findChild<QAction*>("noGuessingAction"), &QAction::triggered, window_.get(),
                   [this] { ++noGuessingChosen_; });
  window_->StartUp(QSize(800, 600));
  window_->ShowCentred();
  if (!QTest::qWaitForWindowActive(window_.get(), 1000)) boxProblems_ << "the window is not active after start-up";
  Remember("start-up");
}

// Behind every box the window shows the game as it is, and the round clock
// runs on under it: sometimes a second passes before the answer.
void Monkey::UnderBox(QWidget* box) {
  const QStringList problems = MirrorProblems(*window_, Moment::UnderBox);
  for (const QString& problem : problems) boxProblems_ << "under box \"" + box->windowTitle() + "\": " + problem;
  if (Below(4) == 0) {
    ++clockUnderBox_;
    ClockSecond();
  }
}

EventKind Monkey::DrawKind() {
  if (Below(300) == 0) skilled_ = !skilled_;
  skilledEvents_ += skilled_ ? 1 : 0;
  std::int64_t draw = Below(static_cast<int>(Weights(kEventKinds)));
  EventKind kind = EventKind::ClockSecond;
  for (const EventKindEntry& entry : kEventKinds) {
    if (draw < entry.weight) {
      kind = entry.kind;
      break;
    }
    draw -= entry.weight;
  }
  if (!skilled_) return kind;
  switch (kind) {
    case EventKind::ArrowKey: return EventKind::CarefulMove;
    case EventKind::FieldClick:
    case EventKind::MarkKey: return EventKind::InformedMark;
    default: return kind;
  }
}

QStringList Monkey::Step() {
  const EventKind kind = DrawKind();
  ++byKind_[static_cast<int>(kind)];
  ++events_;
  const QString what = Do(kind);
  Pause();
  RestartIfQuit();
  const GameState& s = window_->game().state();
  ++phases_[s.phase];
  fullScreenEvents_ += window_->FullScreen() ? 1 : 0;
  const bool inGame = s.phase != Phase::NoGame && s.phase != Phase::GameOver;
  noGuessingGameEvents_ += inGame && s.options.noGuessing ? 1 : 0;
  // A hint that frames nothing, unless its question was declined or the
  // round ran out under it, says so in its box, and only such a hint does.
  if (hintsAsked_ - hintsFramed_ - hintsAskedAbout_ != nothingProvenBoxes_)
    boxProblems_ << QString("%1 hints framed nothing unasked, and %2 boxes said that nothing is proven")
                        .arg(hintsAsked_ - hintsFramed_ - hintsAskedAbout_)
                        .arg(nothingProvenBoxes_);
  Remember(QString("#%1 %2: %3").arg(events_).arg(kEventKinds[static_cast<int>(kind)].name, what));
  QStringList problems = boxProblems_ + boxes_.failures;
  boxProblems_.clear();
  boxes_.failures.clear();
  return problems + MirrorProblems(*window_, Moment::BetweenEvents);
}

QString Monkey::Do(EventKind kind) {
  static const Qt::Key kArrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
  static const Qt::Key kCursor[] = {Qt::Key_I, Qt::Key_J, Qt::Key_K, Qt::Key_L};
  static const Qt::Key kMarks[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
  static const KeyChoice kShortcuts[] = {{Qt::Key_P, Qt::ControlModifier}, {Qt::Key_W, Qt::ControlModifier},
                                         {Qt::Key_F4, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
                                         {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_F2, Qt::NoModifier},
                                         {Qt::Key_H, Qt::NoModifier}};
  switch (kind) {
    case EventKind::ArrowKey: return Key(kArrows[Below(4)]);
    case EventKind::CarefulMove: return MoveCarefully();
    case EventKind::ContinueKey: return Key(Qt::Key_W);
    case EventKind::CursorKey: return Key(kCursor[Below(4)]);
    case EventKind::MarkKey: return Key(kMarks[Below(3)]);
    case EventKind::ShortcutKey: {
      // F1 opens the help window, which takes the keyboard: rarer than the rest.
      const KeyChoice& choice = kShortcuts[Below(static_cast<int>(std::size(kShortcuts)))];
      if (choice.key == Qt::Key_F1 && Below(3) != 0) return Key(Qt::Key_Escape);
      return Key(choice.key, choice.modifiers);
    }
    case EventKind::FieldClick: return ClickField();
    case EventKind::InformedMark: return MarkFigure();
    case EventKind::ButtonClick: return ClickButton();
    case EventKind::MenuCommand: return ChooseMenuItem();
    case EventKind::ClockSecond: return ClockSecond();
    case EventKind::TimePasses: {
      const int ms = Below(5000);
      ticks_.Advance(ms);
      return QString("+%1 ms").arg(ms);
    }
    case EventKind::Resize: return Resize();
    case EventKind::Refocus: return Refocus();
  }
  return QString();
}

QString Monkey::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window_->windowHandle(), key, modifiers);
  return KeyName(key, modifiers);
}

// A press through the window, as the platform sends it: whatever lies at
// that place gets it (the pause picture while the field hides).
QString Monkey::ClickAt(QWidget* target, QPoint pixel, Qt::MouseButton button) {
  const QPoint at = target->mapTo(window_.get(), pixel);
  QTest::mouseClick(window_->windowHandle(), button, Qt::NoModifier, at);
  return QString("%1 %2,%3%4")
      .arg(target->objectName())
      .arg(pixel.x())
      .arg(pixel.y())
      .arg(button == Qt::LeftButton ? "" : " right");
}

QString Monkey::ClickField() {
  auto* field = window_->findChild<QWidget*>("playField");
  const QPoint pixel(Below(field->width()), Below(field->height()));
  return ClickAt(field, pixel, Below(6) == 0 ? Qt::RightButton : Qt::LeftButton);
}

// A square whose closed lid hides a figure, clicked in its middle; a
// random square when there is none.
QString Monkey::MarkFigure() {
  const GameState& s = window_->game().state();
  std::vector<Square> figures;
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row)
      if (s.board(col, row) != kNoFigure && s.closedLids(col, row)) figures.push_back({col, row});
  if (figures.empty()) return ClickField();
  const Square square = figures[Below(static_cast<int>(figures.size()))];
  auto* field = window_->findChild<QWidget*>("playField");
  const int side = field->width() / kBoardSize;  // the field is enlarged with the window
  const QPoint centre((square.col - 1) * side + side / 2, (square.row - 1) * side + side / 2);
  return ClickAt(field, centre, Qt::LeftButton);
}

// A player who knows where the figures are moves where none is, so that
// rounds last until they are won or run out of time.
QString Monkey::MoveCarefully() {
  static const std::pair<Qt::Key, Direction> kMoves[] = {{Qt::Key_Up, Direction::Up}, {Qt::Key_Down, Direction::Down},
                                                         {Qt::Key_Left, Direction::Left}, {Qt::Key_Right, Direction::Right}};
  const GameState& s = window_->game().state();
  std::vector<Qt::Key> safe;
  for (const auto& [key, direction] : kMoves) {
    const Square target = Neighbour(s.queen, direction);
    if (OnBoard(target) && s.board(target) == kNoFigure) safe.push_back(key);
  }
  if (safe.empty()) return Key(kMoves[Below(4)].first);
  return Key(safe[Below(static_cast<int>(safe.size()))]);
}

QString Monkey::ClickButton() {
  auto* button = window_->findChild<QWidget*>(kButtons[Below(5)]);
  return ClickAt(button, button->rect().center(), Qt::LeftButton);
}

QString Monkey::ChooseMenuItem() {
  std::vector<int> weights;
  for (const MenuShare& share : kMenuShares) {
    const bool on = window_->findChild<QAction*>(share.action)->isChecked();
    const bool applies = share.applies == CheckMark::Any || on == (share.applies == CheckMark::On);
    weights.push_back(applies ? share.weight : 0);
  }
  int draw = Below(std::accumulate(weights.begin(), weights.end(), 0));
  const char* name = kMenuShares[0].action;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (draw < weights[i]) {
      name = kMenuShares[i].action;
      break;
    }
    draw -= weights[i];
  }
  // A disabled action ignores trigger(), as its menu entry ignores clicks.
  window_->findChild<QAction*>(name)->trigger();
  return name;
}

// The ticks move on by up to two seconds and the round clock's timer fires,
// as its single shot does when due.
QString Monkey::ClockSecond() {
  const int ms = Below(4) == 0 ? Below(1000) : 1000 + Below(1000);
  ticks_.Advance(ms);
  auto* clock = window_->round().findChild<QTimer*>("roundClock");
  if (clock == nullptr || !clock->isActive()) return QString("+%1 ms, clock stands").arg(ms);
  clock->stop();
  QMetaObject::invokeMethod(clock, "timeout");
  return QString("+%1 ms, clock fired").arg(ms);
}

QString Monkey::Resize() {
  if (window_->FullScreen()) return "none in full screen";
  const QSize size(600 + Below(1400), 450 + Below(1000));
  window_->resize(size);
  return QString("%1x%2").arg(size.width()).arg(size.height());
}

QString Monkey::Refocus() {
  HelpWindow* help = window_->helpWindow();
  const bool closeHelp = help != nullptr && help->isVisible() && Below(2) == 0;
  if (closeHelp) help->close();
  window_->activateWindow();
  static_cast<void>(QTest::qWaitForWindowActive(window_.get(), 200));  // the next keys show whether it is
  return closeHelp ? "help closed" : "window activated";
}

// Mostly just the events already queued; now and then long enough for a
// lid to open or the explosion to reach its lid.
void Monkey::Pause() {
  const int draw = Below(100);
  if (draw < 60) {
    QCoreApplication::processEvents();
  } else if (draw < 97) {
    QTest::qWait(1 + Below(20));
  } else {
    QTest::qWait(100 + Below(300));
  }
}

QString Monkey::RandomName() { return kNames[Below(static_cast<int>(std::size(kNames)))]; }

// "Programm beenden?" answered Ja closes the window: the program ends, and
// the monkey starts it again.
void Monkey::RestartIfQuit() {
  if (window_->isVisible()) return;
  ++restarts_;
  Start();
}

void Monkey::Remember(const QString& line) {
  history_.push_back(line + "  ->  " + StateLine(*window_));
  while (history_.size() > 30) history_.pop_front();
}

QStringList Monkey::History() const { return QStringList(history_.begin(), history_.end()); }

QString Monkey::Summary(double seconds) const {
  QStringList lines;
  lines << QString("events: %1 in %2 s, %3 events/s").arg(events_).arg(seconds, 0, 'f', 1).arg(events_ / seconds, 0, 'f', 1);
  QStringList kinds;
  for (const EventKindEntry& entry : kEventKinds) kinds << QString("%1 %2").arg(entry.name).arg(byKind_[static_cast<int>(entry.kind)]);
  lines << "by kind: " + kinds.join(", ") + QString(" (%1 of them played as one who knows)").arg(skilledEvents_);
  QStringList phases;
  for (const auto& [phase, count] : phases_) phases << QString("%1 %2").arg(PhaseName(phase)).arg(count);
  lines << "phases after events: " + phases.join(", ");
  QStringList boxes;
  for (const auto& [title, count] : boxesByTitle_) boxes << QString("%1 %2").arg(title).arg(count);
  lines << QString("events ending in full screen: %1; animation frames: %2; lids reached by the explosion: %3")
               .arg(fullScreenEvents_)
               .arg(frames_)
               .arg(lidsReachedByExplosion_);
  lines << QString("boxes answered: %1 (%2); clock seconds under a box: %3; restarts after quit: %4")
               .arg(boxes_.answeredAfterScript)
               .arg(boxes.join(", "))
               .arg(clockUnderBox_)
               .arg(restarts_);
  lines << QString("hints asked: %1 (%2 framed a square, %3 found none proven, %4 asked about and framed none; "
                   "%5 first-hint questions); Ohne Raten chosen: %6; events in games dealt without guessing: %7")
               .arg(hintsAsked_)
               .arg(hintsFramed_)
               .arg(nothingProvenBoxes_)
               .arg(hintsAskedAbout_)
               .arg(firstHintBoxes_)
               .arg(noGuessingChosen_)
               .arg(noGuessingGameEvents_);
  return lines.join('\n');
}

}  // namespace quadrilla::testing
