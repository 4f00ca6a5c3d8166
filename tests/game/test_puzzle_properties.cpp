// Properties of many thousands of generated puzzles for every option
// combination: counts per kind, allowed squares only, the start square
// always free, and row 8 used when the protected area is off. The seed is
// printed; QUADRILLA_TEST_SEED=<seed> runs the same puzzles again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/puzzle.h"
#include "game/random.h"

namespace quadrilla {
namespace {

constexpr int kPuzzlesPerCombination = 20000;

struct Combination {
  bool protectedArea;
  bool doubleSet;
};

// A fresh seed each run widens the search; the environment variable
// QUADRILLA_TEST_SEED sets it, to repeat a run.
std::uint64_t PropertySeed() {
  static const std::uint64_t seed = [] {
    const char* text = std::getenv("QUADRILLA_TEST_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : SeededRandom::VaryingSeed();
  }();
  return seed;
}

class PuzzleProperties : public ::testing::TestWithParam<Combination> {};

TEST_P(PuzzleProperties, HoldForManyPuzzles) {
  const Combination combo = GetParam();
  const int sets = combo.doubleSet ? 2 : 1;
  const std::uint64_t seed = PropertySeed();
  std::printf("puzzle properties: seed %llu (QUADRILLA_TEST_SEED=%llu repeats this run)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  SCOPED_TRACE("seed " + std::to_string(seed));
  SeededRandom random(seed);
  Grid<int> timesOccupied;
  for (int i = 0; i < kPuzzlesPerCombination; ++i) {
    const Board board = DealFigures(sets, combo.protectedArea, random);
    std::array<int, kKindCount + 1> perKind{};  // by kind, the last for no figure
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r) {
        const Figure figure = board(c, r);
        ++perKind[figure ? static_cast<int>(*figure) : kKindCount];
        if (!figure) continue;
        ++timesOccupied(c, r);
        ASSERT_FALSE(c == 8 && r == 8) << "start square occupied";
        if (combo.protectedArea) {
          ASSERT_LT(r, 8) << "figure in the protected row";
        }
      }
    }
    // Pawns, bishops, knights, rooks, queens, kings, and the squares left free.
    ASSERT_EQ(perKind, (std::array<int, kKindCount + 1>{8 * sets, 2 * sets, 2 * sets, 2 * sets,
                                                        sets, sets, 64 - 16 * sets}));
  }
  if (!combo.protectedArea) {
    // Each of the seven other squares of row 8 gets a figure in many puzzles.
    for (int c = 1; c <= 7; ++c) EXPECT_GT(timesOccupied(c, 8), kPuzzlesPerCombination / 20) << c;
  }
  // Every allowed square is used: the draws reach every column and row.
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= (combo.protectedArea ? 7 : 8); ++r)
      if (!(c == 8 && r == 8)) {
        EXPECT_GT(timesOccupied(c, r), 0) << c << "," << r;
      }
}

INSTANTIATE_TEST_SUITE_P(AllOptions, PuzzleProperties,
                         ::testing::Values(Combination{true, false}, Combination{true, true},
                                           Combination{false, false}, Combination{false, true}));

}  // namespace
}  // namespace quadrilla
