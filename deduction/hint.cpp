#include "deduction/hint.h"

#include <algorithm>
#include <cstdlib>

#include "deduction/reach.h"

namespace quadrilla {
namespace {

// A covered square and how far the hint looks before it: steps from the
// queen for a square she can step onto, squares apart for a mark.
struct Candidate {
  Square square;
  int distance;
};

std::vector<Candidate> CoveredByDistance(const Observations& seen, bool onlyReachable) {
  const Grid<int> steps = StepsFromQueen(seen);
  std::vector<Candidate> candidates;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!seen.Covered(square)) continue;
      if (onlyReachable && steps(square) < 0) continue;
      const int manhattan =
          std::abs(col - seen.queen().col) + std::abs(row - seen.queen().row);
      candidates.push_back({square, onlyReachable ? steps(square) : manhattan});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  return candidates;
}

bool AnyDealHas(const std::vector<Board>& deals, Square square, bool withFigure) {
  return std::any_of(deals.begin(), deals.end(), [&](const Board& deal) {
    return deal(square).has_value() == withFigure;
  });
}

// Whether no deal gives `square` the other way; deals found on the way are
// kept to rule out later candidates without a call.
bool Proven(Deducer& deducer, std::vector<Board>& deals, Square square, bool withFigure) {
  if (AnyDealHas(deals, square, !withFigure)) return false;
  std::optional<Board> other = deducer.FindDeal(square, !withFigure);
  if (!other) return true;
  deals.push_back(*other);
  return false;
}

}  // namespace

std::optional<HintMove> Hint(const Observations& seen) {
  Deducer deducer(seen.options());
  deducer.Learn(seen);
  std::vector<Board> deals;
  return Hint(deducer, seen, deals);
}

std::optional<HintMove> Hint(Deducer& deducer, const Observations& seen, std::vector<Board>& deals) {
  // A square with no deal the other way is proven only if some deal fits
  // at all. A candidate that is not proven shows that on the way, so the
  // solver is asked only when the first candidate looks proven.
  const auto proof = [&](Square square, HintAction action) -> std::optional<HintMove> {
    if (deals.empty()) {
      const std::optional<Board> deal = deducer.FindDeal();
      if (!deal) return std::nullopt;
      deals.push_back(*deal);
    }
    return HintMove{square, action};
  };
  for (const Candidate& c : CoveredByDistance(seen, /*onlyReachable=*/true)) {
    if (Proven(deducer, deals, c.square, /*withFigure=*/false)) return proof(c.square, HintAction::Step);
  }
  for (const Candidate& c : CoveredByDistance(seen, /*onlyReachable=*/false)) {
    if (Proven(deducer, deals, c.square, /*withFigure=*/true)) return proof(c.square, HintAction::Mark);
  }
  return std::nullopt;
}

}  // namespace quadrilla
