// The deals that fit what the player has seen, as a satisfiability problem
// for the CaDiCaL solver. Observations are learned incrementally: a round's
// deducer grows with the round, and every question is one solver call under
// an assumption.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/dealrules.h"
#include "game/observations.h"
#include "game/types.h"

namespace quadrilla {

class DealFormula;

// The kinds a clue at a square shows.
struct ClueAt {
  Square at;
  KindList shown;
};

class Deducer {
 public:
  explicit Deducer(DealOptions options);
  ~Deducer();
  Deducer(const Deducer&) = delete;
  Deducer& operator=(const Deducer&) = delete;

  // Adds what `seen` holds beyond what was learned before. `seen` must be
  // the same round's record, grown since the last call (it only grows).
  void Learn(const Observations& seen);
  // Drops everything learned, keeping the deal's rules (the bulk of the
  // formula and the costly part to build), so that another round can be
  // learned from its start.
  void Forget();

  // A whole deal (found figures included) that fits everything learned;
  // none when nothing fits.
  std::optional<Board> FindDeal();
  // Such a deal with a figure on `square`, or with none there.
  std::optional<Board> FindDeal(Square square, bool withFigure);

  // A deal whose clue read now (every figure of `found` gone) differs from
  // `shown` at one square of `clues` at least; none when every deal that
  // fits shows them all. The search's own clauses are switched off after it.
  std::optional<Board> FindDealWithOtherClue(const std::vector<ClueAt>& clues,
                                             const std::vector<FoundFigure>& found);
  std::optional<Board> FindDealWithOtherClue(Square at, const KindList& shown,
                                             const std::vector<FoundFigure>& found) {
    return FindDealWithOtherClue({{at, shown}}, found);
  }

  // Asks the solver to try `withFigure` on `square` first in later searches,
  // so that successive deals differ where it matters.
  void Prefer(Square square, bool withFigure);

 private:
  DealOptions options_;
  int roundsForgotten_ = 0;
  std::unique_ptr<DealFormula> formula_;
};

}  // namespace quadrilla
