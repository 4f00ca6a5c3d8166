// The rules of a round and of a game, driven only through the commands and
// events below. The game keeps the one GameState and reaches the play
// field, the sounds and the random generator through the interfaces of
// game/devices.h.
//
// The rules never wait. The time comes with the commands that need it, a
// reading of a millisecond tick counter that wraps modulo 2^32 (only
// differences mean anything). A command that needs the player's answer
// stops at the question (question()); the window asks it and brings the
// answer back with Answer(), which acts on the state as it is then: the
// round clock goes on while a question waits, and may have exploded the
// round meanwhile.
//
// A command that the current phase does not offer (ControlsFor) does
// nothing, as its disabled control would never have sent it; neither does
// a command that would ask while a question waits.
#pragma once

#include <cstdint>
#include <optional>

#include "game/dealing.h"
#include "game/devices.h"
#include "game/gamestate.h"
#include "game/keptgame.h"
#include "game/observations.h"
#include "game/playedround.h"
#include "game/reasoning.h"

namespace quadrilla {

// The questions the rules stop at, each answered Yes or No.
enum class Question {
  AbandonGame,   // New game while a game is in progress
  NewPuzzle,     // New puzzle (it costs a life)
  OptionChange,  // an option changed during a game restarts it
  GameLost,      // the sixth life is lost: begin a new game? The window
                 // offers the final score to the high-score list first.
  FirstHint,     // a hint takes the game off the high-score list: show one?
};

// How a round ended.
enum class RoundEnd {
  Won,           // every figure found
  HiddenFigure,  // the queen stepped onto one
  FiveErrors,    // the fifth wrong mark
  TimeOut,       // the round clock reached 0
  GivenUp,       // New puzzle during the round
};

// Hears of every round and game that ends (the statistics), each with the
// state as it ended: after a won round's bonus, and for the game after its
// sixth life is lost. A game abandoned for a new one ends nothing.
class GameEvents {
 public:
  virtual ~GameEvents() = default;
  virtual void RoundEnded(const GameState& state, RoundEnd how) = 0;
  virtual void GameEnded(const GameState& state) = 0;
};

class Game {
 public:
  struct Devices {
    PlayFieldView& field;
    SoundPlayer& sound;
    RandomSource& random;  // the rules' alone: only the deals draw from it
    Reasoning& reasoning;  // the hint
    Dealer& dealer;        // makes the deals the rounds order
  };

  // No game yet; the play field shows the empty board.
  explicit Game(Devices devices);

  const GameState& state() const { return state_; }
  Controls controls() const { return ControlsFor(state_.phase); }
  // The question waiting for its answer, if any.
  std::optional<Question> question() const;
  // The tick reading at which the round clock counts its next second, while
  // the clock runs: Tick() wants to be called then (or soon after).
  std::optional<std::uint32_t> NextTickAt() const;
  // The current or last round as the player saw it: every clue shown, the
  // squares found empty and the figures found. None before the first round.
  const Observations* seen() const { return round_ ? &round_->seen() : nullptr; }

  // Who hears of rounds and games that end; none by default.
  void SetEvents(GameEvents* events) { events_ = events; }

  // The game in progress as it stands, to be kept; none without one.
  std::optional<KeptGame> Kept() const;
  // Brings a kept game back as it was left, before any game of this run:
  // its options set by SetOptions (which asks nothing with no game in
  // progress), the round shown as it stood. A running round comes back
  // paused, so that no second counts before the player goes on; the clock
  // counts from `now`. Does nothing while a game is in progress.
  void Restore(const KeptGame& kept, std::uint32_t now);

  // Game flow.
  void NewGame(std::uint32_t now);
  void NewPuzzle();
  void Continue(std::uint32_t now);  // W: the next round after an explosion or a won round
  void Pause();
  void Resume();
  // The answer to question(); No leaves everything as it is.
  void Answer(bool yes, std::uint32_t now);

  // Play.
  // Frames the move the clues seen this round propose (state().hint): a
  // safe step, a figure to mark or an open square to read again; none when
  // every move would be a guess. A game that showed one is marked
  // (state().hintUsed) and leaves the high-score list, so while a game is
  // not marked a hint to show asks first (FirstHint): Yes shows it, No
  // shows none and changes nothing.
  void ShowHint();
  void Move(Direction direction);
  void Mark(Square square);
  // The round clock: counts a second whenever 1000 ms have passed since the
  // last counted one.
  void Tick(std::uint32_t now);
  // A round the last command showed starts counting at `now`, read once the
  // command returned: the player does not pay for the time its deal took.
  // Without such a round, nothing happens.
  void RoundClockStartsAt(std::uint32_t now);
  // Whether a round was shown since the last RoundClockStartsAt.
  bool RoundJustDealt() const { return roundJustDealt_; }

  // Dealing (game/dealing.h). A round that needs a deal orders it and waits
  // in the phase Dealing. The deal of `order`, drawn from `drawn` (a copy
  // of order.random): the waiting round starts with it. Nothing unless the
  // round still waits for this very order.
  void Dealt(const DealOrder& order, const Board& board, const RandomSource& drawn);
  // The deal ordered ahead: kept for the next round, which takes it at once
  // if it makes the same draws; nothing unless it is still wanted.
  void DealtAhead(const DealOrder& order, const Board& board, const RandomSource& drawn);
  // Whether a deal made ahead waits for the next round.
  bool DealReadyAhead() const { return ready_.has_value(); }
  // The explosion's picture reached the closed lid of `square` (the square
  // right of the exploded queen): that lid opens too, with its sound.
  void ExplosionReachedLid(Square square);

  // Options, all at once: the menu hands over the options with the one it
  // chose, a restored game the options it was played with. The sound
  // changes at once, never asked for. Any other choice during a game asks
  // first (OptionChange), even one that changes nothing (the item already
  // checked), and a Yes sets it and starts a new game. With no game in
  // progress the options just change, all of them, with no question. Every
  // change but the sound's throws away the deal made ahead.
  void SetOptions(const Options& options);

 private:
  struct ReadyDeal {
    DealOrder order;
    Board board;
    std::shared_ptr<const RandomSource> drawn;
  };
  struct PendingQuestion {
    Question question;
    Options options;  // OptionChange: the options a Yes sets
  };

  bool GameInProgress() const;  // from the first new game until one is lost
  void Ask(Question question, const Options& options = {});
  void StartNewGame(std::uint32_t now);
  void StartRound(std::uint32_t now);
  DealOrder NewOrder();
  void ShowRound(const DealOrder& order, const Board& board, const RandomSource& drawn);
  void OrderNextRoundAhead();
  void DropDealAhead();
  void NewPuzzleConfirmed(std::uint32_t now);
  void NextRound(std::uint32_t now);  // after an explosion (a life lost) or a won round
  void FrameHint();
  void LoseLife();
  void RequestOptions(const Options& options);
  void ApplyAskedOptions(Options options);
  void JudgeMark(Square square);
  void Explode(RoundEnd cause);
  void OpenLid(Square square, bool withSound);
  void PlaySound(Sound sound);

  Devices devices_;
  GameState state_;
  std::optional<PendingQuestion> pending_;
  std::optional<PlayedRound> round_;  // this round as the player saw it
  bool roundJustDealt_ = false;       // until RoundClockStartsAt
  int ordersPlaced_ = 0;
  int dealsTaken_ = 0;                // where the game's generator stands in its series
  std::optional<DealOrder> wanted_;   // the deal the round waits for
  std::optional<DealOrder> ahead_;    // the deal ordered ahead, until it comes
  std::optional<ReadyDeal> ready_;    // the deal made ahead, until the next round
  GameEvents* events_ = nullptr;
};

}  // namespace quadrilla
