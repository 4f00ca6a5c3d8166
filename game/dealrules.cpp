#include "game/dealrules.h"

#include "game/puzzle.h"

namespace quadrilla {

bool MayHoldFigure(Square square, bool protectedArea) {
  if (square == kStartSquare) return false;
  return !(protectedArea && square.row == kBoardSize);
}

int FiguresOfKind(Kind kind, int sets) {
  for (const SetEntry& entry : kOneSet) {
    if (entry.kind == kind) return entry.count * sets;
  }
  return 0;
}

int FiguresInDeal(int sets) { return kFiguresPerSet * sets; }

}  // namespace quadrilla
