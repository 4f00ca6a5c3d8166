// The small interfaces through which the rules reach everything outside
// them: the random generator, the millisecond tick counter, the sounds,
// the sprites of the play field, the questions to the player and the
// high-score list. The real implementations live in playfield/ and shell/;
// the fakes for tests live in tests/fakes/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/types.h"

namespace quadrilla {

// The program's single pseudo-random generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in 0..n-1; n >= 1.
  virtual int Below(int n) = 0;
};

// A millisecond counter from an arbitrary start, 32 bits wide, wrapping
// modulo 2^32. Only differences of its readings mean anything.
class TickCounter {
 public:
  virtual ~TickCounter() = default;
  virtual std::uint32_t Now() = 0;
};

// Plays one of the game's sound effects by name ("Explosion", "Fehler",
// "Uncover", "Victory"; letter case does not matter) without waiting.
// An unknown name throws std::runtime_error("Wave '<name>' not found").
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(std::string_view name) = 0;
};

// The sprite side of the play field, as the rules use it. Pixel positions
// are play-field pixels, square corners at ((col-1)*45, (row-1)*45).
class SpriteField {
 public:
  virtual ~SpriteField() = default;
  // Frees every sprite of the engine (board, probe, figures, covers, queen, marks).
  virtual void ClearSprites() = 0;
  // The one-pixel mouse probe; image "Leer", 1x1, at its last position.
  virtual void MakeDummy() = 0;
  // The board background at (0, 0), Z -10, never collides.
  virtual void DrawChessBoard() = 0;
  // One figure sprite per square, column by column, from the board.
  virtual void PlaceFigures(const Board& board) = 0;
  // The queen's sprite on square (8, 8), image "dame_weiss".
  virtual void PlacePlayerSprite() = 0;
  // A closed lid on every square but (8, 8), column by column.
  virtual void CoverChessBoard() = 0;
  // A cross-out mark with its top-left corner at pixel (x, y).
  virtual void Durchstreichen(int x, int y) = 0;
  // Runs the queen sprite's move handler with this move count: its
  // animation step, then the rules' handler (Game::PlayerMoveHandler).
  virtual void RunPlayerMove(int count) = 0;
  // Puts the queen on the square's corner in one jump, image "dame_weiss".
  virtual void SetPlayerSquare(int col, int row) = 0;
  // The queen's collision test: opens (Uncover) every lid it hits.
  virtual void PlayerCollisionTest() = 0;
  // Moves the probe to pixel (x, y).
  virtual void SetProbePosition(int x, int y) = 0;
  // The probe's collision test: opens (Uncover) the lid under the probe.
  virtual void ProbeCollisionTest() = 0;
  // Switches the queen to the "Explosion" animation, played once.
  virtual void ExplodePlayer() = 0;
};

// The kinds of the platform's modal message boxes.
enum class MessageType { Confirmation, Warning, Information, Error };

// Questions to the player. While a question waits, the round clock and the
// frame loop go on ticking; the caller continues with the state it finds.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A Yes/No question; true only when the answer is Yes.
  virtual bool Ask(MessageType type, const std::string& text) = 0;
};

// The high-score list, offered a final score at game over.
class HighscoreList {
 public:
  virtual ~HighscoreList() = default;
  // Enters the score if it ranks, asking for the name. A failure on the
  // high-score file throws; the game-over steps after it then do not run.
  virtual void CheckScore(std::int32_t score) = 0;
};

}  // namespace quadrilla
