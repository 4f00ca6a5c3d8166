// A figure as one letter, for boards printed in test messages.
#pragma once

#include "game/types.h"

namespace quadrilla {

// P pawn, B bishop, N knight, R rook, Q queen, K king, '.' no figure.
inline char FigureLetter(Figure figure) {
  if (!figure) return '.';
  return "PBNRQK"[static_cast<int>(*figure)];
}

}  // namespace quadrilla
