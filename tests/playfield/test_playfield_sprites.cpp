// The round on the sprites: what StartRound makes and in which draw order,
// the squares of field pixels, lids that open once, the queen's jump, the
// explosion and the lid to its right, empty squares, a new round over an
// old one, and what a round looks like on the back surface.
#include <gtest/gtest.h>

#include "playfield/fixture_images.h"
#include "playfield/playfieldsprites.h"

namespace quadrilla {
namespace {

using testing::MakeFixtureImages;
using Squares = std::vector<Square>;

Board EmptyBoard() {
  Board board;
  board.Fill(kNoFigure);
  return board;
}

struct Round {
  PlayFieldSprites field{MakeFixtureImages()};
  const ImageList& images = field.Images();

  explicit Round(std::initializer_list<std::tuple<int, int, Figure>> figures = {}) {
    Board board = EmptyBoard();
    for (const auto& [col, row, code] : figures) board(col, row) = code;
    field.StartRound(board);
  }

  bool Opening(Square square) const {
    const Sprite* lid = field.LidAt(square);
    return lid && lid->Image() == &images[Picture::OpeningLid];
  }
  // Every lid that is open or opening, column by column.
  std::vector<Square> OpenLids() const {
    std::vector<Square> open;
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r)
        if (Opening({c, r})) open.push_back({c, r});
    return open;
  }
  // Frames until the explosion has burnt out; the lids it reached, in order.
  std::vector<Square> Frames(int n) {
    std::vector<Square> reached;
    for (int i = 0; i < n; ++i)
      if (const auto square = field.AdvanceFrame()) reached.push_back(*square);
    return reached;
  }
};

TEST(Round, StartsWithClosedLidsButOnTheQueensSquareAndKeepsTheDrawOrder) {
  Round round({{1, 1, Kind::Pawn}, {4, 5, Kind::King}});
  const PlayFieldSprites& field = round.field;
  // The board, two figures, the queen and 63 lids; empty squares have no figure.
  EXPECT_EQ(field.Engine().DrawList().size(), 1u + 2u + 1u + 63u);
  ASSERT_NE(field.QueenSprite(), nullptr);
  EXPECT_EQ(field.QueenSprite()->Bounds(), (Rect{315, 315, 360, 360}));
  EXPECT_EQ(field.QueenSquare(), kStartSquare);
  EXPECT_EQ(field.LidAt(kStartSquare), nullptr);  // the queen's square stays open
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (Square{c, r} != kStartSquare) {
        EXPECT_TRUE(field.LidClosed({c, r})) << c << "," << r;
      }
  EXPECT_EQ(field.FigureAt({4, 5})->Image(), &round.images[Picture::King]);
  EXPECT_EQ(field.FigureAt({4, 5})->Bounds(), (Rect{135, 180, 180, 225}));
  EXPECT_EQ(field.FigureAt({4, 6}), nullptr);
  EXPECT_EQ(field.BoardSprite()->Bounds(), (Rect{0, 0, 360, 360}));

  // A cross made last of all still lies beneath the lids and the queen.
  round.field.CrossOut({2, 3});
  round.field.CrossOut({2, 3});  // one cross a square
  EXPECT_EQ(field.Engine().DrawList().size(), 68u);
  EXPECT_EQ(field.CrossAt({2, 3})->Bounds(), (Rect{45, 90, 90, 135}));
  std::string kinds;  // bottom to top: board, figures, crosses, lids, queen
  for (const Sprite* s : field.Engine().DrawList()) {
    const ImageItem* image = s->Image();
    const char k = image == &round.images[Picture::Board]        ? 'B'
                   : image == &round.images[Picture::Cross]      ? 'X'
                   : image == &round.images[Picture::Lid]        ? 'L'
                   : image == &round.images[Picture::WhiteQueen] ? 'Q'
                                                                 : 'F';
    if (kinds.empty() || kinds.back() != k) kinds += k;
  }
  EXPECT_EQ(kinds, "BFXLQ");
}

TEST(Round, EmptyBoardShowsTheBoardAlone) {
  Round round({{2, 2, Kind::Rook}});
  round.field.ShowEmptyBoard();
  EXPECT_EQ(round.field.Engine().DrawList().size(), 1u);
  EXPECT_NE(round.field.BoardSprite(), nullptr);
  EXPECT_EQ(round.field.QueenSprite(), nullptr);
  EXPECT_EQ(round.field.LidAt({1, 1}), nullptr);
  EXPECT_EQ(round.field.FigureAt({2, 2}), nullptr);
  // Without a round, what the rules say of one changes nothing.
  round.field.OpenLid({1, 1});
  round.field.MoveQueen({1, 1});
  round.field.CrossOut({1, 1});
  round.field.ExplodeQueen();
  EXPECT_EQ(round.Frames(20), Squares{});
  EXPECT_EQ(round.field.Engine().DrawList().size(), 1u);
}

TEST(Geometry, APixelBelongsToTheSquareWhoseLeftOrTopEdgeItLiesOn) {
  struct Case { int x, y; Square square; };
  const Case cases[] = {
      {45, 90, {2, 3}},  // the top-left pixel of (2, 3)
      {44, 89, {1, 2}},  // the last pixel of (1, 2)
      {359, 0, {8, 1}},
      {0, 359, {1, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SquareAt(c.x, c.y), c.square) << c.x << "," << c.y;
    Round round;
    round.field.OpenLid(SquareAt(c.x, c.y));
    EXPECT_EQ(round.OpenLids(), std::vector<Square>{c.square}) << c.x << "," << c.y;
    EXPECT_EQ(SquareCorner(c.square.col), c.x / 45 * 45);
  }
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {360, 0}, {0, 360}})
    EXPECT_FALSE(OnBoard(SquareAt(x, y))) << x << "," << y;
}

TEST(Queen, JumpsAWholeSquareAndOpensNoLidOfItsOwn) {
  Round round;
  round.field.MoveQueen({4, 5});
  EXPECT_EQ(round.field.QueenSquare(), (Square{4, 5}));
  EXPECT_EQ(round.field.QueenSprite()->Bounds(), (Rect{135, 180, 180, 225}));
  round.Frames(60);
  EXPECT_TRUE(round.OpenLids().empty());  // the rules open the lid she enters
  round.field.OpenLid({4, 5});
  EXPECT_EQ(round.OpenLids(), (Squares{{4, 5}}));  // the neighbours stay closed
  round.field.MoveQueen({9, 5});  // off the board: she stays
  EXPECT_EQ(round.field.QueenSquare(), (Square{4, 5}));
}

TEST(Queen, ExplosionReachesTheRightLidOnlyWhereAnOpaquePixelLiesOnIt) {
  Round round;
  round.field.MoveQueen({3, 3});
  round.field.ExplodeQueen();
  const Sprite& queen = *round.field.QueenSprite();
  EXPECT_EQ(queen.Image(), &round.images[Picture::Explosion]);
  EXPECT_EQ(queen.Bounds(), (Rect{90, 90, 138, 122}));  // 3 pixels into (4, 3)
  EXPECT_DOUBLE_EQ(queen.AnimSpeed(), 0.015);

  // Pattern 0 covers only the queen's own 45 columns: the bounds reach the
  // lid of (4, 3), but no opaque pixel lies on it.
  EXPECT_EQ(round.Frames(4), Squares{});  // 0.96
  // Pattern 1 has one pixel at column 46: it lies on (4, 3)'s lid, which is
  // reported after the frame's step. The field opens nothing itself.
  EXPECT_EQ(round.Frames(1), (Squares{{4, 3}}));
  ASSERT_EQ(queen.PatternIndex(), 1);
  EXPECT_TRUE(round.OpenLids().empty());
  EXPECT_EQ(round.Frames(1), (Squares{{4, 3}}));  // still closed: again
  round.field.OpenLid({4, 3});  // as the rules answer it
  EXPECT_EQ(round.Frames(1), Squares{});
  EXPECT_EQ(round.OpenLids(), (Squares{{4, 3}}));
  // It runs through its five patterns in about 17 frames and stays on the empty one.
  round.Frames(10);  // 17 frames in all
  EXPECT_EQ(queen.PatternIndex(), 4);
  round.Frames(5);
  EXPECT_EQ(queen.PatternIndex(), 4);
  EXPECT_DOUBLE_EQ(queen.AnimSpeed(), 0.0);
}

TEST(Queen, ExplosionReportsNothingWithoutAClosedLidToItsRight) {
  struct Case { const char* what; Square queen; Square opened; };
  const Case cases[] = {
      {"column 8: nothing to the right", {8, 4}, {1, 1}},
      {"the lid to the right already opening", {5, 4}, {6, 4}},
  };
  for (const Case& c : cases) {
    Round round;
    round.field.MoveQueen(c.queen);
    round.field.OpenLid(c.opened);
    round.field.ExplodeQueen();
    EXPECT_EQ(round.Frames(20), Squares{}) << c.what;
  }
  // Standing left of the start square, which has no lid.
  Round round;
  round.field.MoveQueen({7, 8});
  round.field.ExplodeQueen();
  EXPECT_EQ(round.Frames(20), Squares{});
}

TEST(Figures, AnEmptySquareShowsTheBoardOnceItsLidIsGone) {
  Round round({{3, 2, Kind::Pawn}});
  round.field.OpenLid({2, 2});
  round.field.OpenLid({3, 2});
  round.Frames(60);  // both lids gone
  BackSurface surface(360, 360);
  round.field.Engine().Draw(surface, surface.Bounds());
  EXPECT_EQ(surface.FieldPixel(60, 60), testing::BoardColour(60, 60));
  EXPECT_EQ(surface.FieldPixel(112, 62), testing::kFigureColour);
}

TEST(Lid, OpensOnceAndStopsOnItsEmptyPattern) {
  Round round;
  round.field.OpenLid({5, 5});
  const Sprite& lid = *round.field.LidAt({5, 5});
  EXPECT_FALSE(round.field.LidClosed({5, 5}));
  EXPECT_DOUBLE_EQ(lid.AnimSpeed(), 0.015);
  EXPECT_EQ(lid.Bounds(), (Rect{180, 180, 225, 225}));
  round.Frames(10);
  const double pos = lid.AnimPos();
  round.field.OpenLid({5, 5});  // opening: nothing happens
  EXPECT_EQ(lid.AnimPos(), pos);

  round.Frames(35);  // 45 frames: 10.8
  EXPECT_EQ(lid.PatternIndex(), 10);
  round.Frames(1);  // the empty pattern from the 46th frame
  EXPECT_EQ(lid.PatternIndex(), 11);
  round.Frames(5);
  EXPECT_EQ(lid.PatternIndex(), 11);
  EXPECT_DOUBLE_EQ(lid.AnimSpeed(), 0.0);
  round.field.OpenLid({5, 5});  // open: still nothing
  EXPECT_EQ(lid.PatternIndex(), 11);
  EXPECT_EQ(round.OpenLids(), (Squares{{5, 5}}));
}

TEST(Round, ANewRoundReplacesEverySpriteOfTheLast) {
  Round round({{2, 2, Kind::Rook}});
  round.field.OpenLid({2, 2});
  round.field.CrossOut({2, 2});
  round.field.MoveQueen({1, 1});
  round.field.ExplodeQueen();
  Board next = EmptyBoard();
  next(3, 3) = Kind::Bishop;
  round.field.StartRound(next);
  EXPECT_EQ(round.field.Engine().DrawList().size(), 1u + 1u + 1u + 63u);
  EXPECT_EQ(round.field.CrossAt({2, 2}), nullptr);
  EXPECT_EQ(round.field.FigureAt({2, 2}), nullptr);
  EXPECT_NE(round.field.FigureAt({3, 3}), nullptr);
  EXPECT_TRUE(round.field.LidClosed({2, 2}));
  EXPECT_EQ(round.field.QueenSquare(), kStartSquare);
  EXPECT_EQ(round.field.QueenSprite()->Image(), &round.images[Picture::WhiteQueen]);
  EXPECT_EQ(round.field.QueenSprite()->Bounds(), (Rect{315, 315, 360, 360}));
}

TEST(Rendering, ARoundOnTheBackSurface) {
  using namespace testing;
  Round round({{1, 1, Kind::Pawn}, {8, 7, Kind::King}});
  round.field.OpenLid({1, 1});
  round.field.CrossOut({1, 1});
  round.Frames(60);
  for (int scale : {1, 2}) {
    BackSurface surface(360, 360, scale);
    round.field.Engine().Draw(surface, surface.Bounds());
    const std::uint32_t hi = scale == 2 ? 1u : 0u;  // the @2x pictures have odd blue
    struct Probe { int x, y; std::uint32_t colour; const char* what; };
    const Probe probes[] = {
        {315 + 20, 315 + 20, kQueenColour | hi, "queen"},
        {315 + 2, 315 + 2, kDarkSquare | hi, "board around the queen"},
        {45 + 22, 22, kLidColour | hi, "closed lid"},
        {315 + 20, 270 + 20, kLidColour | hi, "closed lid over the king"},
        {20, 25, kFigureColour | hi, "open square's pawn"},
        {15, 15, kCrossColour | hi, "cross above the pawn"},
        {40, 2, kDarkSquare | hi, "open square's board"},
        {22, 22, kLidColour | hi, "the lid's stray pixel above all"},
    };
    for (const Probe& p : probes)
      EXPECT_EQ(surface.FieldPixel(p.x, p.y), p.colour) << p.what << " at scale " << scale;
  }
}

TEST(Rendering, TheExplosionLiesOverTheLidToItsRightAndIsClippedAtTheEdge) {
  using namespace testing;
  Round round;
  round.field.MoveQueen({3, 3});
  round.field.ExplodeQueen();
  round.Frames(5);  // pattern 1, its one pixel at column 46
  BackSurface surface(360, 360);
  round.field.Engine().Draw(surface, surface.Bounds());
  EXPECT_EQ(surface.FieldPixel(90 + kFireReachX, 90 + kFireReachY), kFireColour);
  EXPECT_EQ(surface.FieldPixel(90 + kFireReachX + 1, 90 + kFireReachY), kLidColour);

  round.field.StartRound(EmptyBoard());
  round.field.MoveQueen({8, 3});
  round.field.ExplodeQueen();
  round.Frames(1);  // pattern 0: fire over the queen's own square
  round.field.Engine().Draw(surface, surface.Bounds());
  EXPECT_EQ(surface.FieldPixel(359, 90 + 20), kFireColour);
}

}  // namespace
}  // namespace quadrilla
