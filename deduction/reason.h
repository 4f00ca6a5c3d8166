// Why a move is proven: the fewest facts of the record it rests on. The
// record breaks into facts — a clue's kind at a square, shown or not shown
// there; a square known free; a figure found — and the deal's own rules
// (the counts per kind, the start square, the protected row) always hold.
// A reason is a set of facts that proves the move with the rules alone and
// that no fact can be left out of: without any one of them some deal
// obeying the rest has the move wrong, and the reason carries that deal.
#pragma once

#include <optional>
#include <vector>

#include "game/observations.h"
#include "game/reasoning.h"
#include "game/types.h"

namespace quadrilla {

enum class FactType {
  // What threatened the queen on `square` when she read the clue there (a
  // figure on the square itself would not change it):
  Shown,     // `kind` was shown
  NotShown,  // `kind` was not shown
  Free,      // `square` holds no figure (the queen stood there, or a wrong mark opened it)
  Found,     // a figure of `kind` was found on `square`
};

struct Fact {
  FactType type = FactType::Free;
  Square square;
  Kind kind = Kind::Pawn;  // Shown, NotShown and Found
  int clue = -1;           // Shown and NotShown: the clue's index in the record
  bool operator==(const Fact&) const = default;
};

struct Reason {
  HintMove move;
  std::vector<Fact> facts;
  // By fact: a deal that obeys the rules and every other fact, yet has the
  // move wrong (a figure on a step's square, none on a mark's).
  std::vector<Board> witnesses;
};

// Every fact the record holds, clue by clue and kind by kind, then the free
// squares, then the figures found.
std::vector<Fact> FactsOf(const Observations& seen);

// The reason of `move`, which the record is to prove. None when it does
// not (or for a move that proves nothing of its square).
std::optional<Reason> FindReason(const Observations& seen, const HintMove& move);

// Whether the rules and `facts` alone, taken out of `seen` (whose found
// figures tell which clues were read after which find), prove `move`: no
// deal obeys them with the move wrong. A deducer of its own, fresh.
bool FactsProve(const Observations& seen, const std::vector<Fact>& facts, const HintMove& move);

}  // namespace quadrilla
