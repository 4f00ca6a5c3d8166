// What a player would see of the play field once every animation has run:
// the board, the figure under each lid, which lids are closed or open, the
// crosses, and the queen or her explosion. The rules' tests read it from
// the fake play field; the contract test reads it from the real one too and
// compares the two.
#pragma once

#include "fakes/board_text.h"

#include <ostream>

#include "game/types.h"

namespace quadrilla::testing {

// A square's lid: none (the queen's start square, or no round yet), closed,
// or opening (it then opens to the end and never closes again).
enum class LidState { None, Closed, Opening };

inline Board NoFigures() {
  Board board;
  board.Fill(kNoFigure);
  return board;
}

struct FieldPicture {
  bool boardShown = false;  // the chess board, with or without a round on it
  bool queenShown = false;  // a round is on the board
  Square queen;             // where the queen, or her explosion, stands
  bool exploded = false;
  Board figures = NoFigures();  // the figures dealt for the round, as placed under the lids
  Grid<LidState> lids;
  SquareFlags crosses;

  bool operator==(const FieldPicture&) const = default;
};

// The picture as eight rows of text, for readable test failures: per
// square '#' closed lid, '.' open or no lid, 'x' a cross, 'Q' the queen,
// '*' the explosion; a figure under an open lid as its code / 100.
inline void PrintTo(const FieldPicture& p, std::ostream* os) {
  *os << (p.boardShown ? "board" : "no board");
  for (int row = 1; row <= kBoardSize; ++row) {
    *os << "\n  ";
    for (int col = 1; col <= kBoardSize; ++col) {
      const Square square{col, row};
      char c = '.';
      if (p.lids(square) == LidState::Closed) {
        c = '#';
      } else if (p.crosses(square)) {
        c = 'x';
      } else if (p.figures(square) != kNoFigure) {
        c = FigureLetter(p.figures(square));
      }
      if (p.queenShown && p.queen == square) c = p.exploded ? '*' : 'Q';
      *os << c;
    }
  }
}

}  // namespace quadrilla::testing
