// The small interfaces through which the rules reach everything outside
// them: the random generator, the sounds and the play field that shows the
// round. The rules never wait for anything: the time comes to them as an
// argument, and a question to the player is a state they stop in (see
// Game::question). The real implementations live in playfield/; the fakes
// for tests live in tests/fakes/.
#pragma once

#include <cstdint>
#include <memory>

#include "game/types.h"

namespace quadrilla {

// The program's single pseudo-random generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in 0..n-1; n >= 1.
  virtual int Below(int n) = 0;
  // A generator in this one's state: it draws what this one would draw next.
  virtual std::unique_ptr<RandomSource> Copy() const = 0;
  // Takes over the state of `copy`, one of this generator's Copy() that has
  // drawn since: this one then draws what the copy would draw next.
  virtual void Adopt(const RandomSource& copy) = 0;
};

// The game's four sound effects.
enum class Sound { Explosion, Error, Uncover, Victory };

// Plays a sound effect without waiting for it to end. The rules ask the
// sound option before they call it.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(Sound sound) = 0;
};

// A round as it stands, to be shown at once with every animation run to its
// end: a kept game brought back.
struct StandingRound {
  Board figures;          // the deal: every figure as placed under its lid
  SquareFlags closedLids; // the start square has no lid
  SquareFlags crosses;    // over the figures found
  Square queen = kStartSquare;
  bool exploded = false;  // the queen's explosion, burnt out
};

// What the player sees of a round on the play field. The rules say what
// happens, in squares; the play field draws and animates it.
class PlayFieldView {
 public:
  virtual ~PlayFieldView() = default;
  // The board alone: no figures, lids or queen (before the first game).
  virtual void ShowEmptyBoard() = 0;
  // A new round: the board, the figures of `board`, a closed lid on every
  // square but the queen's start square, and the queen on that square.
  virtual void StartRound(const Board& board) = 0;
  // A round as it stands, with no animation and no sound.
  virtual void ShowStandingRound(const StandingRound& round) = 0;
  // The lid of `square` starts opening. A lid opens once; a second call
  // for the same square changes nothing.
  virtual void OpenLid(Square square) = 0;
  // The queen jumps to `square` (a whole square at once).
  virtual void MoveQueen(Square square) = 0;
  // The red cross over a rightly marked square.
  virtual void CrossOut(Square square) = 0;
  // The queen turns into the explosion, played once, where she stands. Its
  // picture is wider than a square: when it reaches the closed lid to the
  // right, the play field reports that through the window to
  // Game::ExplosionReachedLid.
  virtual void ExplodeQueen() = 0;
};

}  // namespace quadrilla
