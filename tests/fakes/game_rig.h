// Every device of a game as a fake, wired together as the window wires the
// real ones, with a game on top.
#pragma once

#include <cstdint>
#include <type_traits>

#include "fakes/fake_dealer.h"
#include "fakes/fake_devices.h"
#include "fakes/fake_play_field.h"
#include "deduction/exactreasoning.h"
#include "game/game.h"

namespace quadrilla::testing {

struct GameRig {
  explicit GameRig(RandomSource& random)
      : game({field, sound, random, reasoning, dealer}) {
    DealTo(dealer, game);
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
  ImmediateDealer dealer;
  Game game;
};

// `options` with one option set to `value`: what the menu hands the rules
// when that one item is chosen.
template <typename T>
Options WithOption(Options options, T Options::*option, std::type_identity_t<T> value) {
  options.*option = value;
  return options;
}

// The sound switched over, as the menu's item does it.
inline void ToggleSound(Game& game) {
  game.SetOptions(WithOption(game.state().options, &Options::soundEffects, !game.state().options.soundEffects));
}

}  // namespace quadrilla::testing
