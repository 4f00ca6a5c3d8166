// What the play field shows that the rules' state no longer holds: which
// kind of figure was found on a crossed-out square (the rules empty the
// square once it is found) and where the queen exploded (the rules keep no
// trace of it once the game is over). Learnt by following the state from
// one command to the next.
#pragma once

#include <optional>

#include "game/gamestate.h"

namespace quadrilla::a11y {

// The kind of the figure on `square`, if any. The one place that knows how
// the board records its figures.
std::optional<Kind> KindOn(const Board& board, Square square);

// Whether a new round was dealt between two states: its lids close and its
// counts start from zero.
bool NewRoundBetween(const GameState& before, const GameState& after);

class BoardMemory {
 public:
  // Takes in the change from `before` to `after`; call it after every
  // command, so that each right mark and each explosion is seen.
  void Follow(const GameState& before, const GameState& after);

  // The kind found on `square` this round, if it was crossed out.
  std::optional<Kind> FoundAt(Square square) const { return found_(square); }
  // The square of the explosion, while its round is on the field.
  std::optional<Square> Explosion() const { return explosion_; }

 private:
  Grid<std::optional<Kind>> found_;
  std::optional<Square> explosion_;
};

}  // namespace quadrilla::a11y
