#include "playfield/playfieldsprites.h"

namespace quadrilla {

namespace {

constexpr double kAnimationSpeed = 0.015;  // 0.24 patterns a frame at move count 16

double Corner(int colOrRow) { return (colOrRow - 1) * kSquarePixels; }

// The queen and the probe open every lid they hit and ignore all else.
void UncoverIfCover(TSprite& hit) {
  if (auto* cover = dynamic_cast<TCoverSprite*>(&hit)) cover->Uncover();
}

// Sets the image and takes the item's pattern size as the sprite's size.
void SetImageAndSize(TImageSprite& sprite, const ImageItem& image) {
  sprite.SetImage(&image);
  sprite.SetSize(image.Width(), image.Height());
}

// Starts a run through all of the item's patterns, stopping on the last.
void StartAnimation(TImageSprite& sprite, const ImageItem& image) {
  SetImageAndSize(sprite, image);
  sprite.SetAnimCount(image.PatternCount());
  sprite.SetAnimLooped(false);
  sprite.SetAnimSpeed(kAnimationSpeed);
  sprite.SetAnimPos(0);
}

}  // namespace

const char* FigureImageName(FigureCode code) {
  switch (code) {
    case kPawn: return "Bauer";
    case kQueen: return "Dame";
    case kKnight: return "Pferd";
    case kBishop: return "Laeufer";
    case kRook: return "Turm";
    case kKing: return "Koenig";
    default: return "leer";
  }
}

void TPlayerSprite::DoCollision(TSprite& hit, bool&) { UncoverIfCover(hit); }

void TPlayerSprite::DoMove(int moveCount) {
  TImageSprite::DoMove(moveCount);
  field_.RunMoveHandler();
}

void TPlayerSprite::StartExplosion() { StartAnimation(*this, field_.explosion_); }

void TCoverSprite::Uncover() {
  // Compared as items, not by name: a lid opens once.
  if (Image() != &field_.lid_) return;
  StartAnimation(*this, field_.lidOpening_);
  const GameState* state = field_.State();
  if (state && state->options.Soundeffekte1 && state->UncoverSoundOn) field_.Sound().Play("Uncover");
}

void TDummySprite::DoCollision(TSprite& hit, bool&) { UncoverIfCover(hit); }

PlayFieldSprites::PlayFieldSprites(std::shared_ptr<const ImageList> images, SoundPlayer& sound,
                                   const GameState* state)
    : images_(std::move(images)),
      lid_(images_->Find("Deckel")),
      lidOpening_(images_->Find("DeckelWeg")),
      explosion_(images_->Find("Explosion")),
      queen_(images_->Find("dame_weiss")),
      sound_(sound),
      state_(state) {}

PlayFieldSprites::~PlayFieldSprites() = default;

void PlayFieldSprites::ClearSprites() {
  engine_.Clear();
  background_ = nullptr;
  player_ = nullptr;
  probe_ = nullptr;
}

void PlayFieldSprites::MakeDummy() {
  auto& probe = engine_.Make<TDummySprite>();
  probe.SetImage(&images_->Find("Leer"));
  probe.SetSize(1, 1);
  probe_ = &probe;
}

void PlayFieldSprites::DrawChessBoard() {
  auto& board = engine_.Make<TBackgroundSprite>();
  board.SetImage(&images_->Find("schachbrett"));
  board.SetZ(-10);
  background_ = &board;
}

void PlayFieldSprites::PlaceFigures(const Board& board) {
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      auto& figure = engine_.Make<TFigureSprite>();
      // "leer" is 0x0: an empty square's sprite is never drawn and never hit.
      SetImageAndSize(figure, images_->Find(FigureImageName(board(col, row))));
      figure.SetZ(-5);
      figure.SetPosition(Corner(col), Corner(row));
      figure.SetPixelCheck(true);
    }
}

void PlayFieldSprites::PlacePlayerSprite() {
  auto& player = engine_.Make<TPlayerSprite>(*this);
  SetImageAndSize(player, queen_);
  player.SetZ(0);
  player.SetPosition(Corner(kStartCol), Corner(kStartRow));
  player.SetPixelCheck(true);
  player_ = &player;
}

void PlayFieldSprites::CoverChessBoard() {
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      if (col == kStartCol && row == kStartRow) continue;  // the queen's square stays open
      auto& cover = engine_.Make<TCoverSprite>(*this);
      SetImageAndSize(cover, lid_);
      cover.SetPosition(Corner(col), Corner(row));
    }
}

void PlayFieldSprites::Durchstreichen(int x, int y) {
  auto& mark = engine_.Make<TXSprite>();
  SetImageAndSize(mark, images_->Find("Weg"));
  mark.SetPosition(x, y);
}

void PlayFieldSprites::RunPlayerMove(int count) {
  if (player_) player_->DoMove(count);
}

void PlayFieldSprites::SetPlayerSquare(int col, int row) {
  if (!player_) return;
  // One jump of a whole square; no position in between is ever drawn.
  player_->SetPosition(Corner(col), Corner(row));
  player_->SetImage(&queen_);
}

void PlayFieldSprites::PlayerCollisionTest() {
  if (player_) engine_.Collision(*player_);
}

void PlayFieldSprites::SetProbePosition(int x, int y) {
  if (probe_) probe_->SetPosition(x, y);
}

void PlayFieldSprites::ProbeCollisionTest() {
  if (probe_) engine_.Collision(*probe_);
}

void PlayFieldSprites::ExplodePlayer() {
  if (player_) player_->StartExplosion();
}

void PlayFieldSprites::DXDraw1MouseMove(int x, int y) { SetProbePosition(x, y); }

}  // namespace quadrilla
