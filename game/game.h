// The rules of a round and of a game, driven only through the commands and
// events below. The game keeps the one GameState and reaches the play
// field, the sounds, the questions, the high-score list, the tick counter
// and the random generator through the interfaces of game/devices.h.
//
// A command that the current phase does not offer (ControlsFor) does
// nothing, as its disabled control would never have sent it.
#pragma once

#include <cstdint>

#include "game/devices.h"
#include "game/gamestate.h"

namespace quadrilla {

class Game {
 public:
  struct Devices {
    PlayFieldView& field;
    SoundPlayer& sound;
    Dialogs& dialogs;
    HighscoreList& highscores;
    TickCounter& ticks;
    RandomSource& random;
  };

  // No game yet; the play field shows the empty board.
  explicit Game(Devices devices);

  const GameState& state() const { return state_; }
  Controls controls() const { return ControlsFor(state_.phase); }

  // Game flow.
  void NewGame();
  void NewPuzzle();
  void Continue();  // W: the next round after an explosion or a won round
  void Pause();
  void Resume();

  // Play.
  void Move(Direction direction);
  void Mark(Square square);
  // The round clock: call it often (every 20 ms or at each second's
  // boundary); it counts a second whenever 1000 ms have passed.
  void Tick();
  // The explosion's picture reached the closed lid of `square` (the square
  // right of the exploded queen): that lid opens too, with its sound.
  void ExplosionReachedLid(Square square);

  // Options. Changing one during a game asks, then starts a new game.
  void SetProtectedArea(bool on);
  void SetFigureSets(FigureSets sets);
  void SetRoundDuration(RoundDuration duration);
  void ToggleSound();

 private:
  bool GameInProgress() const;  // from the first new game until one is lost
  void StartNewGame();
  void StartRound();
  void NextRound();  // after an explosion (a life lost) or a won round
  void LoseLife();
  bool MayChangeOptions();
  void RestartAfterOptionChange();
  void JudgeMark(Square square);
  void Explode();
  void OpenLid(Square square, bool withSound);
  void PlaySound(Sound sound);

  Devices devices_;
  GameState state_;
};

}  // namespace quadrilla
