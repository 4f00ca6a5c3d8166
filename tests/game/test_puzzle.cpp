// Dealing a puzzle: what lands where, and exactly which draws it costs.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "fakes/scripted_random.h"
#include "game/puzzle.h"

namespace quadrilla {
namespace {

using testing::ScriptedRandom;

std::map<FigureCode, int> CountCodes(const Board& board) {
  std::map<FigureCode, int> counts;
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
  Board board;
  SetFigures(board, c.protectedArea, c.doubleSet, random);

  const std::map<FigureCode, int> expected = {{kEmpty, 64 - 16 * sets}, {kPawn, 8 * sets},
                                              {kBishop, 2 * sets},      {kKnight, 2 * sets},
                                              {kRook, 2 * sets},        {kQueen, sets},
                                              {kKing, sets}};
  EXPECT_EQ(CountCodes(board), expected);
  EXPECT_EQ(board(8, 8), kEmpty);
  if (c.protectedArea) {
    for (int col = 1; col <= 8; ++col) EXPECT_EQ(board(col, 8), kEmpty) << "column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(AllOptions, PuzzleCounts,
                         ::testing::Values(CountCase{true, false}, CountCase{true, true},
                                           CountCase{false, false}, CountCase{false, true}));

TEST(Puzzle, WipesEveryFigureOfThePreviousBoard) {
  // A board full of kings (and one stray value) must come back with one set only.
  Board board;
  board.Fill(kKing);
  board(8, 8) = 12345;
  SeededRandom random(7);
  SetFigures(board, true, false, random);
  const auto counts = CountCodes(board);
  EXPECT_EQ(counts.at(kKing), 1);
  EXPECT_EQ(counts.at(kEmpty), 48);
  EXPECT_EQ(counts.count(12345), 0u);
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
  Board board;
  SetFigures(board, /*protectedArea=*/true, /*doubleSet=*/false, random);

  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(random.requests, expectedRequests);
  Board expected;
  expected.Fill(kEmpty);
  const std::vector<FigureCode> codes = {kPawn,   kPawn,   kPawn,  kPawn, kPawn,  kPawn,
                                         kPawn,   kPawn,   kBishop, kBishop, kKnight, kKnight,
                                         kRook,   kRook,   kQueen, kKing};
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
  Board board;
  SetFigures(board, /*protectedArea=*/false, /*doubleSet=*/false, random);

  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(random.requests, std::vector<int>(draws.size(), 8)) << "a column, then a row of eight";
  EXPECT_EQ(board(8, 8), kEmpty);
  EXPECT_EQ(board(1, 1), kPawn);
  EXPECT_EQ(board(7, 2), kQueen);
  EXPECT_EQ(board(4, 8), kKing);
}

TEST(Puzzle, SecondSetReadsTheSameOrderOnTheFilledBoard) {
  SeededRandom a(99), b(99);
  Board one, two;
  SetFigures(one, true, false, a);
  SetFigures(two, true, true, b);
  // The first set's draws are identical, so every figure of the single deal
  // is also in the double deal on the same square.
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (one(c, r) != kEmpty) {
        EXPECT_EQ(two(c, r), one(c, r)) << c << "," << r;
      }
}

TEST(Puzzle, SameSeedGivesTheSamePuzzle) {
  SeededRandom a(4242), b(4242);
  Board x, y;
  SetFigures(x, false, true, a);
  SetFigures(y, false, true, b);
  EXPECT_EQ(x, y);
}

}  // namespace
}  // namespace quadrilla
