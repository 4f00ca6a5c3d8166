// The game in words, as a screen reader speaks it: the squares in chess
// notation from the player's side, each cell's state, the threat column,
// the counters, and short sentences for what happens without a move of
// the focus (an explosion, a won round, the clock running low, the pause).
#pragma once

#include <QString>
#include <optional>

#include "game/gamestate.h"
#include "shell/accessibility/boardmemory.h"

namespace quadrilla::a11y {

// "a8" for the top left square, "h1" for the queen's start square: files a-h
// from left to right, ranks 1-8 from the bottom row up.
QString SquareName(Square square);

// "Bauer", "Läufer", "Springer", "Turm", "Dame", "König".
QString KindName(Kind kind);

// The cell as read aloud: "a8: verdeckt", "g1: frei", "h1: weiße Dame,
// bedroht von Bauer und Turm", "c5: Turm gefunden", "d4: Läufer" (shown by
// the reveal), "e2: Explosion"; a hint's square says what the hint proves.
QString CellName(const GameState& state, const BoardMemory& memory, Square square);

// "Bedroht: Bauer, Turm" or "Bedroht: nichts".
QString ThreatColumnName(const GameState& state);

// The counters beside the field, each named with its value: "Zeit: 287".
enum class Counter { Time, Found, Errors, Score, Lives };
QString CounterName(const GameState& state, Counter counter);

// What happened between two states that a sighted player sees without
// looking for it, as a sentence; none when nothing of the kind happened.
// A mark is said with its result: "a1: frei. Fehler 1, 75 Punkte
// abgezogen.", "c5: Turm gefunden. 915 Punkte gutgeschrieben.", followed
// by what it led to ("Explosion auf …", "Runde gewonnen! …").
std::optional<QString> Announcement(const GameState& before, const GameState& after);

}  // namespace quadrilla::a11y
