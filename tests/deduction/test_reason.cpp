// A hint's reason held by certificates over many random rounds: it is
// taken out of the record, a fresh deducer that knows only its facts proves
// the hint, and each of its facts comes with a deal, checked with the rules'
// own threat maps, that obeys the rules and every other fact yet has the
// hint wrong. Hand-made positions show reasons a person can check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deduction/hint.h"
#include "deduction/reason.h"
#include "game/puzzle.h"
#include "random_rounds.h"

#ifndef QUADRILLA_REASON_ROUNDS
#define QUADRILLA_REASON_ROUNDS 4000
#endif

namespace quadrilla {
namespace {

bool Lists(const KindList& kinds, Kind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Whether `deal` agrees with `fact`, read with the rules' threat maps.
bool Holds(const Fact& fact, const Board& deal, const Observations& seen) {
  switch (fact.type) {
    case FactType::Free: return !deal(fact.square);
    case FactType::Found: return deal(fact.square) == fact.kind;
    case FactType::Shown:
    case FactType::NotShown: {
      const Clue& clue = seen.clues()[static_cast<std::size_t>(fact.clue)];
      return Lists(ThreatsWhenRead(deal, clue, seen), fact.kind) == (fact.type == FactType::Shown);
    }
  }
  return false;
}

bool MoveRightIn(const HintMove& move, const Board& deal) {
  return deal(move.square).has_value() == (move.action == HintAction::Mark);
}

std::string FactText(const Fact& fact) {
  return std::to_string(static_cast<int>(fact.type)) + " " + SquareText(fact.square) + " kind " +
         std::to_string(static_cast<int>(fact.kind)) + " clue " + std::to_string(fact.clue);
}

void CheckReason(const Board& deal, const Observations& seen, const Reason& reason) {
  const std::vector<Fact> record = FactsOf(seen);
  // The true deal agrees with every fact: the checks below read facts right.
  for (const Fact& fact : record) ASSERT_TRUE(Holds(fact, deal, seen)) << FactText(fact);
  ASSERT_EQ(reason.facts.size(), reason.witnesses.size());
  for (const Fact& fact : reason.facts) {
    ASSERT_NE(std::find(record.begin(), record.end(), fact), record.end()) << "not in the record: " << FactText(fact);
  }
  ASSERT_TRUE(FactsProve(seen, reason.facts, reason.move)) << "the facts alone do not prove the hint";
  for (std::size_t i = 0; i < reason.facts.size(); ++i) {
    SCOPED_TRACE("left out: " + FactText(reason.facts[i]));
    const Board& witness = reason.witnesses[i];
    ASSERT_EQ(RulesMisfit(witness, seen.options()), "");
    ASSERT_FALSE(MoveRightIn(reason.move, witness));
    ASSERT_FALSE(Holds(reason.facts[i], witness, seen)) << "the witness needs the fact left out";
    for (std::size_t j = 0; j < reason.facts.size(); ++j) {
      if (j == i) continue;
      ASSERT_TRUE(Holds(reason.facts[j], witness, seen)) << FactText(reason.facts[j]);
    }
  }
}

TEST(Reason, CertificatesHoldOverRandomRounds) {
  constexpr int kRounds = QUADRILLA_REASON_ROUNDS;
  int reasons = 0;
  int longReasons = 0;
  std::size_t recordFacts = 0;
  std::size_t reasonFacts = 0;
  for (int seed = 0; seed < kRounds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const DealOptions options{1 + seed % 2, (seed / 2) % 2 == 0};
    SeededRandom random(static_cast<std::uint64_t>(seed) + 777);
    const Board deal = DealFigures(options.sets, options.protectedArea, random);
    const PlayedRound round = PlayRandomly(deal, options, random);
    const std::optional<HintMove> hint = Hint(round.seen());
    if (!hint) {
      ASSERT_FALSE(FactsProve(round.seen(), FactsOf(round.seen()), {{1, 1}, HintAction::Mark}) &&
                   FactsProve(round.seen(), FactsOf(round.seen()), {{1, 1}, HintAction::Step}))
          << "the record is consistent";
      continue;
    }
    // A square to read again proves nothing, so it rests on no reason.
    if (hint->action == HintAction::ReadAgain) {
      EXPECT_FALSE(FindReason(round.seen(), *hint).has_value());
      continue;
    }
    const std::optional<Reason> reason = FindReason(round.seen(), *hint);
    ASSERT_TRUE(reason.has_value()) << "every proven hint has a reason";
    ASSERT_EQ(reason->move, *hint);
    CheckReason(deal, round.seen(), *reason);
    if (HasFatalFailure()) return;
    ++reasons;
    longReasons += reason->facts.size() > 3;
    recordFacts += FactsOf(round.seen()).size();
    reasonFacts += reason->facts.size();
  }
  // Most rounds have a hint, and some of their reasons are long, so that
  // the check of each fact is not idle; a reason is far smaller than its record.
  EXPECT_GT(reasons, kRounds / 2);
  EXPECT_GT(longReasons, kRounds / 50);
  EXPECT_LT(reasonFacts * 10, recordFacts);
}

// A move the record does not prove has no reason.
TEST(Reason, NoneForAMoveNotProven) {
  SeededRandom random(5);
  const Board deal = DealFigures(1, true, random);
  const PlayedRound round(deal, {1, true});
  // From the start square alone, a square far away is open to doubt.
  EXPECT_FALSE(FindReason(round.seen(), {{1, 1}, HintAction::Mark}).has_value());
  EXPECT_FALSE(FindReason(round.seen(), {{1, 1}, HintAction::Step}).has_value());
}

Board DealWith(std::initializer_list<std::pair<Square, Kind>> placed, int sets = 1) {
  // The rest of the figures far from the corner, on rows 1 to 4.
  Board deal;
  for (const auto& [square, kind] : placed) deal(square) = kind;
  for (Kind kind : kKindsInDisplayOrder) {
    int missing = FiguresOfKind(kind, sets);
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row) missing -= deal(col, row) == kind;
    for (int col = 1; col <= kBoardSize && missing > 0; ++col)
      for (int row = 1; row <= 4 && missing > 0; ++row)
        if (!deal(col, row)) deal(col, row) = kind, --missing;
  }
  return deal;
}

struct Shape {
  const char* name;
  Board deal;
  HintMove move;
  std::vector<Fact> reason;
};

// Positions at the start of a round whose reason a person sees.
TEST(Reason, HandMadePositions) {
  const std::vector<Shape> shapes = {
      {"a pawn threatens h1: only from g2 can a pawn", DealWith({{{7, 7}, Kind::Pawn}}),
       {{7, 7}, HintAction::Mark}, {{FactType::Shown, {8, 8}, Kind::Pawn, 0}}},
      {"the protected row holds no figure: the rules alone free g1", DealWith({}),
       {{7, 8}, HintAction::Step}, {}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const PlayedRound round(shape.deal, {1, true});
    const std::optional<Reason> reason = FindReason(round.seen(), shape.move);
    ASSERT_TRUE(reason.has_value());
    CheckReason(shape.deal, round.seen(), *reason);
    EXPECT_EQ(reason->facts, shape.reason);
  }
}

}  // namespace
}  // namespace quadrilla
