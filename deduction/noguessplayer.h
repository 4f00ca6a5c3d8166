// The player who never guesses: it marks only squares proven to hold a
// figure and steps only onto squares proven empty that border the open
// squares the queen can reach (she moves one square at a time,
// orthogonally). When nothing is proven it reads the open squares again,
// since a figure found since may have changed their clues.
#pragma once

#include <vector>

#include "game/dealrules.h"
#include "deduction/deducer.h"
#include "game/observations.h"
#include "game/playedround.h"
#include "game/types.h"

namespace quadrilla {

// How far the player got with a deal.
struct NoGuessPlay {
  bool won = false;
  int settled = 0;               // squares proven, either way, when it stopped
  std::vector<Square> frontier;  // covered squares next to the queen's reach then
  bool operator==(const NoGuessPlay&) const = default;
};

// One player serves many deals with one deducer. Its next move depends on
// the record alone (a proof does not depend on which deals the solver
// happens to find), so a play replays the moves of the play before it for
// as long as the two records agree, and asks the solver only from the
// first move where they differ: a deal with a few figures moved costs a
// fraction of a fresh one.
class NoGuessPlayer {
 public:
  explicit NoGuessPlayer(DealOptions options);

  NoGuessPlay Play(const Board& deal);

  // The record where the last play stopped (won or not).
  const Observations& LastRecord() const { return lastRecord_; }
  // How many of the last play's moves came from the play before it.
  std::size_t MovesReplayed() const { return replayed_; }

 private:
  enum class MoveKind { Step, Mark, ReadAgain };
  // A move and the record it was decided on.
  struct Move {
    Observations before;
    MoveKind kind;
    Square square;
  };

  Move Decide(const Observations& seen, std::vector<Board>& deals);
  void DropMovesFrom(std::size_t first);
  // Makes `move` in `round`; false for a reading that showed nothing new.
  static bool Apply(const Move& move, PlayedRound& round);
  NoGuessPlay Stopped(const Observations& seen, bool replayed, std::size_t moves,
                      std::vector<Board>& deals);

  DealOptions options_;
  Deducer deducer_;
  std::vector<Move> moves_;  // of the last play, in order
  NoGuessPlay lastPlay_;
  Observations lastRecord_;
  std::size_t replayed_ = 0;
};

}  // namespace quadrilla
