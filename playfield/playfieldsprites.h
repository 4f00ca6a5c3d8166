// The game's sprites on the engine: the five sprite classes, the operations
// that make a round's sprites, the lid's opening, the queen's explosion and
// the mouse probe. This is the play field as the rules see it (SpriteField);
// the Qt widget adds the display, the frame loop and the mouse.
#pragma once

#include <functional>
#include <memory>

#include "game/devices.h"
#include "game/gamestate.h"
#include "playfield/sprite.h"

namespace quadrilla {

class PlayFieldSprites;

// The red cross over a correctly marked square.
class TXSprite : public TImageSprite {
 public:
  using TImageSprite::TImageSprite;
};

// The white queen. Its move handler is the animation step followed by the
// rules' handler; what it hits opens when it is a lid.
class TPlayerSprite : public TImageSprite {
 public:
  TPlayerSprite(SpriteEngine& engine, PlayFieldSprites& field) : TImageSprite(engine), field_(field) {}
  void DoCollision(TSprite& hit, bool& stop) override;
  void DoMove(int moveCount) override;
  // The queen turns into the explosion, played once; its position stays.
  void StartExplosion();

 private:
  PlayFieldSprites& field_;
};

// The lid over a square.
class TCoverSprite : public TImageSprite {
 public:
  TCoverSprite(SpriteEngine& engine, PlayFieldSprites& field) : TImageSprite(engine), field_(field) {}
  // A closed lid starts shrinking away (once), with the "Uncover" sound when
  // sound effects are on and the rules allow it at this moment.
  void Uncover();

 private:
  PlayFieldSprites& field_;
};

// The one-pixel probe under the mouse pointer; what it hits opens when it is a lid.
class TDummySprite : public TImageSprite {
 public:
  using TImageSprite::TImageSprite;
  void DoCollision(TSprite& hit, bool& stop) override;
};

// The figure (or nothing) under a square; it never animates.
class TFigureSprite : public TImageSprite {
 public:
  using TImageSprite::TImageSprite;
  void DoMove(int) override {}
};

class PlayFieldSprites : public SpriteField {
 public:
  // state may be given later (SetGameState); until then lids open silently.
  PlayFieldSprites(std::shared_ptr<const ImageList> images, SoundPlayer& sound,
                   const GameState* state = nullptr);
  ~PlayFieldSprites() override;

  void SetGameState(const GameState* state) { state_ = state; }
  // The rules' part of the queen's move handler, run after its animation step.
  void SetPlayerMoveHandler(std::function<void()> handler) { moveHandler_ = std::move(handler); }

  // SpriteField
  void ClearSprites() override;
  void MakeDummy() override;
  void DrawChessBoard() override;
  void PlaceFigures(const Board& board) override;
  void PlacePlayerSprite() override;
  void CoverChessBoard() override;
  void Durchstreichen(int x, int y) override;
  void RunPlayerMove(int count) override;
  void SetPlayerSquare(int col, int row) override;
  void PlayerCollisionTest() override;
  void SetProbePosition(int x, int y) override;
  void ProbeCollisionTest() override;
  void ExplodePlayer() override;

  // The mouse moved to play-field pixel (x, y): the probe follows it.
  void DXDraw1MouseMove(int x, int y);

  SpriteEngine& Engine() { return engine_; }
  const SpriteEngine& Engine() const { return engine_; }
  const ImageList& Images() const { return *images_; }
  SoundPlayer& Sound() { return sound_; }
  const GameState* State() const { return state_; }

  // The handles; null before the sprite is made and after a clear.
  TBackgroundSprite* BackgroundSprite() const { return background_; }
  TPlayerSprite* PlayerSprite() const { return player_; }
  TDummySprite* ProbeSprite() const { return probe_; }

 private:
  friend class TPlayerSprite;
  friend class TCoverSprite;
  void RunMoveHandler() {
    if (moveHandler_) moveHandler_();
  }

  std::shared_ptr<const ImageList> images_;
  // The items the queen's handler and the lids ask for while a round runs,
  // found once: the list never changes, and the queen's collision test
  // reaches a lid's Uncover on every frame.
  const ImageItem& lid_;
  const ImageItem& lidOpening_;
  const ImageItem& explosion_;
  const ImageItem& queen_;
  SoundPlayer& sound_;
  const GameState* state_;
  std::function<void()> moveHandler_;
  SpriteEngine engine_;
  TBackgroundSprite* background_ = nullptr;
  TPlayerSprite* player_ = nullptr;
  TDummySprite* probe_ = nullptr;
};

// The image-list item shown for a square's figure code.
const char* FigureImageName(FigureCode code);

}  // namespace quadrilla
