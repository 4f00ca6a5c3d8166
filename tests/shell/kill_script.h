// The scripted game of the kill test: a new game, then moves, marks and W
// drawn from a seed over the window driver's deal, never W on the last
// life, so that no box ever opens. The same script runs in the real window
// of the child program and, for the expected states, on the rules alone.
#pragma once

#include <random>
#include <vector>

#include "fakes/game_rig.h"
#include "fakes/scripted_random.h"
#include "game/game.h"
#include "window_driver.h"

namespace quadrilla::testing {

struct ScriptCommand {
  enum Kind { NewGame, Move, Mark, Continue } kind;
  Direction direction = Direction::Up;
  Square square;
};

inline void Apply(Game& game, const ScriptCommand& c, std::uint32_t now) {
  switch (c.kind) {
    case ScriptCommand::NewGame: game.NewGame(now); break;
    case ScriptCommand::Move: game.Move(c.direction); break;
    case ScriptCommand::Mark: game.Mark(c.square); break;
    case ScriptCommand::Continue: game.Continue(now); break;
  }
}

// The rules with the window driver's deals and a clock that stands.
struct ScriptRules {
  ScriptRules() : rig(random) {
    random.refill = [this] { return DealDraws(DealOf(rig.game.state().options.sets)); };
  }
  ScriptedRandom random;
  GameRig rig;
};

inline std::vector<ScriptCommand> KillScript(unsigned seed, int length) {
  std::mt19937 rng(seed);
  ScriptRules rules;
  std::vector<ScriptCommand> script{{ScriptCommand::NewGame, Direction::Up, {}}};
  Apply(rules.rig.game, script.back(), rules.rig.now);
  while (static_cast<int>(script.size()) < length) {
    ScriptCommand c{ScriptCommand::Move, Direction::Up, {}};
    const int draw = static_cast<int>(rng() % 10);
    if (draw < 5) {
      c.direction = static_cast<Direction>(rng() % 4);
    } else if (draw < 9) {
      c = {ScriptCommand::Mark, Direction::Up, {static_cast<int>(rng() % 8) + 1, static_cast<int>(rng() % 8) + 1}};
    } else {
      c.kind = ScriptCommand::Continue;
      if (rules.rig.game.state().lives == 1) continue;
    }
    script.push_back(c);
    Apply(rules.rig.game, c, rules.rig.now);
  }
  return script;
}

}  // namespace quadrilla::testing
