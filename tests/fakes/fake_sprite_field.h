// A play field without pixels for the rules' tests. It keeps what the rules
// rely on: which sprites exist, where the queen and the probe are, which lids
// are closed, and the collision rules by which the queen and the probe open
// lids (with the "Uncover" sound exactly when the real cover plays it).
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_devices.h"
#include "game/devices.h"
#include "game/game.h"

namespace quadrilla::testing {

enum class Lid { None, Closed, Opening };  // Opening: opening or open; it never closes again

class FakeSpriteField final : public SpriteField {
 public:
  explicit FakeSpriteField(SoundPlayer& sound) : sound_(sound) {}

  // The game whose state the lids read and whose move handler the queen runs.
  void Attach(Game& game) { game_ = &game; }

  // --- SpriteField ---------------------------------------------------------
  void ClearSprites() override {
    Log("ClearSprites");
    background = probe = queen = false;
    queenExploded = false;
    lids.Fill(Lid::None);
    figuresPlaced = false;
    marks.clear();
    ++clears;
  }
  void MakeDummy() override {
    Log("MakeDummy");
    probe = true;
    probeX = probeY = 0;
  }
  void DrawChessBoard() override {
    Log("DrawChessBoard");
    background = true;
  }
  void PlaceFigures(const Board& board) override {
    Log("PlaceFigures");
    figures = board;
    figuresPlaced = true;
  }
  void PlacePlayerSprite() override {
    Log("PlacePlayerSprite");
    queen = true;
    queenExploded = false;
    queenX = queenY = (kStartCol - 1) * kSquarePixels;
  }
  void CoverChessBoard() override {
    Log("CoverChessBoard");
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row)
        lids(col, row) = (col == kStartCol && row == kStartRow) ? Lid::None : Lid::Closed;
  }
  void Durchstreichen(int x, int y) override {
    Log("Durchstreichen");
    marks.emplace_back(x, y);
  }
  void RunPlayerMove(int count) override {
    Require(queen, "RunPlayerMove without a queen");
    ++playerMoves;
    if (queenExploded) {
      // The explosion runs through patterns 0..4 at 0.015 patterns per count
      // and stays on the empty pattern 4.
      explosionPattern = std::min(4.0, explosionPattern + 0.015 * count);
    }
    if (game_ == nullptr) throw std::logic_error("FakeSpriteField: no game attached");
    game_->PlayerMoveHandler();
  }
  void SetPlayerSquare(int col, int row) override {
    Require(queen, "SetPlayerSquare without a queen");
    Require(OnBoard(col, row), "SetPlayerSquare off the board");
    queenX = (col - 1) * kSquarePixels;
    queenY = (row - 1) * kSquarePixels;
    queenExploded = false;  // its image is "dame_weiss" again
  }
  void PlayerCollisionTest() override {
    Require(queen, "PlayerCollisionTest without a queen");
    const int col = queenX / kSquarePixels + 1;
    const int row = queenY / kSquarePixels + 1;
    Uncover(col, row);
    // The 48x32 explosion reaches 3 pixels into the square to the right;
    // its patterns but the last have opaque pixels there.
    if (queenExploded && explosionPattern < 4.0 && col < kBoardSize) Uncover(col + 1, row);
  }
  void SetProbePosition(int x, int y) override {
    Require(probe, "SetProbePosition without a probe");
    probeX = x;
    probeY = y;
  }
  void ProbeCollisionTest() override {
    Require(probe, "ProbeCollisionTest without a probe");
    if (probeX < 0 || probeY < 0 || probeX >= kFieldPixels || probeY >= kFieldPixels) return;
    Uncover(probeX / kSquarePixels + 1, probeY / kSquarePixels + 1);
  }
  void ExplodePlayer() override {
    Require(queen, "ExplodePlayer without a queen");
    Log("ExplodePlayer");
    queenExploded = true;
    explosionPattern = 0.0;
  }

  // --- For tests -----------------------------------------------------------
  // One frame of the frame loop: every sprite moves by 16, which runs the
  // queen's handler while there is a queen.
  void Frame() {
    if (queen) RunPlayerMove(16);
  }
  int ClosedLids() const {
    int n = 0;
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row) n += lids(col, row) == Lid::Closed;
    return n;
  }
  int QueenCol() const { return queenX / kSquarePixels + 1; }
  int QueenRow() const { return queenY / kSquarePixels + 1; }

  bool background = false, probe = false, queen = false;
  bool queenExploded = false;
  double explosionPattern = 0.0;
  int queenX = 0, queenY = 0;
  int probeX = 0, probeY = 0;
  Grid<Lid> lids;
  Board figures;
  bool figuresPlaced = false;
  std::vector<std::pair<int, int>> marks;
  std::vector<std::pair<int, int>> opened;  // every lid opened, in order
  int clears = 0;
  int playerMoves = 0;
  bool logCalls = true;
  std::vector<std::string> calls;  // the making, clearing and explosion calls, in order

 private:
  void Uncover(int col, int row) {
    if (lids(col, row) != Lid::Closed) return;  // a lid opens once
    lids(col, row) = Lid::Opening;
    opened.emplace_back(col, row);
    if (game_ == nullptr) throw std::logic_error("FakeSpriteField: no game attached");
    const GameState& s = game_->state();
    if (s.options.Soundeffekte1 && s.UncoverSoundOn) sound_.Play("Uncover");
  }
  void Log(const char* call) {
    if (logCalls) calls.emplace_back(call);
  }
  static void Require(bool ok, const char* what) {
    if (!ok) throw std::logic_error(std::string("FakeSpriteField: ") + what);
  }

  SoundPlayer& sound_;
  Game* game_ = nullptr;
};

// Every device of a game, wired together, with a game on top.
struct GameRig {
  explicit GameRig(RandomSource& random)
      : field(sound), game({field, sound, dialogs, highscores, ticks, random}) {
    field.Attach(game);
  }

  FakeTicks ticks{100000};
  RecordingSound sound;
  ScriptedDialogs dialogs;
  FakeHighscores highscores;
  FakeSpriteField field;
  Game game;
};

}  // namespace quadrilla::testing
