// Deals that need no guessing: they keep the rules of a deal, a player who
// only follows the hint wins them, and a seed gives the same deal again.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "deduction/analysis.h"
#include "deduction/hint.h"
#include "deduction/fairdeal.h"
#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/random.h"
#include "deduction/reach.h"

#ifndef QUADRILLA_FAIR_DEALS
#define QUADRILLA_FAIR_DEALS 3
#endif

namespace quadrilla {
namespace {

constexpr int kDealsPerOptionSet = QUADRILLA_FAIR_DEALS;
constexpr int kVariedDeals = 64;

void ExpectKeepsTheRules(const Board& deal, const DealOptions& options) {
  std::array<int, kKindCount> perKind{};
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (!deal(col, row)) continue;
      ++perKind[static_cast<std::size_t>(*deal(col, row))];
      EXPECT_TRUE(MayHoldFigure({col, row}, options)) << col << "," << row;
    }
  }
  for (Kind kind : kKindsInDisplayOrder) {
    EXPECT_EQ(perKind[static_cast<std::size_t>(kind)], FiguresOfKind(kind, options.sets));
  }
}

// Follows the hint, asked afresh each time, until the round is won: marks
// its figures, walks to its steps and to the clues it says to read again.
// False if the hint ever leads onto a figure or to a wrong mark, or runs out.
bool WinByHints(const Board& deal, const DealOptions& options) {
  PlayedRound round(deal, options);
  while (!round.Won()) {
    const std::optional<HintMove> hint = Hint(round.seen());
    if (!hint) return false;
    if (hint->action == HintAction::Mark) {
      if (!round.Mark(hint->square)) return false;
      continue;
    }
    for (Direction arrow : WayTo(round.seen(), hint->square)) {
      if (!round.Move(arrow)) return false;
    }
    if (round.queen() != hint->square) return false;
  }
  return true;
}

class FairDeals : public ::testing::TestWithParam<std::array<int, 2>> {};

TEST_P(FairDeals, KeepTheRulesAndAreWonByFollowingTheHint) {
  const DealOptions options = NoGuessOptions(GetParam()[0], GetParam()[1] != 0);
  for (int seed = 0; seed < kDealsPerOptionSet; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SeededRandom random(static_cast<std::uint64_t>(seed));
    const Board deal = DealFairFigures(options, random);
    ExpectKeepsTheRules(deal, options);
    EXPECT_TRUE(SolvableWithoutGuessing(deal, options));
    EXPECT_TRUE(WinByHints(deal, options));
    SeededRandom again(static_cast<std::uint64_t>(seed));
    EXPECT_EQ(DealFairFigures(options, again), deal) << "the seed gives the same deal";
  }
}

INSTANTIATE_TEST_SUITE_P(AllOptions, FairDeals,
                         ::testing::Values(std::array<int, 2>{1, 1}, std::array<int, 2>{2, 1},
                                           std::array<int, 2>{1, 0}, std::array<int, 2>{2, 0}));

// Threads race through the tries; the deal must not depend on which
// finishes first. With the protected area off most first tries fail, so
// the deals come from later tries.
TEST_P(FairDeals, TheSameDealOnOneThreadAsOnFour) {
  const DealOptions options = NoGuessOptions(GetParam()[0], GetParam()[1] != 0);
  for (int seed = 0; seed < kDealsPerOptionSet; ++seed) {
    SeededRandom alone(static_cast<std::uint64_t>(seed)), together(static_cast<std::uint64_t>(seed));
    EXPECT_EQ(DealFairFigures(options, alone, 1), DealFairFigures(options, together, 4))
        << "seed " << seed;
    EXPECT_EQ(alone.Below(1 << 30), together.Below(1 << 30)) << "the deal draws as much on any";
  }
}

// Moving figures off the frontier must not pile them up anywhere: over a
// few dozen deals every square a figure may take holds one in some deal
// and is free in another.
TEST(FairDeals, EverySquareHeldInSomeDealsAndFreeInOthers) {
  for (const DealOptions options : {NoGuessOptions(1, false), NoGuessOptions(2, false)}) {
    SquareFlags held;
    SquareFlags free;
    for (int seed = 0; seed < kVariedDeals; ++seed) {
      SeededRandom random(static_cast<std::uint64_t>(seed));
      const Board deal = DealFairFigures(options, random);
      for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
          held(col, row) = held(col, row) || deal(col, row).has_value();
          free(col, row) = free(col, row) || !deal(col, row).has_value();
        }
      }
    }
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        if (!MayHoldFigure({col, row}, options)) continue;
        EXPECT_TRUE(held(col, row)) << "sets " << options.sets << ": no figure ever on " << col << "," << row;
        EXPECT_TRUE(free(col, row)) << "sets " << options.sets << ": always a figure on " << col << "," << row;
      }
    }
  }
}

// Without the protected row and with the start's neighbours open to
// figures, the first step is always a guess: a pawn on (7,8) or (8,7)
// attacks nothing the queen can see from (8,8).
TEST(FairDeals, NoneWithoutAFreeStartCorner) {
  for (int seed = 0; seed < 20; ++seed) {
    SeededRandom random(static_cast<std::uint64_t>(seed));
    const DealOptions options{1 + seed % 2, false};
    EXPECT_FALSE(SolvableWithoutGuessing(DealFigures(options.sets, false, random), options)) << seed;
  }
}

// A set packed into the top two rows leaves rows 3-8 empty: the player
// walks them and the counts prove the rest. Without the protected row the
// same deal starts with a guess, unless the start's corner is known free.
TEST(FairDeals, PackedSetFarFromTheStart) {
  constexpr std::array<Kind, 16> kFigures = {
      Kind::Pawn,   Kind::Pawn,   Kind::Pawn,   Kind::Pawn,   Kind::Pawn, Kind::Pawn,
      Kind::Pawn,   Kind::Pawn,   Kind::Bishop, Kind::Bishop, Kind::Knight, Kind::Knight,
      Kind::Rook,   Kind::Rook,   Kind::Queen,  Kind::King};
  Board far;
  for (std::size_t i = 0; i < kFigures.size(); ++i) {
    far(1 + static_cast<int>(i % 8), 1 + static_cast<int>(i / 8)) = kFigures[i];
  }
  EXPECT_TRUE(SolvableWithoutGuessing(far, {1, true}));
  EXPECT_TRUE(WinByHints(far, {1, true}));
  EXPECT_FALSE(SolvableWithoutGuessing(far, {1, false}));
  EXPECT_FALSE(WinByHints(far, {1, false}));
  EXPECT_TRUE(SolvableWithoutGuessing(far, NoGuessOptions(1, false)));
}

}  // namespace
}  // namespace quadrilla
