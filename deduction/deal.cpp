/*
 * Passes a fair order to a search that can be stopped; the plain draw ignores stop and always
 * yields a deal.
 */
#include "deduction/deal.h"

#include "deduction/fairdeal.h"
#include "game/puzzle.h"

namespace quadrilla {

std::optional<Board> MakeDeal(const DealOrder& order, RandomSource& random, std::stop_token stop) {
  if (order.fair) return DealFairFigures(order.options, random, std::move(stop));
  return DealFigures(order.options.sets, order.options.protectedArea, random);
}

}  // namespace quadrilla
