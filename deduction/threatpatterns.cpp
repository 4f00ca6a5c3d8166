#include "deduction/threatpatterns.h"

#include "game/threats.h"

namespace quadrilla {
namespace {

using AttackTable = std::array<Grid<std::vector<Attack>>, kKindCount>;

// A figure that shields without adding to the map of `kind` under test.
Kind ShieldFor(Kind kind) { return kind == Kind::Pawn ? Kind::King : Kind::Pawn; }

// Probes ThreatsOf: a lone figure on `source` gives what it threatens on an
// empty board; a second figure on each other square shows which threats
// that square cuts off.
void AddAttacksFrom(Kind kind, Square source, AttackTable& table) {
  Board board;
  board(source) = kind;
  const SquareFlags reach = ThreatsOf(board).Of(kind);
  Grid<Attack> attacks;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) attacks(col, row).source = source;
  }
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square shield{col, row};
      if (shield == source) continue;
      board(shield) = ShieldFor(kind);
      const SquareFlags shielded = ThreatsOf(board).Of(kind);
      board(shield) = kNoFigure;
      for (int c = 1; c <= kBoardSize; ++c) {
        for (int r = 1; r <= kBoardSize; ++r) {
          if (!reach(c, r) || shielded(c, r) || Square{c, r} == shield) continue;
          Attack& attack = attacks(c, r);
          attack.between[static_cast<std::size_t>(attack.betweenCount++)] = shield;
        }
      }
    }
  }
  for (int c = 1; c <= kBoardSize; ++c) {
    for (int r = 1; r <= kBoardSize; ++r) {
      if (reach(c, r)) table[static_cast<std::size_t>(kind)](c, r).push_back(attacks(c, r));
    }
  }
}

AttackTable MakeAttackTable() {
  AttackTable table;
  for (Kind kind : kKindsInDisplayOrder) {
    for (int col = 1; col <= kBoardSize; ++col) {
      for (int row = 1; row <= kBoardSize; ++row) AddAttacksFrom(kind, {col, row}, table);
    }
  }
  return table;
}

}  // namespace

const std::vector<Attack>& AttacksOn(Kind kind, Square target) {
  static const AttackTable table = MakeAttackTable();
  return table[static_cast<std::size_t>(kind)](target);
}

bool RemovalCanChangeThreatsAt(Square target, Square gone, Kind kind) {
  for (Kind attacker : kKindsInDisplayOrder) {
    for (const Attack& attack : AttacksOn(attacker, target)) {
      if (attacker == kind && attack.source == gone) return true;
      for (int i = 0; i < attack.betweenCount; ++i) {
        if (attack.between[static_cast<std::size_t>(i)] == gone) return true;
      }
    }
  }
  return false;
}

}  // namespace quadrilla
