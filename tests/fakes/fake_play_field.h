// A play field without pixels for the rules' tests. It keeps what the rules
// told it as the picture a player would see, logs the calls in order, and
// plays back the one thing the real play field reports: the explosion's
// picture, wider than a square, reaching the closed lid to the queen's right
// while it burns.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/field_picture.h"
#include "game/devices.h"

namespace quadrilla::testing {

class FakePlayField final : public PlayFieldView {
 public:
  // Frames during which the explosion's picture still has fire and smoke
  // over the square to the right (it then stays on its empty pattern).
  static constexpr int kExplosionFrames = 16;

  // --- PlayFieldView -------------------------------------------------------
  void ShowEmptyBoard() override {
    Log("ShowEmptyBoard");
    picture = FieldPicture{};
    picture.boardShown = true;
    ++emptyBoardsShown;
  }
  void StartRound(const Board& board) override {
    Log("StartRound");
    picture = FieldPicture{};
    picture.boardShown = true;
    picture.queenShown = true;
    picture.queen = kStartSquare;
    picture.figures = board;
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row)
        picture.lids(col, row) = Square{col, row} == kStartSquare ? LidState::None : LidState::Closed;
    opened.clear();
    explosionFrames = 0;
    ++roundsStarted;
  }
  void ShowStandingRound(const StandingRound& round) override {
    Log("ShowStandingRound");
    StartRound(round.figures);
    if (logCalls) calls.pop_back();  // logged as the standing round alone
    --roundsStarted;
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row) {
        const Square square{col, row};
        if (picture.lids(square) == LidState::Closed && !round.closedLids(square)) picture.lids(square) = LidState::Opening;
      }
    picture.crosses = round.crosses;
    picture.queen = round.queen;
    picture.exploded = round.exploded;
    explosionFrames = kExplosionFrames;  // burnt out
  }
  void OpenLid(Square square) override {
    Require(picture.queenShown, "OpenLid without a round");
    Require(OnBoard(square), "OpenLid off the board");
    Log("OpenLid " + Name(square));
    if (picture.lids(square) != LidState::Closed) return;  // a lid opens once
    picture.lids(square) = LidState::Opening;
    opened.push_back(square);
  }
  void MoveQueen(Square square) override {
    Require(picture.queenShown && !picture.exploded, "MoveQueen without a queen");
    Require(OnBoard(square), "MoveQueen off the board");
    Log("MoveQueen " + Name(square));
    picture.queen = square;
  }
  void CrossOut(Square square) override {
    Require(picture.queenShown, "CrossOut without a round");
    Log("CrossOut " + Name(square));
    picture.crosses(square) = true;
  }
  void ExplodeQueen() override {
    Require(picture.queenShown && !picture.exploded, "ExplodeQueen without a queen");
    Log("ExplodeQueen");
    picture.exploded = true;
    explosionFrames = 0;
  }

  // --- For tests -----------------------------------------------------------
  // One frame: a burning explosion reports the closed lid to its right.
  void Frame() {
    if (!picture.exploded || explosionFrames >= kExplosionFrames) return;
    ++explosionFrames;
    const Square right{picture.queen.col + 1, picture.queen.row};
    if (OnBoard(right) && picture.lids(right) == LidState::Closed && onExplosionReachedLid) {
      onExplosionReachedLid(right);
    }
  }

  int ClosedLids() const {
    int n = 0;
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row) n += picture.lids(col, row) == LidState::Closed;
    return n;
  }
  LidState Lid(Square square) const { return picture.lids(square); }

  static std::string Name(Square square) {
    return std::to_string(square.col) + "," + std::to_string(square.row);
  }

  FieldPicture picture;
  std::vector<Square> opened;  // the lids opened this round, in order
  int roundsStarted = 0;
  int emptyBoardsShown = 0;
  int explosionFrames = 0;
  bool logCalls = true;
  std::vector<std::string> calls;  // every call, in order, e.g. "OpenLid 3,5"
  std::function<void(Square)> onExplosionReachedLid;

 private:
  void Log(const std::string& call) {
    if (logCalls) calls.push_back(call);
  }
  static void Require(bool ok, const char* what) {
    if (!ok) throw std::logic_error(std::string("FakePlayField: ") + what);
  }
};

}  // namespace quadrilla::testing
