// Positions for measuring the deduction: a round played by a player who
// knows the deal, opening a share of the empty squares the queen can reach
// and finding the same share of the figures.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/random.h"
#include "deduction/hint.h"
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

// Positions where no step and no mark is proven, so that the hint looks
// for a clue to read again: rounds played as above to the start, a quarter
// or half of the way, then by a player who follows the hint (walking its
// way), kept wherever the hint has only a reading to propose or nothing;
// `count` of them.
inline std::vector<Observations> NothingElseProven(DealOptions options, int count, std::uint64_t seed) {
  std::vector<Observations> positions;
  for (std::uint64_t round_number = 0; static_cast<int>(positions.size()) < count; ++round_number) {
    PlayedRound round = PositionAt(0.25 * static_cast<double>(round_number % 3), options, seed + round_number);
    while (!round.Won() && static_cast<int>(positions.size()) < count) {
      const std::optional<HintMove> hint = Hint(round.seen());
      if (!hint || hint->action == HintAction::ReadAgain) positions.push_back(round.seen());
      if (!hint) break;
      if (hint->action == HintAction::Mark) {
        round.Mark(hint->square);
        continue;
      }
      for (Direction arrow : WayTo(round.seen(), hint->square)) round.Move(arrow);
    }
  }
  return positions;
}

}  // namespace quadrilla
