#include "deduction/hint.h"

#include <algorithm>
#include <cstdlib>

#include "deduction/analysis.h"
#include "deduction/reach.h"
#include "deduction/threatpatterns.h"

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

// The first candidate that no deal gives the other way (a figure for a
// step, none for a mark); deals found on the way are kept to rule out
// later candidates without a call.
std::optional<Square> FirstProven(Deducer& deducer, std::vector<Board>& deals,
                                  const std::vector<Candidate>& candidates, bool withFigure) {
  for (const Candidate& c : candidates) {
    if (AnyDealHas(deals, c.square, !withFigure)) continue;
    std::optional<Board> other = deducer.FindDeal(c.square, !withFigure);
    if (!other) return c.square;
    deals.push_back(*other);
  }
  return std::nullopt;
}

// The open squares the queen can walk to, nearest first.
std::vector<Candidate> OpenByDistance(const Observations& seen) {
  const Grid<int> steps = StepsFromQueen(seen);
  std::vector<Candidate> candidates;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!seen.Covered(square) && steps(square) >= 0) candidates.push_back({square, steps(square)});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  return candidates;
}

// Whether the clue read at `square` now is already in the record without
// a solver call: the last reading there came after every find that could
// change it. The queen's own square always is: the rules read it after
// every find.
bool ReadingStillHolds(const Observations& seen, Square square) {
  int lastReading = -1;
  for (const Clue& clue : seen.clues()) {
    if (clue.at == square) lastReading = std::max(lastReading, clue.foundBefore);
  }
  if (lastReading < 0) return false;
  const auto since = seen.found().begin() + lastReading;
  return std::none_of(since, seen.found().end(),
                      [&](const FoundFigure& figure) {
                        return RemovalCanChangeThreatsAt(square, figure.square, figure.kind);
                      });
}

// The first of `squares` where two of the deals' threat maps show
// different clues; squares.size() when there is none.
std::size_t FirstWhereDealsDiffer(const std::vector<Square>& squares, const std::vector<ThreatMaps>& threats) {
  for (std::size_t i = 0; i < squares.size(); ++i) {
    const KindList first = ThreatKindsAt(threats.front(), squares[i]);
    for (std::size_t j = 1; j < threats.size(); ++j) {
      if (!(ThreatKindsAt(threats[j], squares[i]) == first)) return i;
    }
  }
  return squares.size();
}

}  // namespace

// The nearest square whose clue two deals show differently, exactly: the
// deals at hand name a nearest candidate so far, and one solver call asks
// for a deal that differs from the first at some nearer square. When none
// does, that candidate is the nearest (or there is none at all): in a
// round where nothing is proven, one call that finds no deal settles
// every clue at once.
std::optional<Square> SquareToReadAgain(Deducer& deducer, const Observations& seen,
                                        std::vector<Board>& deals) {
  std::vector<Square> squares;
  for (const Candidate& c : OpenByDistance(seen)) {
    if (!ReadingStillHolds(seen, c.square)) squares.push_back(c.square);
  }
  if (squares.empty()) return std::nullopt;
  if (deals.empty()) {
    const std::optional<Board> deal = deducer.FindDeal();
    if (!deal) return std::nullopt;
    deals.push_back(*deal);
  }
  std::vector<ThreatMaps> threats;
  for (const Board& deal : deals) threats.push_back(ThreatsNow(deal, seen));
  for (;;) {
    const std::size_t nearest = FirstWhereDealsDiffer(squares, threats);
    std::vector<ClueAt> nearer;
    for (std::size_t i = 0; i < nearest; ++i) {
      nearer.push_back({squares[i], ThreatKindsAt(threats.front(), squares[i])});
    }
    const std::optional<Board> other =
        nearer.empty() ? std::nullopt : deducer.FindDealWithOtherClue(nearer, seen.found());
    if (!other) {
      if (nearest == squares.size()) return std::nullopt;
      return squares[nearest];
    }
    deals.push_back(*other);
    threats.push_back(ThreatsNow(*other, seen));
  }
}

std::optional<HintMove> Hint(const Observations& seen) {
  Deducer deducer(seen.options());
  deducer.Learn(seen);
  std::vector<Board> deals;
  return Hint(deducer, seen, deals);
}

std::optional<HintMove> Hint(Deducer& deducer, const Observations& seen, std::vector<Board>& deals,
                             bool readings) {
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
  const auto step = FirstProven(deducer, deals, CoveredByDistance(seen, /*onlyReachable=*/true), false);
  if (step) return proof(*step, HintAction::Step);
  const auto mark = FirstProven(deducer, deals, CoveredByDistance(seen, /*onlyReachable=*/false), true);
  if (mark) return proof(*mark, HintAction::Mark);
  if (!readings) return std::nullopt;
  if (const std::optional<Square> square = SquareToReadAgain(deducer, seen, deals)) {
    return HintMove{*square, HintAction::ReadAgain};
  }
  return std::nullopt;
}

}  // namespace quadrilla
