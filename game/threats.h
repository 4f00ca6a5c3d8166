// The threat maps: for each kind of figure, which squares the hidden
// figures of that kind attack. They are the puzzle's only clue.
#pragma once

#include <array>

#include "game/types.h"

namespace quadrilla {

struct ThreatMaps {
  SquareFlags PawnThreats;
  SquareFlags BishopThreats;
  SquareFlags KnightThreats;
  SquareFlags RookThreats;
  SquareFlags QueenThreats;
  SquareFlags KingThreats;

  const SquareFlags& Of(Kind kind) const;
  SquareFlags& Of(Kind kind);
  bool operator==(const ThreatMaps&) const = default;
};

// The kinds threatening one square, in display order, each at most once.
struct KindList {
  std::array<Kind, kKindCount> kinds{};
  int count = 0;

  const Kind* begin() const { return kinds.data(); }
  const Kind* end() const { return kinds.data() + count; }
  bool empty() const { return count == 0; }
  bool operator==(const KindList& other) const;
};

// Recomputes all six maps from the board, clearing them first. Rays of
// rooks, bishops and queens mark empty squares and stop before the first
// figure; pawns, knights and kings mark their squares whatever stands there.
// Pawns attack diagonally downwards, towards row 8.
void SetEndangeredSquares(const Board& board, ThreatMaps& maps);

// The kinds whose map is true at `square`, in display order.
KindList ThreatKindsAt(const ThreatMaps& maps, Square square);

}  // namespace quadrilla
