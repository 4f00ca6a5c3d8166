// The hint: one move the clues prove, for a player who asks.
#pragma once

#include <optional>
#include <vector>

#include "deduction/deducer.h"
#include "game/observations.h"
#include "game/reasoning.h"
#include "game/types.h"

namespace quadrilla {

// The hint proposes, in this order:
//  1. a safe step, nearest the queen first (in steps over open squares):
//     a step opens a square, shows a new clue and opens the way on;
//  2. a proven figure, nearest the queen first (marks reach any square):
//     a sure find, and it changes the clues around it;
//  3. an open square to read again, nearest first: its clue now is not
//     settled by what was seen, so reading it tells something new. It
//     comes last, as it costs the walk and proves nothing by itself.
// None only when no such move exists: then every move is a guess (or
// nothing fits the record).
std::optional<HintMove> Hint(const Observations& seen);

// The same with a deducer that has learned `seen`. `deals` holds deals that
// fit `seen` (none at first) and gains those found on the way, so that a
// player asking again and again spares the solver the questions they answer.
// `readings` false leaves out the third kind: a player who can read every
// open square at no cost (a simulated one) reads them all instead.
std::optional<HintMove> Hint(Deducer& deducer, const Observations& seen, std::vector<Board>& deals,
                             bool readings = true);

// The nearest open square the queen can walk to (over open squares) whose
// clue, read now, some deal that fits `seen` shows differently from
// another; none when the record settles every such clue. `deals` as
// above: the witnesses found on the way are added.
std::optional<Square> SquareToReadAgain(Deducer& deducer, const Observations& seen,
                                        std::vector<Board>& deals);

}  // namespace quadrilla
