// Deals that need no guessing: a player who only ever steps onto squares
// proven empty and marks squares proven to hold a figure wins them from the
// start square.
#pragma once

#include "game/dealrules.h"
#include "game/devices.h"
#include "game/types.h"

namespace quadrilla {

// Plays `deal` as that player: marks every proven figure, steps onto every
// proven-empty square that borders the open squares the queen can reach
// (she moves one square at a time, orthogonally), and learns from each new
// clue, until every figure is found (true) or no square is proven (false).
bool SolvableWithoutGuessing(const Board& deal, DealOptions options);

// A deal of the rules' own generator that the player above wins. Deals are
// drawn until one is; when too many are not, figures of the last are moved
// to other allowed squares (counts per kind kept) until it is. The same
// random draws give the same deal.
Board DealFairFigures(DealOptions options, RandomSource& random);

}  // namespace quadrilla
