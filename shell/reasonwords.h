// A reason in words a player can follow, and the squares it rests on: the
// common shapes said plainly ("Auf g2 liegt eine Figur: h1 wird von einem
// Bauern bedroht, und nur von g2 aus kann ein Bauer h1 bedrohen."), any
// other clue by clue, nearest the square first ("d1 wird von keinem Läufer
// bedroht, c1 von keinem Turm, und b2 ist frei"), a long one by its squares
// and the kinds that matter at each.
// The look back at a lost round in the same words. Squares are named as
// the screen reader names them (a1 bottom left).
#pragma once

#include <QString>
#include <vector>

#include "deduction/lookback.h"
#include "deduction/reason.h"
#include "game/observations.h"

namespace quadrilla {

// What the window shows beside a hint or at a round's end: one sentence,
// the squares it rests on framed on the board, the square it is about.
struct Explanation {
  QString sentence;
  std::vector<Square> squares;
  Square about;
  bool operator==(const Explanation&) const = default;
};

// `seen` is the record the reason was found in.
Explanation ExplainReason(const Reason& reason, const Observations& seen);
Explanation ExplainLookBack(const LookBack& lookBack, const Observations& before);

}  // namespace quadrilla
