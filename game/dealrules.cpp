/*
 * Derives from the options alone, with no stored state, where figures may lie and how many.
 */
#include "game/dealrules.h"

#include "game/puzzle.h"

namespace quadrilla {

DealOptions NoGuessOptions(int sets, bool protectedArea) {
  return {sets, protectedArea, /*startCornerFree=*/!protectedArea};
}

bool MayHoldFigure(Square square, const DealOptions& options) {
  if (square == kStartSquare) return false;
  if (options.protectedArea && square.row == kBoardSize) return false;
  // Lower bounds suffice because the start is the corner (8,8): columns and rows from 7 up leave
  // just its three neighbours and itself.
  const bool besideStart = square.col >= kStartSquare.col - 1 && square.row >= kStartSquare.row - 1;
  return !(options.startCornerFree && besideStart);
}

int FiguresOfKind(Kind kind, int sets) {
  for (const SetEntry& entry : kOneSet) {
    if (entry.kind == kind) return entry.count * sets;
  }
  return 0;
}

int FiguresInDeal(int sets) { return kFiguresPerSet * sets; }

}  // namespace quadrilla
