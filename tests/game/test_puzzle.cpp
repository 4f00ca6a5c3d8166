// Dealing a puzzle: what lands where, and exactly which draws it costs.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fakes/game_rig.h"
#include "fakes/scripted_random.h"
#include "fakes/board_text.h"
#include "game/puzzle.h"

namespace quadrilla {
namespace {

using testing::ScriptedRandom;

std::map<Figure, int> CountCodes(const Board& board) {
  std::map<Figure, int> counts;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) ++counts[board(c, r)];
  return counts;
}

struct CountCase {
  bool protectedArea;
  bool doubleSet;
};

class PuzzleCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(PuzzleCounts, DealsFullSetsOnAllowedSquaresOnly) {
  const CountCase c = GetParam();
  const int sets = c.doubleSet ? 2 : 1;
  SeededRandom random(20261215);
  const Board board = DealFigures(sets, c.protectedArea, random);

  const std::map<Figure, int> expected = {{kNoFigure, 64 - 16 * sets}, {Kind::Pawn, 8 * sets},
                                              {Kind::Bishop, 2 * sets},      {Kind::Knight, 2 * sets},
                                              {Kind::Rook, 2 * sets},        {Kind::Queen, sets},
                                              {Kind::King, sets}};
  EXPECT_EQ(CountCodes(board), expected);
  EXPECT_EQ(board(8, 8), kNoFigure);
  if (c.protectedArea) {
    for (int col = 1; col <= 8; ++col) EXPECT_EQ(board(col, 8), kNoFigure) << "column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(AllOptions, PuzzleCounts,
                         ::testing::Values(CountCase{true, false}, CountCase{true, true},
                                           CountCase{false, false}, CountCase{false, true}));

TEST(Puzzle, EveryDealStartsFromAnEmptyBoard) {
  // A deal of one set after a deal of two keeps nothing of the first.
  SeededRandom random(7);
  const Board two = DealFigures(2, true, random);
  ASSERT_EQ(CountCodes(two).at(Kind::King), 2);
  const Board one = DealFigures(1, true, random);
  const auto counts = CountCodes(one);
  EXPECT_EQ(counts.at(Kind::King), 1);
  EXPECT_EQ(counts.at(kNoFigure), 48);
}

// Squares (col, row) for the 16 figures of one set, in placement order.
const std::vector<std::pair<int, int>> kSquares = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},  // pawns
    {1, 2}, {2, 2},                                                  // bishops
    {3, 2}, {4, 2},                                                  // knights
    {5, 2}, {6, 2},                                                  // rooks
    {7, 2},                                                          // queen
    {8, 7}};                                                         // king

TEST(Puzzle, DrawsColumnThenRowAndARefusedSquareCostsBothDraws) {
  std::vector<int> draws;
  std::vector<int> expectedRequests;
  auto attempt = [&](int col, int row) {
    draws.push_back(col - 1);
    draws.push_back(row - 1);
    expectedRequests.push_back(8);
    expectedRequests.push_back(7);
  };
  for (std::size_t i = 0; i < kSquares.size(); ++i) {
    if (i == 1) attempt(1, 1);  // occupied by the first pawn: refused
    if (i == 15) attempt(3, 1);  // occupied: refused, then the king's own square
    attempt(kSquares[i].first, kSquares[i].second);
  }

  ScriptedRandom random(draws);
  const Board board = DealFigures(1, /*protectedArea=*/true, random);

  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(random.requests, expectedRequests);
  Board expected;
  expected.Fill(kNoFigure);
  const std::vector<Figure> codes = {Kind::Pawn,   Kind::Pawn,   Kind::Pawn,  Kind::Pawn, Kind::Pawn,  Kind::Pawn,
                                         Kind::Pawn,   Kind::Pawn,   Kind::Bishop, Kind::Bishop, Kind::Knight, Kind::Knight,
                                         Kind::Rook,   Kind::Rook,   Kind::Queen, Kind::King};
  for (std::size_t i = 0; i < kSquares.size(); ++i)
    expected(kSquares[i].first, kSquares[i].second) = codes[i];
  EXPECT_EQ(board, expected);
}

TEST(Puzzle, WithoutProtectedAreaDrawsAllEightRowsAndTheRefusedStartSquareCostsBothDraws) {
  // The start square (8, 8) comes first and once more before the king, who
  // then lands on the bottom row.
  std::vector<std::pair<int, int>> squares = kSquares;
  squares.back() = {4, 8};
  std::vector<int> draws;
  for (std::size_t i = 0; i < squares.size(); ++i) {
    if (i == 0 || i == 15) draws.insert(draws.end(), {7, 7});
    draws.insert(draws.end(), {squares[i].first - 1, squares[i].second - 1});
  }

  ScriptedRandom random(draws);
  const Board board = DealFigures(1, /*protectedArea=*/false, random);

  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(random.requests, std::vector<int>(draws.size(), 8)) << "a column, then a row of eight";
  EXPECT_EQ(board(8, 8), kNoFigure);
  EXPECT_EQ(board(1, 1), Kind::Pawn);
  EXPECT_EQ(board(7, 2), Kind::Queen);
  EXPECT_EQ(board(4, 8), Kind::King);
}

TEST(Puzzle, SecondSetReadsTheSameOrderOnTheFilledBoard) {
  SeededRandom a(99), b(99);
  const Board one = DealFigures(1, true, a);
  const Board two = DealFigures(2, true, b);
  // The first set's draws are identical, so every figure of the single deal
  // is also in the double deal on the same square.
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (one(c, r) != kNoFigure) {
        EXPECT_EQ(two(c, r), one(c, r)) << c << "," << r;
      }
}

TEST(Puzzle, SameSeedGivesTheSamePuzzle) {
  SeededRandom a(4242), b(4242);
  EXPECT_EQ(DealFigures(2, false, a), DealFigures(2, false, b));
}

// The board as eight rows of letters, row 1 first: P pawn, B bishop,
// N knight, R rook, Q queen, K king, '.' empty.
std::vector<std::string> Rows(const Board& board) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 8; ++r) {
    std::string row;
    for (int c = 1; c <= 8; ++c) {
      row += FigureLetter(board(c, r));
    }
    rows.push_back(row);
  }
  return rows;
}

// The deal of a fixed seed is pinned, so `--seed N` gives the same series of
// puzzles on every machine and in every later version; a change here means
// the seeded series changed.
constexpr std::uint64_t kGoldenSeed = 20261216;

TEST(GoldenSeed, OneSet) {
  SeededRandom random(kGoldenSeed);
  EXPECT_EQ(Rows(DealFigures(1, /*protectedArea=*/true, random)),
            (std::vector<std::string>{
                "P.....N.",
                "..PP.RN.",
                "B.......",
                "K.......",
                "PR......",
                "..Q.PP.B",
                ".P....P.",
                "........",
            }));
}

TEST(GoldenSeed, TwoSets) {
  SeededRandom random(kGoldenSeed);
  EXPECT_EQ(Rows(DealFigures(2, /*protectedArea=*/true, random)),
            (std::vector<std::string>{
                "P.PRB.N.",
                "P.PPPRN.",
                "BK.P.P..",
                "K....P.R",
                "PRQN...P",
                "P.QNPP.B",
                ".P...BP.",
                "........",
            }));
}

// A game draws nothing but its deals: its rounds come in the generator's
// series, so a seed gives the same puzzles in the program.
TEST(GoldenSeed, AGameDealsItsRoundsInTheSeedsSeries) {
  SeededRandom forGame(kGoldenSeed), alone(kGoldenSeed);
  testing::GameRig rig(forGame);
  rig.game.NewGame(rig.now);
  EXPECT_EQ(rig.game.state().board, DealFigures(1, true, alone));
  rig.game.NewPuzzle();
  rig.game.Answer(true, rig.now);
  EXPECT_EQ(rig.game.state().board, DealFigures(1, true, alone));
}

}  // namespace
}  // namespace quadrilla
