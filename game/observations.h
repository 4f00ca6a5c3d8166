// A round as the player has seen it: the options, the squares known to be
// empty, the figures found, and every clue shown with the figures found by
// then. The rules record it as the round goes; the deduction reads it.
#pragma once

#include <vector>

#include "game/dealrules.h"
#include "game/threats.h"
#include "game/types.h"

namespace quadrilla {

// The kinds shown at `at` while the first `foundBefore` found figures were
// already gone from the board (they no longer threaten or block).
struct Clue {
  Square at;
  KindList shown;
  int foundBefore = 0;
  bool operator==(const Clue&) const = default;
};

struct FoundFigure {
  Square square;
  Kind kind;
  bool operator==(const FoundFigure&) const = default;
};

class Observations {
 public:
  explicit Observations(DealOptions options) : options_(options) {}
  // A record as it was kept: the squares known empty, the figures found in
  // the order found, the clues in the order shown, and the queen's square.
  static Observations Restored(DealOptions options, const SquareFlags& knownEmpty, std::vector<FoundFigure> found,
                               std::vector<Clue> clues, Square queen);

  // The queen stands on `square` (entered it, or stayed after a right mark)
  // and the threat column shows `shown`. The round's start reports the
  // start square this way too. A clue already recorded adds nothing.
  void Visited(Square square, const KindList& shown);
  // A wrong mark opened the lid of an empty square; no clue is shown there.
  void WrongMark(Square square);
  // A right mark found a figure of `kind` on `square`. Report the clue then
  // shown at the queen's square with Visited.
  void Found(Square square, Kind kind);

  const DealOptions& options() const { return options_; }
  // Squares where the deal holds no figure: visited or wrongly marked.
  const SquareFlags& knownEmpty() const { return knownEmpty_; }
  const std::vector<FoundFigure>& found() const { return found_; }
  const std::vector<Clue>& clues() const { return clues_; }
  Square queen() const { return queen_; }
  // Whether a lid is still closed on `square`: neither known empty nor found.
  bool Covered(Square square) const;

  // Two records are equal when they hold the same observations in the
  // same order and leave the queen on the same square.
  bool operator==(const Observations&) const = default;

 private:
  DealOptions options_;
  SquareFlags knownEmpty_;
  SquareFlags foundSquares_;
  std::vector<FoundFigure> found_;
  std::vector<Clue> clues_;
  Square queen_ = kStartSquare;
};

}  // namespace quadrilla
