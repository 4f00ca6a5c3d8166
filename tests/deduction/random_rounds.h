// Random rounds for the certificate tests and the checks a certificate
// needs: a random player's round and whether a deal fits a round's record,
// replayed with the rules' own threat maps.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/playedround.h"
#include "game/random.h"
#include "game/threats.h"

namespace quadrilla {

inline std::string SquareText(Square s) {
  std::string text = "(";
  text += std::to_string(s.col) + "," + std::to_string(s.row) + ")";
  return text;
}

// Empty when `deal` obeys the deal's own rules: figures only where a deal
// may put them, the count of each kind; otherwise what it breaks.
inline std::string RulesMisfit(const Board& deal, DealOptions options) {
  std::array<int, kKindCount> perKind{};
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!deal(square)) continue;
      ++perKind[static_cast<std::size_t>(*deal(square))];
      if (!MayHoldFigure(square, options)) return "figure on " + SquareText(square);
    }
  }
  for (Kind kind : kKindsInDisplayOrder) {
    if (perKind[static_cast<std::size_t>(kind)] != FiguresOfKind(kind, options.sets)) {
      return "wrong count of kind " + std::to_string(static_cast<int>(kind));
    }
  }
  return "";
}

// The kinds threatening `clue`'s square in `deal` as the board stood when
// the clue was read: the figures found before it gone, and the queen on the
// square (a deal that fits has no figure there; one that leaves out that
// the square is free is read as if it had none).
inline KindList ThreatsWhenRead(const Board& deal, const Clue& clue, const Observations& seen) {
  Board then = deal;
  then(clue.at) = kNoFigure;
  for (int i = 0; i < clue.foundBefore; ++i) then(seen.found()[static_cast<std::size_t>(i)].square) = kNoFigure;
  return ThreatKindsAt(ThreatsOf(then), clue.at);
}

// Empty when `deal` could have produced everything in `seen`; otherwise
// the first observation it contradicts.
inline std::string Misfit(const Board& deal, const Observations& seen) {
  if (std::string broken = RulesMisfit(deal, seen.options()); !broken.empty()) return broken;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (deal(col, row) && seen.knownEmpty()(col, row)) return "figure on known empty " + SquareText({col, row});
    }
  }
  for (const FoundFigure& figure : seen.found()) {
    if (deal(figure.square) != figure.kind) return "found figure differs on " + SquareText(figure.square);
  }
  for (const Clue& clue : seen.clues()) {
    if (!(ThreatsWhenRead(deal, clue, seen) == clue.shown)) {
      return "clue at " + SquareText(clue.at) + " after " + std::to_string(clue.foundBefore) + " found";
    }
  }
  return "";
}

// One round of a random player: arrow steps that mostly avoid figures (a
// lucky player gets further) and marks, half of them aimed at a figure.
// Stops at a random depth, before the fifth wrong mark, or on a figure.
inline PlayedRound PlayRandomly(const Board& deal, DealOptions options, RandomSource& random) {
  PlayedRound round(deal, options);
  const int depth = random.Below(120);
  int wrongMarks = 0;
  constexpr std::array<Direction, 4> kDirections = {Direction::Up, Direction::Down, Direction::Left,
                                                    Direction::Right};
  for (int action = 0; action < depth && !round.Won(); ++action) {
    if (random.Below(4) != 0) {
      const Direction direction = kDirections[static_cast<std::size_t>(random.Below(4))];
      const Square target = Neighbour(round.queen(), direction);
      const bool onFigure = OnBoard(target) && round.hidden()(target);
      if (onFigure && random.Below(10) != 0) continue;
      if (!round.Move(direction)) break;  // the queen exploded
      continue;
    }
    std::vector<Square> covered;
    std::vector<Square> withFigure;
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) {
        if (!round.seen().Covered({col, row})) continue;
        covered.push_back({col, row});
        if (round.hidden()(col, row)) withFigure.push_back({col, row});
      }
    }
    const bool aimed = random.Below(2) == 0 && !withFigure.empty();
    const std::vector<Square>& pool = aimed ? withFigure : covered;
    const Square target = pool[static_cast<std::size_t>(random.Below(static_cast<int>(pool.size())))];
    if (!aimed && !round.hidden()(target) && wrongMarks == 4) continue;
    if (!round.Mark(target)) ++wrongMarks;
  }
  return round;
}

}  // namespace quadrilla
