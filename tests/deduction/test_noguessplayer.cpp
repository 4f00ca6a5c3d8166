// The no-guess player replays the moves of its last play while the record
// agrees: that must never change where a play ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deduction/fairdeal.h"
#include "deduction/noguessplayer.h"
#include "game/random.h"

#ifndef QUADRILLA_REPLAYED_DEALS
#define QUADRILLA_REPLAYED_DEALS 20
#endif

namespace quadrilla {
namespace {

// `deal` with one to three of its figures moved to free allowed squares,
// each keeping its kind.
Board WithFiguresMoved(Board deal, const DealOptions& options, RandomSource& random) {
  std::vector<Square> figures;
  std::vector<Square> free;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (deal(col, row)) {
        figures.push_back({col, row});
      } else if (MayHoldFigure({col, row}, options)) {
        free.push_back({col, row});
      }
    }
  }
  for (int moves = 1 + random.Below(3); moves > 0; --moves) {
    const auto from = static_cast<std::size_t>(random.Below(static_cast<int>(figures.size())));
    const auto to = static_cast<std::size_t>(random.Below(static_cast<int>(free.size())));
    std::swap(deal(figures[from]), deal(free[to]));
    std::swap(figures[from], free[to]);
  }
  return deal;
}

// Protected area off: the deals where the player stops late, after many
// readings, and where moving a figure changes the record partway through.
TEST(NoGuessPlayer, EndsTheSameWhetherItReplaysAnEarlierPlayOrNot) {
  std::size_t movesReplayed = 0;
  for (int sets = 1; sets <= 2; ++sets) {
    const DealOptions options = NoGuessOptions(sets, false);
    SeededRandom random(static_cast<std::uint64_t>(sets) * 1000);
    NoGuessPlayer replaying(options);
    for (int i = 0; i < QUADRILLA_REPLAYED_DEALS; ++i) {
      SCOPED_TRACE("sets " + std::to_string(sets) + " deal " + std::to_string(i));
      const Board deal = DrawWithin(options, random);
      const Board moved = WithFiguresMoved(deal, options, random);
      replaying.Play(deal);
      const NoGuessPlay replayed = replaying.Play(moved);

      NoGuessPlayer fresh(options);
      EXPECT_EQ(replayed, fresh.Play(moved));
      EXPECT_EQ(replaying.LastRecord(), fresh.LastRecord());
      movesReplayed += replaying.MovesReplayed();

      EXPECT_EQ(replaying.Play(moved), replayed) << "the same deal again stops where it did";
      EXPECT_EQ(replaying.LastRecord(), fresh.LastRecord());
      EXPECT_GT(replaying.MovesReplayed(), 0u) << "the same deal again is all replayed";
      EXPECT_EQ(fresh.MovesReplayed(), 0u);
    }
  }
  EXPECT_GT(movesReplayed, 0u) << "no play replayed a move of the one before";
}

}  // namespace
}  // namespace quadrilla
