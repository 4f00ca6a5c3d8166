// The threat maps: a table of small boards with the squares each kind must
// mark, the kinds listed at a square, and a slow obviously-correct oracle
// compared against the real computation on many random boards.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fakes/board_text.h"
#include "game/puzzle.h"
#include "game/random.h"
#include "game/threats.h"

namespace quadrilla {
namespace {

using Cell = std::pair<int, int>;  // (col, row)
using Squares = std::set<Cell>;

// Columns and rows both run from 1 to 8, and rows grow downwards: a pawn on (4, 4) marks (3, 5)
// and (5, 5).
struct Placed {
  Figure code;
  int col, row;
};

// The fill comes first so that each square not listed holds kNoFigure. If two entries name the
// same square, the later one stays.
Board MakeBoard(const std::vector<Placed>& figures) {
  Board board;
  board.Fill(kNoFigure);
  for (const Placed& p : figures) board(p.col, p.row) = p.code;
  return board;
}

// Returns the marks as a set, so a case may list its expected squares in any order and a
// comparison finds missing and surplus squares alike.
Squares Marked(const SquareFlags& map) {
  Squares s;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (map(c, r)) s.insert({c, r});
  return s;
}

// Gives n squares from (c0, r0), each a step of (dc, dr) on: Line(4, 4, 1, 1, 5) runs from (4, 4)
// to (8, 8). Nothing is clipped at the edge, so n must be counted by hand; one too many adds a
// square off the board, which Marked can't return.
Squares Line(int c0, int r0, int dc, int dr, int n) {
  Squares s;
  for (int k = 0; k < n; ++k) s.insert({c0 + k * dc, r0 + k * dr});
  return s;
}

// Takes the first set by value, so the caller's own stays as it was. Squares in both sets count
// once, which lets crossing lines be joined freely.
Squares Join(Squares a, const Squares& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The name also becomes the test's name, so it must still differ from the others once its spaces
// have turned into underscores.
struct MapCase {
  const char* name;
  std::vector<Placed> figures;
  Kind kind;
  Squares expected;
};

class ThreatMapTable : public ::testing::TestWithParam<MapCase> {};

TEST_P(ThreatMapTable, MarksExactlyTheExpectedSquares) {
  const MapCase& c = GetParam();
  const ThreatMaps maps = ThreatsOf(MakeBoard(c.figures));
  EXPECT_EQ(Marked(maps.Of(c.kind)), c.expected);
  // No other kind's map is touched by figures of a different kind.
  for (Kind k : kKindsInDisplayOrder) {
    // A kind that is on the board but not under test is left alone here: in "pawn marks occupied
    // squares" the rook's map is neither compared nor expected to be empty. On the empty board all
    // kinds are checked.
    bool kindOnBoard = false;
    for (const Placed& p : c.figures) kindOnBoard |= p.code == Figure{k};
    if (!kindOnBoard) {
      EXPECT_TRUE(Marked(maps.Of(k)).empty()) << "kind " << int(k);
    }
  }
}

const Squares kRookCross22And65 = [] {
  // Rooks on (2, 5) and (6, 5): rows and columns, but neither rook's square.
  Squares s = Join(Line(1, 5, 1, 0, 8), Join(Line(2, 1, 0, 1, 8), Line(6, 1, 0, 1, 8)));
  // Each rook's ray ends before the other rook, so neither square is marked. The three lines hold
  // 24 squares, 22 without the two crossings counted twice, and 20 after both erasures.
  s.erase({2, 5});
  s.erase({6, 5});
  return s;
}();

INSTANTIATE_TEST_SUITE_P(
    Boards, ThreatMapTable,
    ::testing::Values(
        MapCase{"empty board", {}, Kind::Queen, {}},
        MapCase{"pawn middle", {{Kind::Pawn, 4, 4}}, Kind::Pawn, {{3, 5}, {5, 5}}},
        MapCase{"pawn left edge", {{Kind::Pawn, 1, 3}}, Kind::Pawn, {{2, 4}}},
        MapCase{"pawn right edge", {{Kind::Pawn, 8, 3}}, Kind::Pawn, {{7, 4}}},
        MapCase{"pawn bottom row", {{Kind::Pawn, 5, 8}}, Kind::Pawn, {}},
        MapCase{"pawn marks occupied squares", {{Kind::Pawn, 4, 4}, {Kind::Rook, 3, 5}}, Kind::Pawn,
                {{3, 5}, {5, 5}}},
        MapCase{"knight corner", {{Kind::Knight, 1, 1}}, Kind::Knight, {{2, 3}, {3, 2}}},
        MapCase{"knight middle",
                {{Kind::Knight, 4, 4}},
                Kind::Knight,
                {{5, 6}, {3, 6}, {6, 5}, {2, 5}, {5, 2}, {3, 2}, {6, 3}, {2, 3}}},
        MapCase{"king bottom row", {{Kind::King, 4, 8}}, Kind::King,
                {{3, 7}, {4, 7}, {5, 7}, {3, 8}, {5, 8}}},
        MapCase{"king corner", {{Kind::King, 1, 1}}, Kind::King, {{2, 1}, {1, 2}, {2, 2}}},
        MapCase{"rook alone", {{Kind::Rook, 1, 1}}, Kind::Rook,
                Join(Line(2, 1, 1, 0, 7), Line(1, 2, 0, 1, 7))},
        MapCase{"two rooks block each other", {{Kind::Rook, 2, 5}, {Kind::Rook, 6, 5}}, Kind::Rook,
                kRookCross22And65},
        MapCase{"bishop rays to every edge", {{Kind::Bishop, 3, 3}}, Kind::Bishop,
                Join(Join(Line(4, 4, 1, 1, 5), Line(2, 2, -1, -1, 2)),
                     Join(Line(2, 4, -1, 1, 2), Line(4, 2, 1, -1, 2)))},
        MapCase{"queen ray stopped by a pawn",
                {{Kind::Queen, 4, 4}, {Kind::Pawn, 4, 7}},
                Kind::Queen,
                [] {
                  Squares s = Join(Line(5, 4, 1, 0, 4), Line(3, 4, -1, 0, 3));
                  // Upwards the ray reaches the edge with 3 squares. Downwards it marks only (4,
                  // 5) and (4, 6), because the pawn on (4, 7) stops it and hides (4, 8) as well.
                  s = Join(s, Join(Line(4, 3, 0, -1, 3), Line(4, 5, 0, 1, 2)));
                  s = Join(s, Join(Line(5, 5, 1, 1, 4), Line(3, 3, -1, -1, 3)));
                  return Join(s, Join(Line(3, 5, -1, 1, 3), Line(5, 3, 1, -1, 3)));
                }()},
        MapCase{"pawn below the queen still marks its own squares",
                {{Kind::Queen, 4, 4}, {Kind::Pawn, 4, 7}},
                Kind::Pawn,
                {{3, 8}, {5, 8}}}),
    [](const ::testing::TestParamInfo<MapCase>& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores here, so "pawn middle" becomes
      // "pawn_middle". The cast matters because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(ThreatKinds, ListedOnceInDisplayOrder) {
  // (4, 6) is threatened by a king, two pawns and a queen.
  const Board board = MakeBoard({{Kind::King, 4, 7}, {Kind::Pawn, 3, 5}, {Kind::Pawn, 5, 5}, {Kind::Queen, 4, 1}});
  // The king is placed first and two pawns attack the square, yet the list must hold one pawn
  // entry, and hold it first: neither placing order nor number of attackers may show.
  const KindList kinds = ThreatKindsAt(ThreatsOf(board), {4, 6});
  EXPECT_EQ(std::vector<Kind>(kinds.begin(), kinds.end()),
            (std::vector<Kind>{Kind::Pawn, Kind::Queen, Kind::King}));
}

TEST(ThreatKinds, AllSixKindsAtOneSquare) {
  // Every kind attacks (5, 5).
  const Board board = MakeBoard({{Kind::Pawn, 4, 4}, {Kind::Bishop, 7, 7}, {Kind::Knight, 3, 4},
                                 {Kind::Rook, 5, 1}, {Kind::Queen, 1, 5}, {Kind::King, 6, 5}});
  // The rays must not block one another: the bishop passes (6, 6), the rook comes down column 5
  // and the queen along row 5, all over empty squares.
  const KindList kinds = ThreatKindsAt(ThreatsOf(board), {5, 5});
  EXPECT_EQ(std::vector<Kind>(kinds.begin(), kinds.end()),
            std::vector<Kind>(kKindsInDisplayOrder.begin(), kKindsInDisplayOrder.end()));
}

TEST(ThreatKinds, EmptyBoardThreatensNothingAnywhere) {
  ThreatMaps maps = ThreatsOf(MakeBoard({{Kind::Rook, 3, 3}, {Kind::Queen, 5, 5}}));
  maps = ThreatsOf(MakeBoard({}));  // nothing left of the earlier board
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) EXPECT_TRUE(ThreatKindsAt(maps, {c, r}).empty());
}

TEST(ThreatMaps, FoundFigureExtendsTheRayBehindIt) {
  Board board = MakeBoard({{Kind::Rook, 1, 4}, {Kind::Pawn, 5, 4}});
  ThreatMaps maps = ThreatsOf(board);
  // The rook's ray ends at (4, 4): the pawn's own square is unmarked, like those behind it.
  EXPECT_FALSE(maps.Of(Kind::Rook)(5, 4));
  EXPECT_FALSE(maps.Of(Kind::Rook)(6, 4));
  board(5, 4) = kNoFigure;  // the pawn is found
  maps = ThreatsOf(board);
  // Starts at column 2 because a rook doesn't mark the square it stands on.
  for (int c = 2; c <= 8; ++c) EXPECT_TRUE(maps.Of(Kind::Rook)(c, 4)) << c;
}

// The oracle: for one square, does any figure of this kind attack it?
// Written per target square, the opposite way round to the real code.
bool Attacks(const Board& b, Kind kind, int tc, int tr) {
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r) {
      if (b(c, r) != Figure{kind}) continue;
      const int dc = tc - c, dr = tr - r;
      // Must be called only for a straight or diagonal target, which the && below ensures; on
      // another line the walk would miss the target and leave the board. The figure test comes
      // before the arrival test, so an occupied target counts as not attacked.
      auto clearPath = [&] {
        // The sign of each distance: dc = -3 gives 0 - 1 = -1.
        const int sc = (dc > 0) - (dc < 0), sr = (dr > 0) - (dr < 0);
        for (int x = c + sc, y = r + sr;; x += sc, y += sr) {
          if (b(x, y) != kNoFigure) return false;
          if (x == tc && y == tr) return true;
        }
      };
      // Exactly one distance is zero. Both are zero on the figure's own square, which is therefore
      // neither straight nor diagonal.
      const bool straight = (dc == 0) != (dr == 0);
      const bool diagonal = dc != 0 && (dc == dr || dc == -dr);
      bool hit = false;
      switch (kind) {
        case Kind::Pawn: hit = dr == 1 && (dc == 1 || dc == -1); break;
        // With whole numbers only 1 and 2 have squares that add up to 5, so this covers all eight
        // jumps.
        case Kind::Knight: hit = (dc * dc + dr * dr) == 5; break;
        case Kind::King: hit = (dc || dr) && dc >= -1 && dc <= 1 && dr >= -1 && dr <= 1; break;
        case Kind::Rook: hit = straight && clearPath(); break;
        case Kind::Bishop: hit = diagonal && clearPath(); break;
        case Kind::Queen: hit = (straight || diagonal) && clearPath(); break;
      }
      if (hit) return true;
    }
  }
  return false;
}

std::string Show(const Board& b) {
  std::ostringstream out;
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 8; ++c) out << FigureLetter(b(c, r));
    out << '\n';
  }
  return out.str();
}

TEST(ThreatMaps, AgreeWithASlowOracleOnRandomBoards) {
  // The fixed seed deals the same boards in each run, so a failure can be repeated.
  SeededRandom random(31337);
  for (int i = 0; i < 2000; ++i) {
    // Each six rounds in a row cover all four pairings of the two arguments, since 3 and 2 share
    // no factor.
    const Board board = DealFigures(i % 3 == 0 ? 2 : 1, i % 2 == 0, random);
    const ThreatMaps maps = ThreatsOf(board);
    for (Kind kind : kKindsInDisplayOrder)
      for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
          ASSERT_EQ(maps.Of(kind)(c, r), Attacks(board, kind, c, r))
              << "kind " << int(kind) << " at " << c << "," << r << "\n" << Show(board);
  }
}

TEST(ThreatMaps, RayKindsNeverMarkAnOccupiedSquare) {
  SeededRandom random(5);
  for (int i = 0; i < 500; ++i) {
    // Pawn, knight and king are left out because they may mark occupied squares; only the sliding
    // kinds stop short of a figure.
    const Board board = DealFigures(2, false, random);
    const ThreatMaps maps = ThreatsOf(board);
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r)
        if (board(c, r) != kNoFigure) {
          ASSERT_FALSE(maps.Of(Kind::Rook)(c, r));
          ASSERT_FALSE(maps.Of(Kind::Bishop)(c, r));
          ASSERT_FALSE(maps.Of(Kind::Queen)(c, r));
        }
  }
}

}  // namespace
}  // namespace quadrilla
