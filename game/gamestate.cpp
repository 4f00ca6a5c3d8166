#include "game/gamestate.h"

namespace quadrilla {

Controls ControlsFor(Phase phase) {
  Controls c;
  switch (phase) {
    case Phase::NoGame:
    case Phase::GameOver:
      break;
    case Phase::Dealing:
      // Nothing acts on the board shown, which is no longer the round's;
      // New game and the options ask as during any round.
      break;
    case Phase::Running:
      c.newPuzzle = c.pause = c.arrows = c.marks = c.clockRuns = true;
      break;
    case Phase::Paused:
      // The field gives way to the pause picture and takes no presses.
      c.newPuzzle = c.resume = c.paused = true;
      break;
    case Phase::Exploded:
    case Phase::RoundWon:
      c.newPuzzle = c.continueRound = true;
      break;
  }
  return c;
}

TimeColour TimeColourFor(std::int32_t secondsLeft) {
  // Both bounds are strict: 51 is lime, 50 yellow, 21 yellow, 20 red.
  if (secondsLeft > 50) return TimeColour::Lime;
  if (secondsLeft > 20) return TimeColour::Yellow;
  return TimeColour::Red;
}

KindList GameState::ThreatsShown() const {
  if (phase == Phase::NoGame) return {};
  return ThreatKindsAt(threats, queen);
}

TimeColour GameState::TimeColourShown() const {
  return phase == Phase::NoGame ? TimeColour::Lime : TimeColourFor(secondsLeft);
}

}  // namespace quadrilla
