// Deals that need no guessing: a player who does only what the hint
// proposes (steps onto squares proven empty, marks squares proven to hold
// a figure, reads open squares again whose clue is not settled) wins them
// from the start square.
#pragma once

#include "game/dealrules.h"
#include "game/devices.h"
#include "game/types.h"

namespace quadrilla {

// Whether the no-guess player (deduction/noguessplayer.h), following the
// hint alone, wins `deal`.
bool SolvableWithoutGuessing(const Board& deal, DealOptions options);

// A deal of the rules' own generator; figures it put where `options` allow
// none (beside the start) move to random free squares.
Board DrawWithin(DealOptions options, RandomSource& random);

// How many threads a fair deal uses: one per core it may run on, at most four.
int DealingThreads();

// A deal that the no-guess player wins as hinted, so that following the
// hint alone wins it. Each try draws a deal of the rules' generator and,
// where the player stops (with the protected row open, guided by reading
// all at once until it wins), moves the figures off the frontier (then off
// the ring beyond it too) to other allowed squares, each keeping its kind,
// for as long as that gets the player further. The tries run on `threads`
// threads; the same random draws give the same deal with any number of them.
Board DealFairFigures(DealOptions options, RandomSource& random, int threads = DealingThreads());

}  // namespace quadrilla
