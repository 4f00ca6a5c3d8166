// Between the rules and the window: owns the one Game, makes its deals off
// the window's thread (BackgroundDealer), times its round clock, says when
// a deal keeps the player waiting, asks the questions the rules stop at, offers a lost game's score to
// the high-score list (asking the player's name for the store to enter),
// keeps the game after every command that changed it (gamekeeper.h) and
// tells the statistics how rounds and games end, and shows any failure in
// the error box. The window
// sends it commands and mirrors the state whenever stateChanged() says so,
// which is always before a box opens: behind every box the window shows the
// game as it is.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "deduction/exactreasoning.h"
#include "game/game.h"
#include "playfield/ticks.h"
#include "shell/reasonwords.h"
#include "shell/backgrounddealer.h"

class QWidget;

namespace quadrilla {

class GameKeeper;
class HighscoreStore;
class Statistics;

class RoundController : public QObject {
  Q_OBJECT

 public:
  struct Devices {
    PlayFieldView& field;
    SoundPlayer& sound;
    RandomSource& random;
    TickCounter& ticks;
    HighscoreStore& highscores;
    Dealer* dealer = nullptr;  // none: deals on threads of their own (BackgroundDealer)
    // The kept game and the statistics; none keeps nothing.
    GameKeeper* keeper = nullptr;
    Statistics* statistics = nullptr;
  };

  // `boxParent` owns the questions and the error box.
  RoundController(Devices devices, QWidget* boxParent);

  const Game& game() const { return game_; }
  // Whether the round clock is armed (it is exactly while the rules say it runs).
  bool ClockArmed() const { return clock_.isActive(); }
  // The dealer of its own, if it has one.
  const BackgroundDealer* backgroundDealer() const { return ownDealer_ ? &*ownDealer_ : nullptr; }
  // A round has waited for its deal longer than the player should without
  // being told (kSlowDealMs), and still waits.
  bool DealKeepsWaiting() const { return dealKeepsWaiting_; }
  static constexpr int kSlowDealMs = 150;

  // The player's commands. A new game while a kept game waits asks first
  // whether to give that one up.
  void NewGame();
  // "Gespeichertes Spiel fortsetzen": the kept game as it was left, or the
  // error box saying why it cannot be.
  void ResumeKeptGame();
  bool KeptGameWaiting() const;
  void NewPuzzle();
  void Continue();
  void Pause();
  void Resume();
  void Move(Direction direction);
  // Frames the move the clues propose, after asking on the game's first
  // hint; says so when there is none, and says where to go when it is an
  // open square to read again.
  void Hint();
  void Mark(Square square);
  // The options the menu chose, or a restored game's (Game::SetOptions).
  void SetOptions(const Options& options);
  // The play field's report that the explosion reached a lid.
  void ExplosionReachedLid(Square square);

  // Why the hint holds, from the hint to the next command; what the clues
  // knew, from a lost step or mark to the next round (W).
  const std::optional<Explanation>& explanation() const { return explanation_; }

  // The program ends: no second counts any more, and the game is kept with
  // the seconds left as they are now.
  void StopClock();
  // The game kept with the seconds left as they are now (the session ends).
  void KeepNow();
  Statistics* statistics() const { return statistics_; }
  // Shows `text` in the error box over the window.
  void ShowError(const QString& text);

 signals:
  // The rules' state may have changed: the window mirrors it.
  void stateChanged();
  // A round got its deal and shows it (after stateChanged).
  void roundDealt();
  // DealKeepsWaiting() changed.
  void dealWaitChanged(bool waiting);

 private:
  // Runs one command of the rules under the error guard, tells the window,
  // re-arms the clock, shows a failure and asks what the rules stopped at.
  void Run(const std::function<void()>& command);
  // The failure's text, if the command threw; its box opens only once the
  // window shows the state the command left. A deal that comes back during
  // a command of the rules (`ofRules`) is part of it.
  std::optional<QString> Guarded(const std::function<void()>& command, bool ofRules = true);
  void Changed();
  // The game written to its file when it changed; a failing file said once.
  void Keep();
  // Asks whether to give up the waiting kept game; true when nothing waits
  // or the player gives it up.
  bool KeptGameGivenUp();
  void AskQuestions();
  // A lost game's score offered to the high-score list, the name asked.
  void OfferScore();
  void ArmClock();
  void ClockDue();
  // A step or a mark; when it loses the round, the look back at what the
  // clues knew just before it.
  void Play(Square square, bool step, const std::function<void()>& command);
  // The reason of a hint newly shown.
  void ExplainHint();
  void Delivered(const DealOrder& order, const Board& board, const RandomSource& drawn, bool ahead);
  // The wait for a deal: told once it has lasted kSlowDealMs, until it ends.
  void WatchDealWait();
  void SetDealKeepsWaiting(bool waiting);

  ExactReasoning reasoning_;
  std::optional<BackgroundDealer> ownDealer_;
  Dealer& dealer_;  // before the game, which orders from it
  Game game_;
  TickCounter& ticks_;
  HighscoreStore& highscores_;
  GameKeeper* keeper_;
  Statistics* statistics_;
  QWidget* boxParent_;
  QTimer clock_;
  QTimer dealWait_;
  bool dealKeepsWaiting_ = false;
  bool asking_ = false;
  bool inFrame_ = false;  // a command from the frame loop runs
  std::optional<Explanation> explanation_;
  std::optional<HintMove> explainedHint_;  // the hint the explanation was last found for
  bool inCommand_ = false;
};

}  // namespace quadrilla
