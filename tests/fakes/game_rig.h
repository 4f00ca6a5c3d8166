// Every device of a game as a fake, wired together as the window wires the
// real ones, with a game on top.
#pragma once

#include <cstdint>

#include "fakes/fake_devices.h"
#include "fakes/fake_play_field.h"
#include "deduction/exactreasoning.h"
#include "game/game.h"

namespace quadrilla::testing {

struct GameRig {
  explicit GameRig(RandomSource& random)
      : game({field, sound, random, reasoning}) {
    field.onExplosionReachedLid = [this](Square square) { game.ExplosionReachedLid(square); };
  }
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;

  // One turn of the frame loop.
  void Frame() { field.Frame(); }

  std::uint32_t now = 100000;  // the tick reading the commands are given
  RecordingSound sound;
  FakePlayField field;
  ExactReasoning reasoning;
  Game game;
};

}  // namespace quadrilla::testing
