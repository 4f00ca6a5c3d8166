// A monkey in the real window: random keys, clicks, menu commands, clock
// seconds and answers to every box, fed to the real MainWindow over a fake
// tick counter that it moves by random amounts, so rounds run out fast.
// After every event (and under every box) the window must show the rules'
// state; the first mismatch ends the run with the last events.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "fakes/fake_ticks.h"
#include "game/closedset.h"
#include "game/random.h"
#include "shell/box_script.h"
#include "shell/gamekeeper.h"
#include "shell/highscore/store.h"
#include "shell/statistics.h"
#include "shell/mainwindow.h"

namespace quadrilla::testing {

// The kinds of event, each with its share of the draws.
enum class EventKind {
  ArrowKey,      // Up, Down, Left, Right
  CarefulMove,   // an arrow key towards a square that hides no figure
  ContinueKey,   // W
  CursorKey,     // I, J, K, L
  MarkKey,       // Space, Return, Enter
  ShortcutKey,   // Ctrl+P, Ctrl+W, F4, Esc, F1, F2, H
  FieldClick,    // a press anywhere on the field, mostly the left button
  InformedMark,  // a click on a square that hides a figure, as a player who deduced it
  ButtonClick,   // the arrow buttons and W
  MenuCommand,   // any menu action triggered
  ClockSecond,   // ticks move on and the round clock fires
  TimePasses,    // ticks move on; the clock's own timer fires when due
  Resize,        // the window dragged to another size (not in full screen)
  Refocus,       // the help window closed or left, the game window active again
};
struct EventKindEntry {
  EventKind kind;
  const char* name;
  int weight;  // its share of the draws
};
// Each kind of event, in the order of EventKind.
inline constexpr auto kEventKinds = std::to_array<EventKindEntry>({
    {EventKind::ArrowKey, "arrow key", 8},       {EventKind::CarefulMove, "careful move", 8},
    {EventKind::ContinueKey, "W key", 5},
    {EventKind::CursorKey, "cursor key", 6},     {EventKind::MarkKey, "mark key", 5},
    {EventKind::ShortcutKey, "shortcut key", 3}, {EventKind::FieldClick, "field click", 12},
    {EventKind::InformedMark, "informed mark", 12}, {EventKind::ButtonClick, "button click", 10},
    {EventKind::MenuCommand, "menu command", 8}, {EventKind::ClockSecond, "clock second", 22},
    {EventKind::TimePasses, "time passes", 3},   {EventKind::Resize, "resize", 1},
    {EventKind::Refocus, "refocus", 3},
});
constexpr int kEventKindCount = SizeInOrder(kEventKinds, &EventKindEntry::kind);

class SilentSound final : public SoundPlayer {
 public:
  void Play(Sound) override {}
};

class Monkey {
 public:
  Monkey(std::uint64_t seed, const QString& highscorePath);
  ~Monkey();

  // Makes the window and runs its start-up, the program info answered.
  void Start();
  // One random event, then the events it caused processed for a moment.
  // The problems found after it; empty when the window agrees with the rules.
  QStringList Step();

  // The last events, oldest first, each with the state after it.
  QStringList History() const;
  // What the run did, for its summary.
  QString Summary(double seconds) const;
  long Events() const { return events_; }

 private:
  EventKind DrawKind();
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  QString Do(EventKind kind);
  QString Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QString ClickAt(QWidget* target, QPoint pixel, Qt::MouseButton button);
  QString ClickField();
  QString MarkFigure();
  QString MoveCarefully();
  QString ClickButton();
  QString ChooseMenuItem();
  QString ClockSecond();
  QString Resize();
  QString Refocus();
  void Pause();  // lets timers and animations run for a moment
  void UnderBox(QWidget* box);
  bool AnswerStatistics(QWidget* box);
  QString RandomName();
  void Remember(const QString& line);
  void RestartIfQuit();

  std::mt19937_64 rng_;
  FakeTicks ticks_{0xFFFF0000u};  // wraps within the first minute
  SeededRandom random_;
  SilentSound sound_;
  HighscoreStore highscores_;
  // Beside the high-score file, in the run's own folder; a new keeper for
  // every start, as a new run of the program has.
  QString keptGamePath_;
  std::optional<GameKeeper> keeper_;
  Statistics statistics_;
  std::unique_ptr<MainWindow> window_;
  BoxScript boxes_{QList<BoxScript::Step>{}};
  QStringList boxProblems_;

  long events_ = 0;
  std::array<long, kEventKindCount> byKind_{};
  std::map<Phase, long> phases_;      // events that ended in each phase
  std::map<QString, long> boxesByTitle_;
  // Now and then the monkey plays as one who knows where the figures are:
  // its wild clicks and moves become informed ones, so rounds are won too.
  bool skilled_ = false;
  long skilledEvents_ = 0;
  long restarts_ = 0;
  long fullScreenEvents_ = 0;       // events that ended in full screen
  long lidsReachedByExplosion_ = 0;
  long frames_ = 0;  // of the play field's animation
  long clockUnderBox_ = 0;
  long hintsAsked_ = 0;  // H or the menu, while the hint was on offer
  long hintsFramed_ = 0;
  long nothingProvenBoxes_ = 0;    // "Kein Feld ist bewiesen"
  long firstHintBoxes_ = 0;        // the question before a game's first hint
  long firstHintBoxesCounted_ = 0; // of them, those a hint command already counted
  long hintsAskedAbout_ = 0;       // hints that asked first and framed nothing (No, or the round ran out)
  long noGuessingChosen_ = 0;      // "Ohne Raten" in the menu, whatever the question's answer
  long noGuessingGameEvents_ = 0;  // events that ended in a game with "Ohne Raten" on
  std::deque<QString> history_;
};

}  // namespace quadrilla::testing
