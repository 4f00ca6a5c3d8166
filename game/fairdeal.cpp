#include "game/fairdeal.h"

#include <cstdlib>
#include <vector>

#include "game/deducer.h"
#include "game/deduction.h"
#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/reach.h"

namespace quadrilla {
namespace {

// Fresh draws of the rules' generator before figures are moved instead:
// few of its deals need no guessing (see bench/measure_fair_deals).
constexpr int kDrawsBeforeMoving = 8;
// Moves without progress before a deal is given up for a fresh draw: with
// the protected area off, seeds left to wander took up to minutes, and 20
// cut the slowest of 40 seeds with two sets to a few seconds
// (bench/measure_fair_deals).
constexpr int kMovesBeforeRedrawing = 20;

// How far the no-guess player got with a deal.
struct NoGuessPlay {
  bool won = false;
  int settled = 0;              // squares proven, either way, when it stopped
  std::vector<Square> frontier; // covered squares next to the queen's reach then
};

// Walks the open squares the queen can reach and reads each clue again:
// a figure found since the last reading may have changed it. True if some
// clue is new.
bool ReadOpenSquaresAgain(PlayedRound& round) {
  const std::size_t cluesBefore = round.seen().clues().size();
  const Grid<int> steps = StepsFromQueen(round.seen());
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (steps(col, row) >= 0 && !round.seen().Covered({col, row})) round.Step({col, row});
    }
  }
  return round.seen().clues().size() > cluesBefore;
}

// Where a player who did not win stopped.
NoGuessPlay Summary(const PlayedRound& round, const Grid<Certainty>& verdict) {
  NoGuessPlay play;
  const Grid<int> steps = StepsFromQueen(round.seen());
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (verdict(col, row) != Certainty::Either) ++play.settled;
      if (steps(col, row) > 0 && round.seen().Covered({col, row})) {
        play.frontier.push_back({col, row});
      }
    }
  }
  return play;
}

// The player, with one deducer for every deal it plays.
class NoGuessPlayer {
 public:
  explicit NoGuessPlayer(DealOptions options) : options_(options), deducer_(options) {}

  // One proven move at a time, as the hint finds it: a proven move stays
  // proven as the record grows, so the order of the moves does not decide
  // whether the player wins, and asking for one move spares the solver the
  // rest of the board. Where the player stops, the whole board is settled
  // once, to say how far it got.
  NoGuessPlay Play(const Board& deal) {
    deducer_.Forget();
    PlayedRound round(deal, options_);
    std::vector<Board> deals;
    while (!round.Won()) {
      deducer_.Learn(round.seen());
      std::erase_if(deals, [&](const Board& d) { return !StillFits(d, round.seen()); });
      if (const std::optional<HintMove> move = Hint(deducer_, round.seen(), deals)) {
        if (move->certainty == Certainty::Figure) {
          round.Mark(move->square);
        } else {
          round.Step(move->square);
        }
      } else if (!ReadOpenSquaresAgain(round)) {
        break;
      }
    }
    if (round.Won()) return {.won = true, .settled = kBoardSize * kBoardSize, .frontier = {}};
    Grid<Certainty> nothingProven;
    nothingProven.Fill(Certainty::Either);
    return Summary(round, Analyse(deducer_, round.seen(), nothingProven, deals).verdict);
  }

 private:
  DealOptions options_;
  Deducer deducer_;
};

Square RandomOf(const std::vector<Square>& squares, RandomSource& random) {
  return squares[static_cast<std::size_t>(random.Below(static_cast<int>(squares.size())))];
}

bool Near(Square a, Square b) { return std::abs(a.col - b.col) <= 1 && std::abs(a.row - b.row) <= 1; }

// Clears the patch around one frontier square where the player stopped:
// its figures go to random free squares away from the patch and from the
// frontier, each keeping its kind, so the counts stay.
Board ClearPatch(const Board& deal, const NoGuessPlay& play, DealOptions options,
                 RandomSource& random) {
  const Square centre = RandomOf(play.frontier, random);
  Grid<bool> frontier;
  for (Square square : play.frontier) frontier(square) = true;
  std::vector<Square> movers;
  std::vector<Square> free;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!MayHoldFigure(square, options)) continue;
      if (Near(square, centre)) {
        if (deal(square)) movers.push_back(square);
      } else if (!deal(square) && !frontier(square)) {
        free.push_back(square);
      }
    }
  }
  Board moved = deal;
  for (Square from : movers) {
    if (free.empty()) break;
    const std::size_t pick = static_cast<std::size_t>(random.Below(static_cast<int>(free.size())));
    moved(free[pick]) = moved(from);
    moved(from) = kNoFigure;
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return moved;
}

// A deal of the rules' generator; figures it put where `options` allow
// none (beside the start) move to random free squares.
Board Draw(DealOptions options, RandomSource& random) {
  Board deal = DealFigures(options.sets, options.protectedArea, random);
  std::vector<Square> free;
  std::vector<Square> barred;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!MayHoldFigure(square, options)) {
        if (deal(square)) barred.push_back(square);
      } else if (!deal(square)) {
        free.push_back(square);
      }
    }
  }
  for (Square from : barred) {
    const std::size_t pick = static_cast<std::size_t>(random.Below(static_cast<int>(free.size())));
    std::swap(deal(free[pick]), deal(from));
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return deal;
}

}  // namespace

bool SolvableWithoutGuessing(const Board& deal, DealOptions options) {
  return NoGuessPlayer(options).Play(deal).won;
}

Board DealFairFigures(DealOptions options, RandomSource& random) {
  NoGuessPlayer player(options);
  Board deal = Draw(options, random);
  NoGuessPlay play = player.Play(deal);
  for (int draw = 1; draw < kDrawsBeforeMoving && !play.won; ++draw) {
    deal = Draw(options, random);
    play = player.Play(deal);
  }
  // Moving figures: a change that lets the player get no less far stays.
  // A deal that has got no further for a while is left for a fresh draw:
  // the walk can wander a plateau for long, where a new deal soon does.
  int movesSinceProgress = 0;
  while (!play.won) {
    const Board moved = ClearPatch(deal, play, options, random);
    NoGuessPlay next = player.Play(moved);
    if (next.settled >= play.settled) {
      if (next.settled > play.settled) movesSinceProgress = 0;
      deal = moved;
      play = std::move(next);
    }
    if (++movesSinceProgress >= kMovesBeforeRedrawing) {
      deal = Draw(options, random);
      play = player.Play(deal);
      movesSinceProgress = 0;
    }
  }
  return deal;
}

}  // namespace quadrilla
