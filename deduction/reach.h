// Where the queen can go without lifting a lid she has not proven safe.
#pragma once

#include <vector>

#include "game/observations.h"
#include "game/types.h"

namespace quadrilla {

// Steps the queen needs to stand on each square, walking only over open
// squares; a covered square counts when it borders one she can reach (its
// step is the last). -1 where she cannot get.
Grid<int> StepsFromQueen(const Observations& seen);

// The arrows of a shortest walk from the queen to `target` over open
// squares (a covered target is entered last), always the same one for the
// same record: every player who follows the hint walks it, and so reads
// the same clues on the way. Empty when she stands there or cannot get.
std::vector<Direction> WayTo(const Observations& seen, Square target);

}  // namespace quadrilla
