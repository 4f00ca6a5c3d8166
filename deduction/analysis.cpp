/*
 * Sorts the board into empty, figure and either. Squares that the record, the deal's rules or an
 * earlier verdict settle are decided without the solver; the others form the doubtful list that
 * goes to Settler. There each deal that fits can witness for many doubtful squares at once, and a
 * square is proven when no deal is found for its missing side. The grids hold indexes into
 * analysis.deals, so deals are only appended.
 */
#include "deduction/analysis.h"

#include <algorithm>
#include <cstdlib>


namespace quadrilla {
namespace {

bool FoundOn(const Observations& seen, Square square) {
  return std::any_of(seen.found().begin(), seen.found().end(),
                     [&](const FoundFigure& figure) { return figure.square == square; });
}

// Settles the squares still open to doubt, one solver call each at most:
// every deal found settles "either way" for many squares at once.
class Settler {
 public:
  Settler(Deducer& deducer, Analysis& analysis) : deducer_(deducer), analysis_(analysis) {}

  void Settle(const std::vector<Square>& doubtful, const std::vector<Board>& earlierDeals,
              const Observations& seen) {
    for (const Board& deal : earlierDeals) {
      if (StillFits(deal, seen)) Record(deal, doubtful);
    }
    // Past this block at least one deal is recorded, so every doubtful square has a witness on one
    // side. On failure the doubtful squares stay Either with both indexes at -1, so consistent
    // must be read before any witness.
    if (analysis_.deals.empty()) {
      const std::optional<Board> first = deducer_.FindDeal();
      if (!first) {
        analysis_.consistent = false;
        return;
      }
      Record(*first, doubtful);
    }
    for (Square square : doubtful) {
      const bool seenWith = analysis_.withFigure(square) >= 0;
      const bool seenWithout = analysis_.withoutFigure(square) >= 0;
      if (!(seenWith && seenWithout)) {
        PreferUnseen(doubtful);
        // Exactly one side is missing here. With withFigure at -1 and withoutFigure at 0, the call
        // asks for a deal with a figure; if there is none, withFigure stays -1 and the verdict
        // becomes Empty.
        if (const auto deal = deducer_.FindDeal(square, !seenWith)) Record(*deal, doubtful);
      }
      const bool with = analysis_.withFigure(square) >= 0;
      const bool without = analysis_.withoutFigure(square) >= 0;
      analysis_.verdict(square) =
          with && without ? Certainty::Either : (with ? Certainty::Figure : Certainty::Empty);
    }
  }

 private:
  void Record(const Board& deal, const std::vector<Square>& doubtful) {
    // A deal that witnesses nothing new is not kept.
    const bool useful = std::any_of(doubtful.begin(), doubtful.end(), [&](Square square) {
      return (deal(square) ? analysis_.withFigure(square) : analysis_.withoutFigure(square)) < 0;
    });
    // The first deal is kept even when no square is doubtful, so an empty list means that no
    // fitting deal has turned up yet.
    if (!useful && !analysis_.deals.empty()) return;
    const int index = static_cast<int>(analysis_.deals.size());
    analysis_.deals.push_back(deal);
    for (Square square : doubtful) {
      int& witness = deal(square) ? analysis_.withFigure(square) : analysis_.withoutFigure(square);
      if (witness < 0) witness = index;
    }
  }

  // The next deal should differ where no deal has differed yet.
  void PreferUnseen(const std::vector<Square>& doubtful) {
    for (Square square : doubtful) {
      const bool seenWith = analysis_.withFigure(square) >= 0;
      const bool seenWithout = analysis_.withoutFigure(square) >= 0;
      // This only steers the search and excludes no deal: a square seen only with a figure is
      // preferred empty, and the reverse.
      if (seenWith != seenWithout) deducer_.Prefer(square, seenWithout);
    }
  }

  Deducer& deducer_;
  Analysis& analysis_;
};

}  // namespace

// Clues with the same figures found before them read one threat map.
bool StillFits(const Board& deal, const Observations& seen) {
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (seen.knownEmpty()(col, row) && deal(col, row)) return false;
    }
  }
  for (const FoundFigure& figure : seen.found()) {
    if (deal(figure.square) != figure.kind) return false;
  }
  Board then = deal;
  int removed = 0;
  std::optional<ThreatMaps> threats;
  for (const Clue& clue : seen.clues()) {
    // Each new map starts again from the whole deal. With foundBefore 0, 0, 2 the second clue
    // reuses the first map, and the third clears the first two found squares and computes another.
    if (!threats || clue.foundBefore != removed) {
      then = deal;
      for (removed = 0; removed < clue.foundBefore; ++removed) {
        then(seen.found()[static_cast<std::size_t>(removed)].square) = kNoFigure;
      }
      threats = ThreatsOf(then);
    }
    if (!(ThreatKindsAt(*threats, clue.at) == clue.shown)) return false;
  }
  return true;
}

ThreatMaps ThreatsNow(const Board& deal, const Observations& seen) {
  Board now = deal;
  for (const FoundFigure& figure : seen.found()) now(figure.square) = kNoFigure;
  return ThreatsOf(now);
}

Analysis Analyse(const Observations& seen) {
  Deducer deducer(seen.options());
  deducer.Learn(seen);
  Grid<Certainty> earlier;
  earlier.Fill(Certainty::Either);
  return Analyse(deducer, seen, earlier);
}

Analysis Analyse(Deducer& deducer, const Observations& seen, const Grid<Certainty>& earlier,
                 const std::vector<Board>& earlierDeals) {
  Analysis analysis;
  analysis.withFigure.Fill(-1);
  analysis.withoutFigure.Fill(-1);
  std::vector<Square> doubtful;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      Certainty& verdict = analysis.verdict(square);
      if (!seen.Covered(square)) {
        verdict = FoundOn(seen, square) ? Certainty::Figure : Certainty::Empty;
      } else if (!MayHoldFigure(square, seen.options())) {
        verdict = Certainty::Empty;
      } else if (earlier(square) != Certainty::Either) {
        // No witness is sought for such a square, so both its indexes stay -1. The earlier
        // verdicts must come from the same round.
        verdict = earlier(square);
      } else {
        verdict = Certainty::Either;
        doubtful.push_back(square);
      }
    }
  }
  Settler(deducer, analysis).Settle(doubtful, earlierDeals, seen);
  return analysis;
}

}  // namespace quadrilla
