// Positions for measuring the deduction: a round played by a player who
// knows the deal, opening a share of the empty squares the queen can reach
// and finding the same share of the figures.
#pragma once

#include <cstdint>

#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/random.h"
#include "deduction/reach.h"

namespace quadrilla {

inline PlayedRound PositionAt(double progress, DealOptions options, std::uint64_t seed) {
  SeededRandom random(seed);
  const Board deal = DealFigures(options.sets, options.protectedArea, random);
  PlayedRound round(deal, options);
  const int figures = FiguresInDeal(options.sets);
  const int toFind = static_cast<int>(progress * figures);
  const int toOpen = static_cast<int>(progress * (64 - figures));
  for (int opened = 0; opened < toOpen; ++opened) {
    const Grid<int> steps = StepsFromQueen(round.seen());
    int choices = 0;
    Square pick{};
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        const bool safe = steps(col, row) > 0 && round.seen().Covered({col, row}) &&
                          !round.hidden()(col, row);
        if (safe && random.Below(++choices) == 0) pick = {col, row};
      }
    }
    if (choices == 0) break;
    round.Step(pick);
  }
  for (int found = 0; found < toFind; ++found) {
    for (int col = 1, done = 0; col <= kBoardSize && !done; ++col) {
      for (int row = 1; row <= kBoardSize && !done; ++row) {
        if (round.hidden()(col, row) && random.Below(3) == 0) done = round.Mark({col, row});
      }
    }
  }
  return round;
}

}  // namespace quadrilla
