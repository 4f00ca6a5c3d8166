/*
 * Plays a round on the hidden figures and writes each outcome into the record, which also holds
 * the queen's square. Clues are computed afresh from the figures still hidden.
 */
#include "game/playedround.h"

#include "game/threats.h"

namespace quadrilla {

PlayedRound::PlayedRound(const Board& deal, DealOptions options)
    : hidden_(deal), seen_(options), figuresLeft_(FiguresInDeal(options.sets)) {
  ShowClue();
}

PlayedRound::PlayedRound(const Board& hidden, Observations seen, int figuresLeft)
    : hidden_(hidden), seen_(std::move(seen)), figuresLeft_(figuresLeft) {}

// Adds no clue, as the record already holds those shown. The count left is taken before seen is
// moved away.
PlayedRound PlayedRound::Resumed(const Board& deal, Observations seen) {
  Board hidden = deal;
  for (const FoundFigure& figure : seen.found()) hidden(figure.square) = kNoFigure;
  const int left = FiguresInDeal(seen.options().sets) - static_cast<int>(seen.found().size());
  return PlayedRound(hidden, std::move(seen), left);
}

void PlayedRound::ShowClue() {
  seen_.Visited(seen_.queen(), ThreatKindsAt(ThreatsOf(hidden_), seen_.queen()));
}

bool PlayedRound::Step(Square square) {
  // On a hidden figure nothing is recorded and the queen's square stays as it was.
  if (hidden_(square)) return false;
  seen_.Visited(square, ThreatKindsAt(ThreatsOf(hidden_), square));
  return true;
}

bool PlayedRound::Move(Direction direction) {
  const Square target = Neighbour(queen(), direction);
  return Step(OnBoard(target) ? target : queen());
}

bool PlayedRound::Mark(Square square) {
  const Figure figure = hidden_(square);
  if (!figure) {
    seen_.WrongMark(square);
    return false;
  }
  // The figure goes and the find is recorded before ShowClue, so the new clue ignores it and
  // counts it in foundBefore.
  hidden_(square) = kNoFigure;
  --figuresLeft_;
  seen_.Found(square, *figure);
  ShowClue();
  return true;
}

bool PlayedRound::Won() const { return figuresLeft_ == 0; }

}  // namespace quadrilla
