// What the clues prove. For every covered square: certainly no figure,
// certainly a figure, or either way, exactly: "certain" means no deal that
// fits everything seen (and the deal's own rules: counts per kind, the start
// square, the protected row) says otherwise; "either way" comes with two
// such deals as witnesses.
#pragma once

#include <optional>
#include <vector>

#include "deduction/deducer.h"
#include "game/observations.h"
#include "game/types.h"

namespace quadrilla {

enum class Certainty { Empty, Figure, Either };

struct Analysis {
  // False when no deal fits what was seen (the record is contradictory).
  bool consistent = true;
  // Every square: open squares are Empty, found squares Figure.
  Grid<Certainty> verdict;
  // Witness deals (whole deals, found figures included). For an Either
  // square, one deal with a figure there and one without, by index.
  std::vector<Board> deals;
  Grid<int> withFigure;
  Grid<int> withoutFigure;

  const Board& WitnessWith(Square square) const { return deals[Index(withFigure(square))]; }
  const Board& WitnessWithout(Square square) const {
    return deals[Index(withoutFigure(square))];
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

Analysis Analyse(const Observations& seen);

// The same with a deducer that has learned `seen` (it may be one that
// follows the round), keeping the certain verdicts of `earlier`: a square
// once proven stays proven as the record grows. Witness deals of an earlier
// analysis that still fit `seen` count again, which spares the solver most
// of its calls when the record has grown by a step or two.
Analysis Analyse(Deducer& deducer, const Observations& seen, const Grid<Certainty>& earlier,
                 const std::vector<Board>& earlierDeals = {});

// Whether `deal`, a deal a deducer found (it keeps the counts and the
// deal's rules), fits what has been seen since: the empty squares, the
// found figures and every clue.
bool StillFits(const Board& deal, const Observations& seen);

// The threat maps of `deal` as the board stands now: every figure the
// record has found is gone. A clue read now at a square shows these.
ThreatMaps ThreatsNow(const Board& deal, const Observations& seen);

}  // namespace quadrilla
