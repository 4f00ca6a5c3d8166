// Where the queen can go without lifting a lid she has not proven safe.
#pragma once

#include "game/observations.h"
#include "game/types.h"

namespace quadrilla {

// Steps the queen needs to stand on each square, walking only over open
// squares; a covered square counts when it borders one she can reach (its
// step is the last). -1 where she cannot get.
Grid<int> StepsFromQueen(const Observations& seen);

}  // namespace quadrilla
