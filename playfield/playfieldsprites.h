// The round on the sprite engine, drawn and animated from what the rules
// tell it: the board, the figures under their lids, the lids that open, the
// queen that jumps and explodes, and the crosses over found figures. The Qt
// widget (PlayField) has one and adds the display, the frame loop and the
// mouse.
#pragma once

#include <memory>
#include <optional>

#include "game/devices.h"
#include "playfield/geometry.h"
#include "playfield/sprite.h"

namespace quadrilla {

class PlayFieldSprites : public PlayFieldView {
 public:
  // Move count of every frame, whatever the lag: late frames animate
  // slower, never in bigger steps.
  static constexpr int kMoveCount = 16;

  explicit PlayFieldSprites(std::shared_ptr<const ImageList> images);
  ~PlayFieldSprites() override;

  // PlayFieldView
  void ShowEmptyBoard() override;
  void StartRound(const Board& board) override;
  void ShowStandingRound(const StandingRound& round) override;
  void OpenLid(Square square) override;
  void MoveQueen(Square square) override;
  void CrossOut(Square square) override;
  void ExplodeQueen() override;

  // One frame: every animation steps on by kMoveCount. While the
  // explosion burns, its picture reaches into the square to the queen's
  // right; the square is returned when an opaque pixel of it lies on that
  // square's closed lid (the rules then open it). Nothing else happens
  // here but drawing's damage.
  std::optional<Square> AdvanceFrame();

  // What is on the field, for drawing and for tests; null where there is none.
  const Sprite* BoardSprite() const { return board_; }
  const Sprite* QueenSprite() const { return queen_; }
  const Sprite* LidAt(Square square) const { return lids_(square); }
  const Sprite* FigureAt(Square square) const { return figures_(square); }
  const Sprite* CrossAt(Square square) const { return crosses_(square); }
  // Where the queen stands (the start square before a round).
  Square QueenSquare() const { return queenSquare_; }
  bool LidClosed(Square square) const;

  SpriteEngine& Engine() { return engine_; }
  const SpriteEngine& Engine() const { return engine_; }
  const ImageList& Images() const { return *images_; }

 private:
  void ClearField();
  void PlaceBoard();
  void PlaceFigures(const Board& board);
  void PlaceQueen();
  void PlaceLids();
  Sprite& MakeSprite(Picture picture, Square square, int z);
  std::optional<Square> LidReachedByExplosion() const;

  std::shared_ptr<const ImageList> images_;
  SpriteEngine engine_;
  // The sprites of the round, by square; every one is owned by the engine.
  Sprite* board_ = nullptr;
  Sprite* queen_ = nullptr;
  Grid<Sprite*> lids_;
  Grid<Sprite*> figures_;
  Grid<Sprite*> crosses_;
  Square queenSquare_ = kStartSquare;
};

}  // namespace quadrilla
