/*
 * Keeps the record of a round by appending finds and clues in the order they happen, and by
 * flagging squares as empty or found. Each clue stores how many finds preceded it, which ties the
 * two lists together.
 */
#include "game/observations.h"

#include <algorithm>

namespace quadrilla {

void Observations::Visited(Square square, const KindList& shown) {
  queen_ = square;
  // A found figure's square is open but holds that figure in the deal.
  if (!foundSquares_(square)) knownEmpty_(square) = true;
  const int foundBefore = static_cast<int>(found_.size());
  // Only an exact repeat is dropped: the same kinds on the same square after another find make a
  // new clue.
  const bool known = std::any_of(clues_.begin(), clues_.end(), [&](const Clue& clue) {
    return clue.at == square && clue.foundBefore == foundBefore && clue.shown == shown;
  });
  if (!known) clues_.push_back({square, shown, foundBefore});
}

void Observations::WrongMark(Square square) { knownEmpty_(square) = true; }

void Observations::Found(Square square, Kind kind) {
  foundSquares_(square) = true;
  found_.push_back({square, kind});
}

Observations Observations::Restored(DealOptions options, const SquareFlags& knownEmpty,
                                         std::vector<FoundFigure> found, std::vector<Clue> clues, Square queen) {
  Observations seen(options);
  seen.knownEmpty_ = knownEmpty;
  // Must run before found is moved from; Covered relies on these flags.
  for (const FoundFigure& figure : found) seen.foundSquares_(figure.square) = true;
  seen.found_ = std::move(found);
  seen.clues_ = std::move(clues);
  seen.queen_ = queen;
  return seen;
}

bool Observations::Covered(Square square) const {
  return !knownEmpty_(square) && !foundSquares_(square);
}

}  // namespace quadrilla
