// What every deal obeys, whatever the random draws: how many figures of each
// kind it hides and on which squares they may lie.
#pragma once

#include "game/types.h"

namespace quadrilla {

// The options that shape a deal.
struct DealOptions {
  int sets = 1;               // 1 or 2 sets of figures
  bool protectedArea = true;  // the bottom row holds no figure
  // The start square's three neighbours hold no figure either. Deals that
  // need no guessing keep them free when the protected area is off: from
  // the start square alone no clue can ever prove them (a pawn on either
  // square beside the start attacks nothing the queen can see).
  bool startCornerFree = false;
  bool operator==(const DealOptions&) const = default;
};

// The options of a deal that needs no guessing.
DealOptions NoGuessOptions(int sets, bool protectedArea);

// Whether a deal may put a figure on `square`: never on the start square,
// never in row 8 while the protected area is on, and never beside the
// start square while its corner is kept free.
bool MayHoldFigure(Square square, const DealOptions& options);

// How many figures of `kind` a deal of `sets` sets hides.
int FiguresOfKind(Kind kind, int sets);

// How many figures a deal of `sets` sets hides in all.
int FiguresInDeal(int sets);

}  // namespace quadrilla
