// The player who never guesses: it marks only squares proven to hold a
// figure, steps only onto squares proven empty that border the open
// squares the queen can reach, and when neither is proven, reads open
// squares again, since a figure found since may have changed their clues.
// It reads them in one of two ways:
//  - as hinted: it makes exactly the hint's moves (deduction/hint.h), one
//    clue to read at a time, and walks every step and reading by arrows
//    over open squares the way WayTo says, as a person following the hint
//    in the rules' own game does. A deal it wins is won by following the
//    hint alone.
//  - all at once: when nothing is proven it reads every open square it can
//    reach (a simulated player reads at no cost, and a reading that tells
//    nothing new adds nothing), which spares the solver the search for the
//    clues worth reading. It gets as far in nearly every deal and guides
//    the fair deal's search quickly; the deal is judged as hinted. Its
//    steps and marks are the hint's, walked the same way: a play with no
//    reading is the one the player as hinted makes.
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
  int readings = 0;              // moves that read open squares again
  bool operator==(const NoGuessPlay&) const = default;
};

// One player serves many deals with one deducer. Its next move depends on
// the record alone (a proof does not depend on which deals the solver
// happens to find), so a play replays the moves of the play before it for
// as long as the two records agree, and asks the solver only from the
// first move where they differ: a deal with a few figures moved costs a
// fraction of a fresh one. A step or a mark is the same move read either
// way (both ask the hint for it), so those replay across the two ways of
// reading; a reading replays only in its own way.
class NoGuessPlayer {
 public:
  enum class Reading { AsHinted, AllAtOnce };

  explicit NoGuessPlayer(DealOptions options);

  NoGuessPlay Play(const Board& deal, Reading reading = Reading::AsHinted);

  // The record where the last play stopped (won or not).
  const Observations& LastRecord() const { return lastRecord_; }
  // How many of the last play's moves came from the play before it.
  std::size_t MovesReplayed() const { return replayed_; }

 private:
  // ReadAll reads every open square within reach; Stop ends the play.
  enum class MoveKind { Step, Mark, ReadAgain, ReadAll, Stop };
  // A move and the record it was decided on.
  struct Move {
    Observations before;
    MoveKind kind;
    Square square;
  };

  Move Decide(const Observations& seen, std::vector<Board>& deals);
  // Whether `move`, decided on the record as it stands, is the move this
  // play decides there too.
  bool Replays(const Move& move) const;
  void DropMovesFrom(std::size_t first);
  // Makes `move` in `round`; false when the play ends: a Stop, or reading
  // all that showed nothing new.
  bool Apply(const Move& move, PlayedRound& round) const;
  NoGuessPlay Stopped(const Observations& seen, bool replayed, std::size_t moves,
                      std::vector<Board>& deals);

  DealOptions options_;
  Reading reading_ = Reading::AsHinted;  // of the play under way
  Deducer deducer_;
  std::vector<Move> moves_;  // of the last play, in order
  NoGuessPlay lastPlay_;
  Observations lastRecord_;
  std::size_t replayed_ = 0;
};

}  // namespace quadrilla
