// The threat maps: for each kind of figure, which squares the hidden
// figures of that kind attack. They are the puzzle's only clue.
#pragma once

#include <array>

#include "game/types.h"

namespace quadrilla {

// One map per kind: the squares that the hidden figures of that kind attack.
class ThreatMaps {
 public:
  const SquareFlags& Of(Kind kind) const { return byKind_[static_cast<std::size_t>(kind)]; }
  SquareFlags& Of(Kind kind) { return byKind_[static_cast<std::size_t>(kind)]; }
  bool operator==(const ThreatMaps&) const = default;

 private:
  std::array<SquareFlags, kKindCount> byKind_{};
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

// The six maps of the figures on the board, computed afresh. Rays of rooks,
// bishops and queens mark empty squares and stop before the first figure;
// pawns, knights and kings mark their squares whatever stands there. Pawns
// attack diagonally downwards, towards row 8.
ThreatMaps ThreatsOf(const Board& board);

// The kinds whose map is true at `square`, in display order.
KindList ThreatKindsAt(const ThreatMaps& maps, Square square);

}  // namespace quadrilla
