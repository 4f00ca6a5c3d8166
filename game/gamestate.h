// The one game state of the program, its phase, and the controls each phase
// enables. Only Game writes the state; everyone else reads it.
#pragma once

#include <cstdint>
#include <optional>

#include "game/threats.h"
#include "game/types.h"

namespace quadrilla {

// Options of the menu. Not saved.
enum class RoundDuration { Normal, Advanced, Genius };  // 300, 200, 150 seconds
enum class FigureSets { One, Two };                     // 16 or 32 hidden figures

struct Options {
  RoundDuration duration = RoundDuration::Normal;
  FigureSets sets = FigureSets::One;
  bool protectedArea = true;  // the bottom row holds no figure
  bool soundEffects = true;
  bool noGuessing = false;    // deal only puzzles the clues solve from the start
  bool operator==(const Options&) const = default;
};

// Where the game stands.
enum class Phase {
  NoGame,    // from start-up to the first new game: the empty board
  Dealing,   // a round waits for its deal; the field shows what it showed
  Running,   // the queen moves, squares can be marked, the clock runs
  Paused,    // the clock stands, the pause picture replaces the field
  Exploded,  // the queen exploded; every hidden figure shows; W goes on
  RoundWon,  // every figure found; W goes on without losing a life
  GameOver,  // the sixth life is lost; only a new game leads on
};

// What the window's controls offer in a phase. New game, high scores,
// the options, help and program info are always available.
struct Controls {
  bool newPuzzle = false;
  bool pause = false;
  bool resume = false;
  bool arrows = false;        // the four arrow buttons and keys
  bool continueRound = false; // the button and key W
  bool marks = false;         // presses on the play field mark squares
  bool clockRuns = false;
  bool paused = false;        // the field gives way to the pause picture
  bool operator==(const Controls&) const = default;
};

Controls ControlsFor(Phase phase);

constexpr int kLives = 6;

// Colour of the time panel by the seconds left.
enum class TimeColour { Lime, Yellow, Red };
TimeColour TimeColourFor(std::int32_t secondsLeft);

// What a hint proposes to do on its square.
enum class HintAction {
  Step,  // a covered square proven free, next to where the queen can walk
  Mark,  // a covered square proven to hold a figure
  // An open square the queen can walk to, whose clue read now is not
  // settled by what was seen: a figure found since its last reading may
  // have changed it, or it was opened by a mark and never stood on.
  ReadAgain,
};

// A move the clues prove worth making, as the hint proposes it and the
// play field frames it.
struct HintMove {
  Square square;
  HintAction action = HintAction::Step;
  bool operator==(const HintMove&) const = default;
};

struct GameState {
  Phase phase = Phase::NoGame;
  Options options;

  Board deal;             // the round's figures as dealt, found ones too
  Board board;            // the hidden figures not yet found
  SquareFlags closedLids; // a square whose lid is closed can be marked
  ThreatMaps threats;     // from `board`, recomputed after every right mark
  Square queen = kStartSquare;

  std::int32_t secondsLeft = 0;
  std::uint32_t lastTick = 0;  // tick counter at the last counted second
  std::int32_t score = 0;
  std::int32_t roundStartScore = 0;  // the score when this round was dealt
  std::int32_t errors = 0;     // wrong marks this round
  std::int32_t found = 0;      // right marks this round
  int lives = kLives;          // the life icons still shown
  std::optional<HintMove> hint;  // framed until the next move, mark or round
  bool hintUsed = false;       // this game showed a hint: its score is not listed

  bool operator==(const GameState&) const = default;

  // The kinds threatening the queen's square, as the threat column shows
  // them (empty before the first game).
  KindList ThreatsShown() const;
  // The time panel's colour: lime before the first game, as the panel
  // starts, and from then on by the seconds left.
  TimeColour TimeColourShown() const;
};

}  // namespace quadrilla
