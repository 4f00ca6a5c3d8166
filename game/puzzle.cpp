/*
 * Hides the figures one by one, redrawing until a free square comes up; a second set goes onto the
 * same board and avoids the first.
 */
#include "game/puzzle.h"

namespace quadrilla {
namespace {

void PlaceSet(Board& board, bool protectedArea, RandomSource& random) {
  // With the protected area, Below(7) + 1 gives rows 1 to 7, so the start square in row 8 needs
  // its test only without it.
  const int rowsToDraw = protectedArea ? kBoardSize - 1 : kBoardSize;
  for (const SetEntry& entry : kOneSet) {
    for (int i = 0; i < entry.count; ++i) {
      for (;;) {
        const int col = random.Below(kBoardSize) + 1;
        const int row = random.Below(rowsToDraw) + 1;
        const bool startSquare = Square{col, row} == kStartSquare;
        if (board(col, row) != kNoFigure || (!protectedArea && startSquare)) continue;
        board(col, row) = entry.kind;
        break;
      }
    }
  }
}

}  // namespace

Board DealFigures(int sets, bool protectedArea, RandomSource& random) {
  Board board;
  board.Fill(kNoFigure);
  for (int set = 0; set < sets; ++set) PlaceSet(board, protectedArea, random);
  return board;
}

}  // namespace quadrilla
