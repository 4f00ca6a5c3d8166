// The hint: one move the clues prove, for a player who asks.
#pragma once

#include <optional>
#include <vector>

#include "deduction/deducer.h"
#include "game/observations.h"
#include "game/reasoning.h"
#include "game/types.h"

namespace quadrilla {

// The hint prefers a safe step, nearest the queen first, since a step
// shows a new clue and opens the way on; then a proven figure, nearest the
// queen first (marks reach any square). None when every move is a guess or
// nothing fits the record.
std::optional<HintMove> Hint(const Observations& seen);

// The same with a deducer that has learned `seen`. `deals` holds deals that
// fit `seen` (none at first) and gains those found on the way, so that a
// player asking again and again spares the solver the questions they answer.
std::optional<HintMove> Hint(Deducer& deducer, const Observations& seen, std::vector<Board>& deals);

}  // namespace quadrilla
