// Variables: one per (allowed square, kind) saying "a figure of this kind
// lies here in the deal", and one per allowed square saying "some figure
// lies here". Squares where no deal puts a figure have no variables.
//
// Clauses:
//  - a square holds at most one figure, and "some figure" is their or;
//  - per kind, exactly the deal's count, by a sequential counter;
//  - known empty squares hold nothing, found squares hold their kind;
//  - each clue, per kind: shown means some attack on the clue's square is
//    live, not shown means none is. An attack is live when its source holds
//    the kind and every square between is empty, both as the board stood
//    then: figures found before the clue count as gone.
#include "deduction/deducer.h"

#include <cadical.hpp>

#include <algorithm>
#include <vector>

#include "deduction/threatpatterns.h"

namespace quadrilla {

class DealFormula {
 public:
  explicit DealFormula(DealOptions options) : options_(options) {
    solver_.set("quiet", 1);
    // Many small searches under assumptions: pre- and inprocessing cost
    // more than they save here (measured: about twice as slow).
    solver_.configure("plain");
    // No deal is as plain as all squares empty or all full: looking for
    // such "lucky" assignments before every search only costs time.
    solver_.set("lucky", 0);
    // Every search starts from the phases the formula and the analysis set,
    // not from the last deal found, so that deals asked to differ soon do.
    solver_.set("forcephase", 1);
    NumberVariables();
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) AddSquareClauses({col, row});
    }
    for (Kind kind : kKindsInDisplayOrder) AddCount(kind);
    for (int var = 1; var <= lastVariable_; ++var) solver_.phase(-var);
    Forget();
  }

  // What a round's record adds is guarded by the round's own literal, which
  // every search assumes; forgetting sets it false for good, and the deal's
  // rules, the bulk of the formula, serve the next round.
  void Forget() {
    if (round_ != 0) Add({-round_});
    round_ = NewVariable();
    learnedEmpty_.Fill(false);
    learnedFound_ = 0;
    learnedClues_ = 0;
    lastClueAt_.Fill(-1);
  }

  void Learn(const Observations& seen) {
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        const Square square{col, row};
        if (!seen.knownEmpty()(square) || learnedEmpty_(square)) continue;
        learnedEmpty_(square) = true;
        if (const int occupied = Occupied(square)) AddForRound({-occupied});
      }
    }
    for (; learnedFound_ < seen.found().size(); ++learnedFound_) {
      const FoundFigure& figure = seen.found()[learnedFound_];
      const int holds = Holds(figure.square, figure.kind);
      AddForRound({holds != 0 ? holds : Contradiction()});
    }
    for (; learnedClues_ < seen.clues().size(); ++learnedClues_) {
      const Clue& clue = seen.clues()[learnedClues_];
      if (RepeatsLearnedClue(clue, seen)) continue;
      AddClue(clue, seen.found());
      lastClueAt_(clue.at) = static_cast<int>(learnedClues_);
    }
  }

  std::optional<Board> Solve(int assumption) {
    solver_.assume(round_);
    if (assumption != 0) solver_.assume(assumption);
    if (solver_.solve() != 10) return std::nullopt;
    Board deal;
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        for (Kind kind : kKindsInDisplayOrder) {
          const int holds = Holds({col, row}, kind);
          if (holds != 0 && solver_.val(holds) > 0) deal(col, row) = kind;
        }
      }
    }
    return deal;
  }

  int Occupied(Square square) const { return occupied_(square); }

  // Per square and kind a literal that implies the kind is shown there
  // though not in the clue, or the other way round; one of them must hold.
  // Every clause of the search hangs on a literal of its own, false for
  // good after it: the solver then drops them all as satisfied.
  std::optional<Board> SolveOtherClue(const std::vector<ClueAt>& clues, const std::vector<FoundFigure>& found) {
    SquareFlags gone;
    for (const FoundFigure& figure : found) gone(figure.square) = true;
    const int ask = NewVariable();
    std::vector<int> someKindDiffers{-ask};
    for (const ClueAt& clue : clues) AddOtherClue(ask, clue.at, clue.shown, gone, someKindDiffers);
    Add(someKindDiffers);
    std::optional<Board> deal = Solve(ask);
    Add({-ask});
    return deal;
  }

  void AddOtherClue(int ask, Square at, const KindList& shown, const SquareFlags& gone,
                    std::vector<int>& someKindDiffers) {
    for (Kind kind : kKindsInDisplayOrder) {
      const bool isShown = std::find(shown.begin(), shown.end(), kind) != shown.end();
      const int differs = NewVariable();
      std::vector<int> someLive{-differs};
      for (const Attack& attack : AttacksOn(kind, at)) {
        const int holds = Holds(attack.source, kind);
        if (holds == 0 || gone(attack.source)) continue;
        std::vector<int> blockers = Blockers(attack, gone);
        if (isShown) {
          blockers.push_back(-holds);
          blockers.push_back(-differs);
          AddUnder(ask, blockers);  // differs: this attack is not live
        } else {
          someLive.push_back(LiveAttack(holds, blockers, ask));
        }
      }
      if (isShown || someLive.size() > 1) {
        if (!isShown) AddUnder(ask, someLive);  // differs: some attack is live
        someKindDiffers.push_back(differs);
      }
    }
  }

  void Prefer(Square square, bool withFigure) {
    if (const int occupied = Occupied(square)) solver_.phase(withFigure ? occupied : -occupied);
  }

 private:
  int NewVariable() { return ++lastVariable_; }

  void NumberVariables() {
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        if (!MayHoldFigure({col, row}, options_)) continue;
        occupied_(col, row) = NewVariable();
        for (Kind kind : kKindsInDisplayOrder) holds_[Index(kind)](col, row) = NewVariable();
      }
    }
  }

  static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }
  int Holds(Square square, Kind kind) const { return holds_[Index(kind)](square); }

  void Add(std::initializer_list<int> clause) {
    for (int literal : clause) solver_.add(literal);
    solver_.add(0);
  }
  void Add(const std::vector<int>& clause) {
    for (int literal : clause) solver_.add(literal);
    solver_.add(0);
  }
  // Adds `clause`, to hold only while `guard` does.
  void AddUnder(int guard, std::vector<int> clause) {
    clause.push_back(-guard);
    Add(clause);
  }
  void AddForRound(const std::vector<int>& clause) { AddUnder(round_, clause); }
  // A literal that is always false, to state that nothing fits.
  int Contradiction() {
    if (falseVariable_ == 0) {
      falseVariable_ = NewVariable();
      Add({-falseVariable_});
    }
    return falseVariable_;
  }

  void AddSquareClauses(Square square) {
    const int occupied = Occupied(square);
    if (occupied == 0) return;
    std::vector<int> some{-occupied};
    for (Kind kind : kKindsInDisplayOrder) {
      some.push_back(Holds(square, kind));
      Add({-Holds(square, kind), occupied});
      for (Kind other : kKindsInDisplayOrder) {
        if (Index(other) > Index(kind)) Add({-Holds(square, kind), -Holds(square, other)});
      }
    }
    Add(some);
  }

  // Exactly the deal's number of figures of `kind`: atLeast[j] after the
  // i-th square is true exactly when j or more of the first i hold one.
  void AddCount(Kind kind) {
    const int target = FiguresOfKind(kind, options_.sets);
    std::vector<int> previous(static_cast<std::size_t>(target) + 2, 0);  // 0: false
    std::size_t squares = 0;
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        const int holds = Holds({col, row}, kind);
        if (holds == 0) continue;
        ++squares;
        std::vector<int> current(previous.size(), 0);
        // More figures than squares counted so far cannot be: those stay false.
        for (std::size_t j = 1; j < current.size() && j <= squares; ++j) {
          current[j] = NewVariable();
          const int below = j == 1 ? 0 : static_cast<int>(previous[j - 1]);
          DefineAtLeast(current[j], previous[j], holds, below, j == 1);
        }
        previous = current;
      }
    }
    const std::size_t exact = static_cast<std::size_t>(target);
    Add({previous[exact] != 0 ? previous[exact] : Contradiction()});
    if (previous[exact + 1] != 0) Add({-previous[exact + 1]});
  }

  // now <-> before or (holds and (first or below)); 0 stands for false.
  void DefineAtLeast(int now, int before, int holds, int below, bool first) {
    if (before != 0) Add({-before, now});
    if (first) {
      Add({-holds, now});
    } else if (below != 0) {
      Add({-holds, -below, now});
    }
    std::vector<int> needsHolds{-now, holds};
    if (before != 0) needsHolds.push_back(before);
    Add(needsHolds);
    if (!first) {
      std::vector<int> needsBelow{-now};
      if (below != 0) needsBelow.push_back(below);
      if (before != 0) needsBelow.push_back(before);
      Add(needsBelow);
    }
  }

  // The squares between an attack's source and its target that may hold a
  // figure, as literals "a figure lies here"; those in `gone` count as empty.
  std::vector<int> Blockers(const Attack& attack, const SquareFlags& gone) const {
    std::vector<int> blockers;
    for (int i = 0; i < attack.betweenCount; ++i) {
      const Square between = attack.between[static_cast<std::size_t>(i)];
      if (Occupied(between) != 0 && !gone(between)) blockers.push_back(Occupied(between));
    }
    return blockers;
  }

  // A clue that shows what the last one learned at its square showed, with
  // no figure found between them that could change it, states the same
  // clauses again: a queen walking to and fro repeats most of hers.
  bool RepeatsLearnedClue(const Clue& clue, const Observations& seen) const {
    const int last = lastClueAt_(clue.at);
    if (last < 0) return false;
    const Clue& before = seen.clues()[static_cast<std::size_t>(last)];
    if (!(before.shown == clue.shown)) return false;
    for (int i = before.foundBefore; i < clue.foundBefore; ++i) {
      const FoundFigure& gone = seen.found()[static_cast<std::size_t>(i)];
      if (RemovalCanChangeThreatsAt(clue.at, gone.square, gone.kind)) return false;
    }
    return true;
  }

  void AddClue(const Clue& clue, const std::vector<FoundFigure>& found) {
    SquareFlags gone;  // found before the clue: neither threatens nor blocks
    for (int i = 0; i < clue.foundBefore; ++i) gone(found[static_cast<std::size_t>(i)].square) = true;
    for (Kind kind : kKindsInDisplayOrder) {
      const bool isShown = std::find(clue.shown.begin(), clue.shown.end(), kind) != clue.shown.end();
      std::vector<int> someLive;
      for (const Attack& attack : AttacksOn(kind, clue.at)) {
        const int holds = Holds(attack.source, kind);
        if (holds == 0 || gone(attack.source)) continue;
        std::vector<int> blockers = Blockers(attack, gone);
        if (isShown) {
          someLive.push_back(LiveAttack(holds, blockers, round_));
        } else {
          blockers.push_back(-holds);
          AddForRound(blockers);  // the source is empty or something stands between
        }
      }
      if (isShown) {
        AddForRound(someLive);
      }
    }
  }

  // A literal that implies the attack is live, while `guard` holds (the
  // round's record, or one search).
  int LiveAttack(int holds, const std::vector<int>& blockers, int guard) {
    if (blockers.empty()) return holds;
    const int live = NewVariable();
    AddUnder(guard, {-live, holds});
    for (int blocker : blockers) AddUnder(guard, {-live, -blocker});
    solver_.phase(-live);
    return live;
  }

  DealOptions options_;
  CaDiCaL::Solver solver_;
  int lastVariable_ = 0;
  int falseVariable_ = 0;
  int round_ = 0;  // true while the current round's record holds
  Grid<int> occupied_;
  std::array<Grid<int>, kKindCount> holds_{};
  SquareFlags learnedEmpty_;
  std::size_t learnedFound_ = 0;
  std::size_t learnedClues_ = 0;
  Grid<int> lastClueAt_;  // the last clue learned at each square, by index; -1: none
};

// Forgotten rounds leave their clauses behind, satisfied but still in the
// solver's way: after this many the formula is built afresh.
constexpr int kRoundsBeforeRebuild = 8;

Deducer::Deducer(DealOptions options)
    : options_(options), formula_(std::make_unique<DealFormula>(options)) {}
Deducer::~Deducer() = default;

void Deducer::Learn(const Observations& seen) { formula_->Learn(seen); }

void Deducer::Forget() {
  if (++roundsForgotten_ % kRoundsBeforeRebuild == 0) {
    formula_ = std::make_unique<DealFormula>(options_);
  } else {
    formula_->Forget();
  }
}

std::optional<Board> Deducer::FindDeal() { return formula_->Solve(0); }

std::optional<Board> Deducer::FindDeal(Square square, bool withFigure) {
  const int occupied = formula_->Occupied(square);
  if (occupied == 0) {
    // No deal puts a figure here.
    if (withFigure) return std::nullopt;
    return formula_->Solve(0);
  }
  return formula_->Solve(withFigure ? occupied : -occupied);
}

std::optional<Board> Deducer::FindDealWithOtherClue(const std::vector<ClueAt>& clues,
                                                    const std::vector<FoundFigure>& found) {
  return formula_->SolveOtherClue(clues, found);
}

void Deducer::Prefer(Square square, bool withFigure) { formula_->Prefer(square, withFigure); }

}  // namespace quadrilla
