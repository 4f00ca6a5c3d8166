#include "game/fairdeal.h"

#include "game/deducer.h"
#include "game/deduction.h"
#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/reach.h"

namespace quadrilla {
namespace {

// How far the no-guess player gets with a deal.
struct NoGuessPlay {
  bool won = false;
  Grid<Certainty> verdict;  // what was proven when the player stopped
};

// Marks every proven figure still covered; true if there was one.
bool MarkProvenFigures(PlayedRound& round, const Grid<Certainty>& verdict) {
  bool marked = false;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (round.seen().Covered(square) && verdict(square) == Certainty::Figure) {
        round.Mark(square);
        marked = true;
      }
    }
  }
  return marked;
}

// Steps onto one proven-empty square the queen can reach; true if there was one.
bool StepOntoProvenEmpty(PlayedRound& round, const Grid<Certainty>& verdict) {
  const Grid<int> steps = StepsFromQueen(round.seen());
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (steps(square) > 0 && round.seen().Covered(square) &&
          verdict(square) == Certainty::Empty) {
        return round.Step(square);
      }
    }
  }
  return false;
}

NoGuessPlay PlayWithoutGuessing(const Board& deal, DealOptions options) {
  PlayedRound round(deal, options);
  Deducer deducer(options);
  NoGuessPlay play;
  play.verdict.Fill(Certainty::Either);
  for (;;) {
    deducer.Learn(round.seen());
    play.verdict = Analyse(deducer, round.seen(), play.verdict).verdict;
    bool moved = MarkProvenFigures(round, play.verdict);
    while (StepOntoProvenEmpty(round, play.verdict)) moved = true;
    if (round.Won()) {
      play.won = true;
      return play;
    }
    if (!moved) return play;
  }
}

}  // namespace

bool SolvableWithoutGuessing(const Board& deal, DealOptions options) {
  return PlayWithoutGuessing(deal, options).won;
}

Board DealFairFigures(DealOptions options, RandomSource& random) {
  for (;;) {
    const Board deal = DealFigures(options.sets, options.protectedArea, random);
    if (SolvableWithoutGuessing(deal, options)) return deal;
  }
}

}  // namespace quadrilla
