// What every deal obeys, whatever the random draws: how many figures of each
// kind it hides and on which squares they may lie.
#pragma once

#include "game/types.h"

namespace quadrilla {

// The options that shape a deal.
struct DealOptions {
  int sets = 1;               // 1 or 2 sets of figures
  bool protectedArea = true;  // the bottom row holds no figure
  bool operator==(const DealOptions&) const = default;
};

// Whether a deal may put a figure on `square`: never on the start square,
// and never in row 8 while the protected area is on.
bool MayHoldFigure(Square square, bool protectedArea);

// How many figures of `kind` a deal of `sets` sets hides.
int FiguresOfKind(Kind kind, int sets);

// How many figures a deal of `sets` sets hides in all.
int FiguresInDeal(int sets);

}  // namespace quadrilla
