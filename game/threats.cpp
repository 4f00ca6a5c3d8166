/*
 * Builds the threat maps by visiting every square and letting the figure on it mark its attacked
 * squares in the map of its own kind. Marks are only set, never cleared, so the visiting order
 * does not matter and figures of one kind can share a map. ThreatKindsAt then reads the finished
 * maps back for a single square.
 */
#include "game/threats.h"

#include <algorithm>

namespace quadrilla {
namespace {

struct Step {
  int dc;
  int dr;
};

constexpr std::array<Step, 4> kStraight = {{{+1, 0}, {-1, 0}, {0, +1}, {0, -1}}};
constexpr std::array<Step, 4> kDiagonal = {{{+1, +1}, {-1, -1}, {-1, +1}, {+1, -1}}};
constexpr std::array<Step, 8> kKnightJumps = {
    {{+1, +2}, {-1, +2}, {+2, +1}, {-2, +1}, {+1, -2}, {-1, -2}, {+2, -1}, {-2, -1}}};
constexpr std::array<Step, 8> kKingSteps = {
    {{-1, -1}, {0, -1}, {+1, -1}, {-1, 0}, {+1, 0}, {-1, +1}, {0, +1}, {+1, +1}}};
// A pawn on (4, 4) marks (3, 5) and (5, 5); one on row 8 marks nothing.
constexpr std::array<Step, 2> kPawnCaptures = {{{-1, +1}, {+1, +1}}};

// Marks single squares at the given offsets, occupied or not.
template <std::size_t N>
void MarkSteps(const std::array<Step, N>& steps, int col, int row, SquareFlags& map) {
  for (const Step& s : steps) {
    // The test comes first because Grid asserts on squares outside 1..8; a knight on (1, 1) keeps
    // only (2, 3) and (3, 2).
    if (OnBoard(col + s.dc, row + s.dr)) map(col + s.dc, row + s.dr) = true;
  }
}

// Marks the empty squares along each ray up to the edge or the first figure.
template <std::size_t N>
void MarkRays(const std::array<Step, N>& directions, const Board& board, int col, int row,
              SquareFlags& map) {
  for (const Step& s : directions) {
    for (int c = col + s.dc, r = row + s.dr; OnBoard(c, r); c += s.dc, r += s.dr) {
      // Breaking before the mark matters: a rook on (1, 1) with a figure on (1, 4) marks only (1,
      // 2) and (1, 3) downwards.
      if (board(c, r) != kNoFigure) break;
      map(c, r) = true;
    }
  }
}

void MarkFigure(const Board& board, int col, int row, ThreatMaps& maps) {
  const Figure figure = board(col, row);
  if (!figure) return;
  switch (*figure) {
    case Kind::Pawn: MarkSteps(kPawnCaptures, col, row, maps.Of(Kind::Pawn)); break;
    case Kind::Knight: MarkSteps(kKnightJumps, col, row, maps.Of(Kind::Knight)); break;
    case Kind::King: MarkSteps(kKingSteps, col, row, maps.Of(Kind::King)); break;
    case Kind::Rook: MarkRays(kStraight, board, col, row, maps.Of(Kind::Rook)); break;
    case Kind::Bishop: MarkRays(kDiagonal, board, col, row, maps.Of(Kind::Bishop)); break;
    case Kind::Queen:
      MarkRays(kStraight, board, col, row, maps.Of(Kind::Queen));
      MarkRays(kDiagonal, board, col, row, maps.Of(Kind::Queen));
      break;
  }
}

}  // namespace

bool KindList::operator==(const KindList& other) const {
  // Compares only the first count entries, so leftovers behind them never matter.
  return std::equal(begin(), end(), other.begin(), other.end());
}

ThreatMaps ThreatsOf(const Board& board) {
  ThreatMaps maps;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) MarkFigure(board, col, row, maps);
  }
  return maps;
}

KindList ThreatKindsAt(const ThreatMaps& maps, Square square) {
  KindList list;
  for (Kind kind : kKindsInDisplayOrder) {
    if (maps.Of(kind)(square)) list.kinds[list.count++] = kind;
  }
  return list;
}

}  // namespace quadrilla
