// Deals that need no guessing: a player who only ever steps onto squares
// proven empty and marks squares proven to hold a figure wins them from the
// start square.
#pragma once

#include <optional>
#include <stop_token>

#include "game/dealrules.h"
#include "game/devices.h"
#include "game/types.h"

namespace quadrilla {

// Whether the no-guess player (deduction/noguessplayer.h) wins `deal`: it marks
// every proven figure, steps onto every proven-empty square that borders
// the open squares the queen can reach, and learns from each new clue.
bool SolvableWithoutGuessing(const Board& deal, DealOptions options);

// A deal of the rules' own generator; figures it put where `options` allow
// none (beside the start) move to random free squares.
Board DrawWithin(DealOptions options, RandomSource& random);

// How many threads a fair deal uses: one per core the process may run on,
// at most four.
int DealingThreads();

// A deal that the no-guess player wins. Each try draws a deal of the rules'
// generator and, where the player stops, moves figures to other allowed
// squares (counts per kind kept) for as long as that gets it further. The
// tries run on `threads` threads; the same random draws give the same deal
// with any number of them.
Board DealFairFigures(DealOptions options, RandomSource& random, int threads = DealingThreads());
// The same, given up as soon as `stop` is requested: then none. The tries
// look at it between the no-guess player's games, a few milliseconds apart.
std::optional<Board> DealFairFigures(DealOptions options, RandomSource& random, std::stop_token stop,
                                     int threads = DealingThreads());

}  // namespace quadrilla
