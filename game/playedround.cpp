/*
 * Plays a deal on its own copy of the board, and records each clue from threats computed afresh on
 * the figures still hidden.
 */
#include "game/playedround.h"

#include "game/threats.h"

namespace quadrilla {

PlayedRound::PlayedRound(const Board& deal, DealOptions options)
    : hidden_(deal), seen_(options), figuresLeft_(FiguresInDeal(options.sets)) {
  ShowClue();
}

void PlayedRound::ShowClue() {
  seen_.Visited(seen_.queen(), ThreatKindsAt(ThreatsOf(hidden_), seen_.queen()));
}

bool PlayedRound::Step(Square square) {
  // Returns before recording, so after a loss the queen and the record stay as they were.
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
  // The figure must leave the board before ShowClue, or the new clue would still count it as
  // threatening or blocking.
  hidden_(square) = kNoFigure;
  --figuresLeft_;
  seen_.Found(square, *figure);
  ShowClue();
  return true;
}

bool PlayedRound::Won() const { return figuresLeft_ == 0; }

}  // namespace quadrilla
