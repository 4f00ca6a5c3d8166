// What the window must show of the rules' state after every event, and
// what the state itself must never be: each mismatch in words.
#pragma once

#include <QStringList>

#include "game/gamestate.h"

namespace quadrilla {
class MainWindow;
}

namespace quadrilla::testing {

// The mismatches between the window's controls and the game's state and
// controls, and the broken invariants of the state; empty when all agree.
// Under a box the rules may wait for its answer; between events they never do.
enum class Moment { BetweenEvents, UnderBox };
QStringList MirrorProblems(const MainWindow& window, Moment moment);

// What the rules say of the hint a state holds: it frames a closed lid and
// is right about the figure hidden there; a step borders the squares the
// queen can walk to, so she can take it now; it marks the game; and there
// is none before the first game, after an explosion, in a won round or
// once the game is over. Empty when the state holds none.
QStringList HintProblems(const GameState& s);

const char* PhaseName(Phase phase);

// The state in one line, for the event history.
QString StateLine(const MainWindow& window);

}  // namespace quadrilla::testing
