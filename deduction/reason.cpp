// The facts as a CaDiCaL formula, each fact's clauses guarded by a literal
// of its own: assuming a set of those literals asks about that set of facts
// alone. The rules are unguarded. When the move's contrary fails under the
// facts, the solver's failed assumptions are a first reason; each fact is
// then left out in turn, from the farthest from the move's square on, and
// stays out when the rest still prove the move (deletion to a minimal set).
// A fact kept is needed, and the deal the solver found without it is its
// witness: leaving a fact out of a larger set lets that deal in, so it is
// let in by the smaller final set too.
//
// The encoding is written apart from the deducer's on purpose: a reason
// that this formula finds sufficient and the deducer's hint agree only
// when both read the rules and the clues the same way.
#include "deduction/reason.h"

#include <cadical.hpp>

#include <algorithm>
#include <cstdlib>

#include "deduction/threatpatterns.h"

namespace quadrilla {
namespace {

bool Lists(const KindList& kinds, Kind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

class FactFormula {
 public:
  explicit FactFormula(const Observations& seen) : seen_(seen) {
    solver_.set("quiet", 1);
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) AddSquare({col, row});
    }
    for (Kind kind : kKindsInDisplayOrder) AddExactly(kind, FiguresOfKind(kind, seen.options().sets));
  }

  // The fact's clauses under a new literal, which is returned.
  int Add(const Fact& fact) {
    const int guard = ++variables_;
    switch (fact.type) {
      case FactType::Free:
        if (occupied_(fact.square) != 0) Clause({-guard, -occupied_(fact.square)});
        break;
      case FactType::Found: Clause({-guard, Holds(fact.square, fact.kind)}); break;
      case FactType::Shown: AddShown(guard, fact); break;
      case FactType::NotShown: AddNotShown(guard, fact); break;
    }
    return guard;
  }

  // A literal true exactly when `move` is wrong; none when the rules alone
  // rule that out, or when nothing can make it right.
  std::optional<int> Contrary(const HintMove& move) const {
    const int occupied = occupied_(move.square);
    if (occupied == 0) return std::nullopt;
    return move.action == HintAction::Mark ? -occupied : occupied;
  }

  // Whether some deal obeys the rules and `assumed`.
  bool Satisfiable(const std::vector<int>& assumed) {
    for (int literal : assumed) solver_.assume(literal);
    return solver_.solve() == 10;
  }
  bool Failed(int literal) { return solver_.failed(literal); }

  Board Deal() {
    Board deal;
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        for (Kind kind : kKindsInDisplayOrder) {
          const int holds = holds_[static_cast<std::size_t>(kind)](col, row);
          if (holds != 0 && solver_.val(holds) > 0) deal(col, row) = kind;
        }
      }
    }
    return deal;
  }

 private:
  void Clause(const std::vector<int>& literals) {
    for (int literal : literals) solver_.add(literal);
    solver_.add(0);
  }

  // 0 (false) where the rules put no figure.
  int Holds(Square square, Kind kind) const { return holds_[static_cast<std::size_t>(kind)](square); }

  // "Occupied" is the or of the kinds, at most one kind per square.
  void AddSquare(Square square) {
    if (!MayHoldFigure(square, seen_.options())) return;
    const int occupied = ++variables_;
    occupied_(square) = occupied;
    std::vector<int> someKind{-occupied};
    for (Kind kind : kKindsInDisplayOrder) {
      const int holds = ++variables_;
      holds_[static_cast<std::size_t>(kind)](square) = holds;
      someKind.push_back(holds);
      Clause({-holds, occupied});
      for (Kind earlier : kKindsInDisplayOrder) {
        if (earlier == kind) break;
        Clause({-holds, -Holds(square, earlier)});
      }
    }
    Clause(someKind);
  }

  // Exactly `count` squares hold `kind`: a sequential counter over the
  // squares in order, reached[k - 1] saying "at least k of the squares so
  // far", kept only up to count + 1.
  void AddExactly(Kind kind, int count) {
    const auto cap = static_cast<std::size_t>(count) + 1;
    std::vector<int> reached;
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        const int holds = Holds({col, row}, kind);
        if (holds == 0) continue;
        std::vector<int> next;
        for (std::size_t k = 1; k <= std::min(cap, reached.size() + 1); ++k) {
          const int before = k <= reached.size() ? reached[k - 1] : 0;
          const int belowBefore = k == 1 ? 0 : reached[k - 2];
          const int now = ++variables_;
          // now <-> before or (holds and k-1 reached before)
          if (before != 0) Clause({-before, now});
          if (k == 1) {
            Clause({-holds, now});
            Clause(before != 0 ? std::vector<int>{-now, before, holds} : std::vector<int>{-now, holds});
          } else {
            Clause({-holds, -belowBefore, now});
            Clause(before != 0 ? std::vector<int>{-now, before, holds} : std::vector<int>{-now, holds});
            Clause(before != 0 ? std::vector<int>{-now, before, belowBefore}
                               : std::vector<int>{-now, belowBefore});
          }
          next.push_back(now);
        }
        reached = std::move(next);
      }
    }
    const auto need = static_cast<std::size_t>(count);
    if (need > 0) Clause({need <= reached.size() ? reached[need - 1] : Never()});
    if (cap <= reached.size()) Clause({-reached[cap - 1]});
  }

  int Never() {
    const int never = ++variables_;
    Clause({-never});
    return never;
  }

  // The found figures gone from the board when `clue` was read.
  SquareFlags GoneAt(const Clue& clue) const {
    SquareFlags gone;
    for (int i = 0; i < clue.foundBefore; ++i) gone(seen_.found()[static_cast<std::size_t>(i)].square) = true;
    return gone;
  }

  // Each way `kind` can reach the clue's square: its source's literal and
  // the occupied literals of the squares between (gone ones left out).
  template <typename Each>
  void ForEachAttack(const Fact& fact, Each each) const {
    const Clue& clue = seen_.clues()[static_cast<std::size_t>(fact.clue)];
    const SquareFlags gone = GoneAt(clue);
    for (const Attack& attack : AttacksOn(fact.kind, clue.at)) {
      const int holds = Holds(attack.source, fact.kind);
      if (holds == 0 || gone(attack.source)) continue;
      std::vector<int> blockers;
      for (int i = 0; i < attack.betweenCount; ++i) {
        const Square between = attack.between[static_cast<std::size_t>(i)];
        if (occupied_(between) != 0 && !gone(between)) blockers.push_back(occupied_(between));
      }
      each(holds, blockers);
    }
  }

  void AddShown(int guard, const Fact& fact) {
    std::vector<int> someLive{-guard};
    ForEachAttack(fact, [&](int holds, const std::vector<int>& blockers) {
      const int live = ++variables_;
      Clause({-live, holds});
      for (int blocker : blockers) Clause({-live, -blocker});
      someLive.push_back(live);
    });
    Clause(someLive);
  }

  void AddNotShown(int guard, const Fact& fact) {
    ForEachAttack(fact, [&](int holds, std::vector<int> blockers) {
      blockers.push_back(-holds);
      blockers.push_back(-guard);
      Clause(blockers);
    });
  }

  const Observations& seen_;
  CaDiCaL::Solver solver_;
  int variables_ = 0;
  Grid<int> occupied_;
  std::array<Grid<int>, kKindCount> holds_{};
};

int Distance(Square a, Square b) { return std::max(std::abs(a.col - b.col), std::abs(a.row - b.row)); }

// The order facts are tried for leaving out: the farthest from the move's
// square first, so that the reason keeps to what lies near it; among equals
// the free squares first (they are many and tell least), then what was not
// shown, then what was shown and found.
std::vector<std::size_t> DeletionOrder(const std::vector<Fact>& facts, Square target) {
  std::vector<std::size_t> order(facts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto rank = [&](const Fact& fact) {
    const int kindRank = fact.type == FactType::Free ? 0 : fact.type == FactType::NotShown ? 1 : 2;
    return -Distance(fact.square, target) * 4 + kindRank;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rank(facts[a]) < rank(facts[b]); });
  return order;
}

}  // namespace

std::vector<Fact> FactsOf(const Observations& seen) {
  std::vector<Fact> facts;
  for (std::size_t i = 0; i < seen.clues().size(); ++i) {
    const Clue& clue = seen.clues()[i];
    for (Kind kind : kKindsInDisplayOrder) {
      facts.push_back({Lists(clue.shown, kind) ? FactType::Shown : FactType::NotShown, clue.at, kind,
                       static_cast<int>(i)});
    }
  }
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (seen.knownEmpty()(col, row)) facts.push_back({FactType::Free, {col, row}});
    }
  }
  for (const FoundFigure& figure : seen.found()) facts.push_back({FactType::Found, figure.square, figure.kind});
  return facts;
}

std::optional<Reason> FindReason(const Observations& seen, const HintMove& move) {
  if (move.action != HintAction::Step && move.action != HintAction::Mark) return std::nullopt;
  FactFormula formula(seen);
  Reason reason{move, {}, {}};
  const std::optional<int> contrary = formula.Contrary(move);
  if (!contrary) {
    // The rules alone keep a figure off the square; nothing marks it.
    if (move.action == HintAction::Mark) return std::nullopt;
    return reason;
  }
  const std::vector<Fact> all = FactsOf(seen);
  std::vector<int> guards;
  for (const Fact& fact : all) guards.push_back(formula.Add(fact));

  // The candidates still in, by index into `all`.
  std::vector<bool> in(all.size(), true);
  const auto assumed = [&](std::optional<std::size_t> without) {
    std::vector<int> literals{*contrary};
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (in[i] && i != without) literals.push_back(guards[i]);
    }
    return literals;
  };
  // After a failed search only the facts the solver used stay in.
  const auto keepFailed = [&] {
    for (std::size_t i = 0; i < all.size(); ++i) in[i] = in[i] && formula.Failed(guards[i]);
  };
  if (formula.Satisfiable(assumed(std::nullopt))) return std::nullopt;
  keepFailed();

  std::vector<Board> witnessOf(all.size());
  for (std::size_t i : DeletionOrder(all, move.square)) {
    if (!in[i]) continue;
    if (formula.Satisfiable(assumed(i))) {
      witnessOf[i] = formula.Deal();
    } else {
      in[i] = false;
      keepFailed();
    }
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!in[i]) continue;
    reason.facts.push_back(all[i]);
    reason.witnesses.push_back(witnessOf[i]);
  }
  return reason;
}

bool FactsProve(const Observations& seen, const std::vector<Fact>& facts, const HintMove& move) {
  FactFormula formula(seen);
  const std::optional<int> contrary = formula.Contrary(move);
  if (!contrary) return move.action == HintAction::Step;
  std::vector<int> assumed{*contrary};
  for (const Fact& fact : facts) assumed.push_back(formula.Add(fact));
  return !formula.Satisfiable(assumed);
}

}  // namespace quadrilla
