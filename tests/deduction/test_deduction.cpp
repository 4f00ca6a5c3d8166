// The deduction checked by certificates rather than restated: every "either
// way" verdict brings two deals, each replayed against every observation
// with the rules' own threat maps, and every certain verdict is checked
// against the true deal. Rounds are played by a random player to random
// depths for every option set; a small table of hand-made positions shows
// answers a person can see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <string>
#include <vector>

#include "deduction/analysis.h"
#include "deduction/hint.h"
#include "deduction/reach.h"
#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/random.h"
#include "game/threats.h"
#include "random_rounds.h"

#ifndef QUADRILLA_DEDUCTION_ROUNDS
#define QUADRILLA_DEDUCTION_ROUNDS 10000
#endif

namespace quadrilla {
namespace {

constexpr int kRounds = QUADRILLA_DEDUCTION_ROUNDS;

KindList Kinds(std::initializer_list<Kind> kinds) {
  KindList list;
  for (Kind kind : kKindsInDisplayOrder) {
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) list.kinds[list.count++] = kind;
  }
  return list;
}

void CheckCertificates(const Board& deal, const Observations& seen, const Analysis& analysis) {
  ASSERT_TRUE(analysis.consistent);
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      SCOPED_TRACE(SquareText(square));
      switch (analysis.verdict(square)) {
        case Certainty::Empty: ASSERT_FALSE(deal(square).has_value()); break;
        case Certainty::Figure: ASSERT_TRUE(deal(square).has_value()); break;
        case Certainty::Either:
          ASSERT_TRUE(seen.Covered(square));
          ASSERT_TRUE(analysis.WitnessWith(square)(square).has_value());
          ASSERT_FALSE(analysis.WitnessWithout(square)(square).has_value());
          ASSERT_EQ(Misfit(analysis.WitnessWith(square), seen), "");
          ASSERT_EQ(Misfit(analysis.WitnessWithout(square), seen), "");
          break;
      }
    }
  }
}

// Half the rounds are analysed afresh, half by one deducer per option set
// that forgets each round before it learns the next.
TEST(Deduction, CertificatesHoldOverRandomRounds) {
  int settled = 0;
  int doubtful = 0;
  std::array<Deducer, 4> reused = {Deducer({1, true}), Deducer({2, true}), Deducer({1, false}),
                                   Deducer({2, false})};
  Grid<Certainty> nothingProven;
  nothingProven.Fill(Certainty::Either);
  for (int seed = 0; seed < kRounds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const DealOptions options{1 + seed % 2, (seed / 2) % 2 == 0};
    SeededRandom random(static_cast<std::uint64_t>(seed));
    const Board deal = DealFigures(options.sets, options.protectedArea, random);
    const PlayedRound round = PlayRandomly(deal, options, random);
    ASSERT_EQ(Misfit(deal, round.seen()), "") << "the true deal fits its own round";
    Deducer& deducer = reused[static_cast<std::size_t>(seed % 4)];
    deducer.Forget();
    deducer.Learn(round.seen());
    const Analysis analysis = seed % 8 < 4 ? Analyse(round.seen())
                                           : Analyse(deducer, round.seen(), nothingProven);
    CheckCertificates(deal, round.seen(), analysis);
    if (HasFatalFailure()) return;
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        if (!round.seen().Covered({col, row})) continue;
        ++(analysis.verdict(col, row) == Certainty::Either ? doubtful : settled);
      }
    }
  }
  // Both kinds of answer occur, so neither half of the check is idle.
  EXPECT_GT(settled, kRounds);
  EXPECT_GT(doubtful, kRounds);
}

// Witness deals of the round's start, offered to the analysis of the round
// grown since: those that no longer fit must not count, the verdicts are the
// ones a fresh analysis finds, and every certificate holds.
TEST(Deduction, EarlierWitnessesCountOnlyWhileTheyFit) {
  int reused = 0;
  int misfits = 0;
  for (int seed = 0; seed < kRounds / 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const DealOptions options{1 + seed % 2, (seed / 2) % 2 == 0};
    SeededRandom random(static_cast<std::uint64_t>(seed) + 4242);
    const Board deal = DealFigures(options.sets, options.protectedArea, random);
    const Analysis atStart = Analyse(PlayedRound(deal, options).seen());
    const PlayedRound round = PlayRandomly(deal, options, random);
    Deducer deducer(options);
    deducer.Learn(round.seen());
    const Analysis later = Analyse(deducer, round.seen(), atStart.verdict, atStart.deals);
    CheckCertificates(deal, round.seen(), later);
    if (HasFatalFailure()) return;
    const Analysis fresh = Analyse(round.seen());
    ASSERT_TRUE(later.verdict == fresh.verdict);
    for (const Board& earlier : atStart.deals) {
      const bool fits = Misfit(earlier, round.seen()).empty();
      const bool kept = std::find(later.deals.begin(), later.deals.end(), earlier) != later.deals.end();
      if (!fits) {
        ASSERT_FALSE(kept) << "a deal that no longer fits was kept";
        ++misfits;
      }
      if (kept) ++reused;
    }
  }
  // Both occur, so neither half of the check is idle.
  EXPECT_GT(reused, 0);
  EXPECT_GT(misfits, 0);
}

// The clue `deal` shows at `square` now, every found figure gone.
KindList ClueNow(const Board& deal, const Observations& seen, Square square) {
  Board now = deal;
  for (const FoundFigure& figure : seen.found()) now(figure.square) = kNoFigure;
  return ThreatKindsAt(ThreatsOf(now), square);
}

// Whether the analysis proves a move a step or a mark would make: a
// covered square free next to the queen's walk, or a figure anywhere.
bool StepOrMarkProven(const Observations& seen) {
  const Analysis analysis = Analyse(seen);
  const Grid<int> steps = StepsFromQueen(seen);
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (!seen.Covered({col, row})) continue;
      if (analysis.verdict(col, row) == Certainty::Figure) return true;
      if (analysis.verdict(col, row) == Certainty::Empty && steps(col, row) > 0) return true;
    }
  }
  return false;
}

// Counts of the hints checked, by what they proposed.
struct HintsChecked {
  int steps = 0;
  int marks = 0;
  int readings = 0;
  int nothing = 0;
};

// One hint against its certificate, in the round as it stands (the true
// deal known):
//  - a step or a mark: the true deal agrees, and a step borders the walk;
//  - a clue to read again: no step or mark is proven, the square is open
//    and within the walk, and two deals that fit the record (the true one
//    and one the solver finds, each checked against every observation)
//    show different clues there now;
//  - nothing: no step or mark is proven, and at every open square within
//    the walk no deal that fits the record shows another clue now than the
//    true deal does (the solver finds none).
void CheckHint(const std::optional<HintMove>& hint, const PlayedRound& round, HintsChecked& checked) {
  const Observations& seen = round.seen();
  const Grid<int> steps = StepsFromQueen(seen);
  Deducer deducer(seen.options());
  deducer.Learn(seen);
  if (!hint) {
    ++checked.nothing;
    ASSERT_FALSE(StepOrMarkProven(seen));
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        const Square square{col, row};
        if (seen.Covered(square) || steps(square) < 0) continue;
        const KindList truth = ClueNow(round.hidden(), seen, square);
        ASSERT_FALSE(deducer.FindDealWithOtherClue(square, truth, seen.found()).has_value())
            << "another clue could show at " << SquareText(square);
      }
    }
    return;
  }
  const Square square = hint->square;
  SCOPED_TRACE("hint at " + SquareText(square));
  switch (hint->action) {
    case HintAction::Mark:
      ++checked.marks;
      ASSERT_TRUE(seen.Covered(square));
      ASSERT_TRUE(round.hidden()(square).has_value());
      break;
    case HintAction::Step:
      ++checked.steps;
      ASSERT_TRUE(seen.Covered(square));
      ASSERT_FALSE(round.hidden()(square).has_value());
      ASSERT_GT(steps(square), 0);
      break;
    case HintAction::ReadAgain: {
      ++checked.readings;
      ASSERT_FALSE(seen.Covered(square));
      ASSERT_GT(steps(square), 0) << "within the walk, and not where the queen stands";
      ASSERT_FALSE(StepOrMarkProven(seen)) << "a proven step or mark comes first";
      const KindList truth = ClueNow(round.hidden(), seen, square);
      const std::optional<Board> other = deducer.FindDealWithOtherClue(square, truth, seen.found());
      ASSERT_TRUE(other.has_value());
      ASSERT_EQ(Misfit(*other, seen), "");
      ASSERT_FALSE(ClueNow(*other, seen, square) == truth);
      break;
    }
  }
}

// Rounds played at random to a random depth, then by the hint alone until
// it has nothing to say or the round is won: every hint on the way holds
// its certificate, and so does its silence.
TEST(Deduction, EveryHintAndEverySilenceHoldsItsCertificate) {
  const int rounds = std::max(16, kRounds / 50);
  HintsChecked checked;
  for (int seed = 0; seed < rounds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const DealOptions options{1 + seed % 2, (seed / 2) % 2 == 0};
    SeededRandom random(static_cast<std::uint64_t>(seed) + 7777);
    const Board deal = DealFigures(options.sets, options.protectedArea, random);
    PlayedRound round = PlayRandomly(deal, options, random);
    for (int move = 0; move < 60 && !round.Won(); ++move) {
      const std::optional<HintMove> hint = Hint(round.seen());
      CheckHint(hint, round, checked);
      if (HasFatalFailure() || !hint) break;
      if (hint->action == HintAction::Mark) {
        ASSERT_TRUE(round.Mark(hint->square));
        continue;
      }
      for (Direction arrow : WayTo(round.seen(), hint->square)) ASSERT_TRUE(round.Move(arrow));
      ASSERT_EQ(round.queen(), hint->square);
    }
    if (HasFatalFailure()) return;
  }
  // Every kind of answer occurs, so no part of the check is idle.
  EXPECT_GT(checked.steps, rounds);
  EXPECT_GT(checked.marks, rounds);
  EXPECT_GT(checked.readings, rounds / 8);
  EXPECT_GT(checked.nothing, rounds / 8);
  std::printf("checked %d steps, %d marks, %d readings, %d silences\n", checked.steps, checked.marks,
              checked.readings, checked.nothing);
}

// Hand-made positions: the clues as a player would have seen them, and
// what a person can work out from them.
struct Seen {
  enum Action { Visit, Mark, Find } action;
  Square square;
  KindList shown{};
  Kind kind = Kind::Pawn;
};

struct Expected {
  Square square;
  Certainty certainty;
};

struct Position {
  const char* name;
  DealOptions options;
  std::vector<Seen> record;
  std::vector<Expected> expected;
  std::optional<HintMove> hint;
};

Observations Replay(const Position& position) {
  Observations seen(position.options);
  for (const Seen& s : position.record) {
    switch (s.action) {
      case Seen::Visit: seen.Visited(s.square, s.shown); break;
      case Seen::Mark: seen.WrongMark(s.square); break;
      case Seen::Find: seen.Found(s.square, s.kind); break;
    }
  }
  return seen;
}

const std::vector<Position>& HandMadePositions() {
  using K = Kind;
  static const std::vector<Position> positions = {
      {"a rook seen from one square and not from its neighbour",
       {1, true},
       // (7,8) sees a rook; row 8 is empty, so it stands up column 7. On
       // (7,7) it would also threaten (8,7), which sees nothing, and any
       // other figure there would hide it: (7,7) is empty.
       {{Seen::Visit, {8, 8}, Kinds({})},
        {Seen::Visit, {7, 8}, Kinds({K::Rook})},
        {Seen::Visit, {8, 8}, Kinds({})},
        {Seen::Visit, {8, 7}, Kinds({})}},
       {{{7, 7}, Certainty::Empty}, {{8, 6}, Certainty::Either}, {{7, 6}, Certainty::Either}},
       HintMove{{7, 7}, HintAction::Step}},
      {"a ray let through by a found figure",
       {1, false},
       // The pawn found on (8,6) hid a rook above it: the rook's ray now
       // reaches the queen through (8,7), which must be empty. Row 8 did
       // not change, so the rook is not there.
       {{Seen::Visit, {8, 8}, Kinds({})},
        {Seen::Find, {8, 6}, {}, K::Pawn},
        {Seen::Visit, {8, 8}, Kinds({K::Rook})}},
       {{{8, 7}, Certainty::Empty},
        {{8, 5}, Certainty::Either},
        {{7, 8}, Certainty::Either},
        {{8, 6}, Certainty::Figure}},
       HintMove{{8, 7}, HintAction::Step}},
      {"a pawn threatens downwards only",
       {1, false},
       // Only a pawn on (7,6) attacks (8,7); a pawn on (7,8), below, attacks
       // nothing and stays possible. No pawn on (7,7), or (8,8) would show it.
       {{Seen::Visit, {8, 8}, Kinds({})}, {Seen::Visit, {8, 7}, Kinds({K::Pawn})}},
       {{{7, 6}, Certainty::Figure}, {{7, 8}, Certainty::Either}, {{7, 7}, Certainty::Either}},
       HintMove{{7, 6}, HintAction::Mark}},
      {"a knight's clue from the corner, with its other squares seen empty",
       {1, false},
       // (8,8) is attacked by a knight only from (7,6) or (6,7); a wrong
       // mark showed (6,7) empty, so the knight is on (7,6).
       {{Seen::Visit, {8, 8}, Kinds({K::Knight})}, {Seen::Mark, {6, 7}}},
       {{{7, 6}, Certainty::Figure}, {{7, 8}, Certainty::Either}, {{8, 7}, Certainty::Either}},
       HintMove{{7, 6}, HintAction::Mark}},
  };
  return positions;
}

TEST(Deduction, HandMadePositions) {
  for (const Position& position : HandMadePositions()) {
    SCOPED_TRACE(position.name);
    const Observations seen = Replay(position);
    const Analysis analysis = Analyse(seen);
    ASSERT_TRUE(analysis.consistent);
    for (const Expected& e : position.expected) {
      EXPECT_EQ(analysis.verdict(e.square), e.certainty) << SquareText(e.square);
    }
    const std::optional<HintMove> hint = Hint(seen);
    ASSERT_EQ(hint.has_value(), position.hint.has_value());
    if (hint) {
      EXPECT_EQ(hint->square, position.hint->square);
      EXPECT_EQ(hint->action, position.hint->action);
    }
  }
}

// A record no deal can produce: nothing fits, and no hint is given.
TEST(Deduction, ContradictoryRecordIsReported) {
  Observations seen({1, true});
  // Only a knight on (7,6) or (6,7) could attack (8,8), and both are open.
  seen.Visited({8, 8}, Kinds({Kind::Knight}));
  seen.WrongMark({7, 6});
  seen.WrongMark({6, 7});
  EXPECT_FALSE(Analyse(seen).consistent);
  EXPECT_FALSE(Hint(seen).has_value());
}

}  // namespace
}  // namespace quadrilla
