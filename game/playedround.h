// A round reduced to what decides it and what the player sees: the deal,
// the figures still hidden, the queen, and the record of every clue shown.
// It is the one way a round is recorded: the rules' own Game keeps one
// beside its lids, points and sounds, and simulated players play on one
// alone.
#pragma once

#include "game/dealrules.h"
#include "game/observations.h"
#include "game/types.h"

namespace quadrilla {

class PlayedRound {
 public:
  // The queen on the start square, its clue shown.
  PlayedRound(const Board& deal, DealOptions options);
  // A round taken up again as it was kept: the deal and the record so far
  // (the figures it found are no longer hidden).
  static PlayedRound Resumed(const Board& deal, Observations seen);

  // The queen goes to `square` (any square; the caller knows the way).
  // False when a hidden figure lies there: the round is lost.
  bool Step(Square square);
  // One arrow step; at the edge the queen stays and her clue shows again.
  bool Move(Direction direction);
  // Marks a covered square (never an open or a found one); true when a
  // figure lay there.
  bool Mark(Square square);

  bool Won() const;
  Square queen() const { return seen_.queen(); }
  const Board& hidden() const { return hidden_; }
  const Observations& seen() const { return seen_; }

 private:
  PlayedRound(const Board& hidden, Observations seen, int figuresLeft);
  void ShowClue();

  Board hidden_;
  Observations seen_;
  int figuresLeft_;
};

}  // namespace quadrilla
