// The one game state of the program: the board of hidden figures, the
// covers, the threat maps, the queen's square, the counters and flags of
// the round and the game, the options as the menu holds them, and what the
// window's controls and panels are to show. The shell mirrors the last two
// into its widgets; nothing outside the rules writes them.
#pragma once

#include <array>
#include <cstdint>

#include "game/threats.h"
#include "game/types.h"

namespace quadrilla {

// Round duration radio group of the options menu.
enum class RoundDuration { norm, fgs, gen };  // 300, 200, 150 seconds
// Number-of-sets radio group: fig1 one set, fig2 two sets.
enum class FigureSets { fig1, fig2 };

// The options exactly as the menu's check marks hold them. Not saved.
struct Options {
  RoundDuration duration = RoundDuration::norm;
  FigureSets sets = FigureSets::fig1;
  bool gb = true;               // "&Geschützter Bereich"
  bool Soundeffekte1 = true;    // "&Soundeffekte"
  bool OptionFullScreen = false;  // "&Vollbild"
  bool operator==(const Options&) const = default;
};

// Colours of the time panel's text.
enum class TimeColour { Lime, Yellow, Red };

// What the window's controls show and whether they are enabled. The rules
// write these; the shell copies them into the widgets after every command
// and event.
struct Controls {
  bool NeuesRtsel1 = false;   // menu "Neues &Rätsel"
  bool Pause1 = false;        // menu "&Pause"
  bool Weiter1 = false;       // menu "&Weiter"
  bool SpeedButton1 = false;  // up
  bool SpeedButton2 = false;  // down
  bool SpeedButton3 = false;  // right
  bool SpeedButton4 = false;  // left
  bool SpeedButton6 = false;  // "W"
  bool DXDraw1 = false;       // the play field takes mouse input
  int DXDraw1Width = kFieldPixels;   // 1x1 while paused
  int DXDraw1Height = kFieldPixels;
  bool Timer1 = false;        // the round clock runs

  // The life icons d1..d6: a life is a visible icon.
  std::array<bool, 6> lives = {true, true, true, true, true, true};

  // Counter panels: the numbers they show (not always the live counters:
  // after an explosion by errors Panel4 keeps showing 5).
  std::int32_t Panel3 = 0;  // points
  std::int32_t Panel4 = 0;  // errors
  std::int32_t Panel5 = 0;  // found
  std::int32_t Panel6 = 0;  // time
  TimeColour Panel6Colour = TimeColour::Lime;

  // Threat slots b1..b6, filled from the top without gaps.
  KindList threatSlots;

  bool operator==(const Controls&) const = default;
};

struct GameState {
  Board board;                 // hidden figures not yet found
  SquareFlags CoveredSquares;  // true while a square can still be marked
  ThreatMaps threats;

  std::int32_t PlayerCol = 0, PlayerRow = 0;  // 0 until the first round
  std::int32_t MoveDirection = 0;  // 0 none, 1 down, 2 up, 3 left, 4 right
  std::int32_t MarkCol = 0, MarkRow = 0;
  std::int32_t TimeLeft = 0;       // -1 after a time-out explosion
  std::uint32_t LastTick = 0;
  std::int32_t Score = 0;
  std::int32_t ErrorCount = 0;
  std::int32_t FoundCount = 0;

  bool FirstRound = true;
  bool ShowThreatsOnMove = false;
  bool UncoverSoundOn = false;
  bool RoundWon = false;
  bool DoubleSet = false;
  bool GameInProgress = false;
  bool GameActive = false;

  Options options;
  Controls controls;
};

}  // namespace quadrilla
