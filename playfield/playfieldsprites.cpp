#include "playfield/playfieldsprites.h"

namespace quadrilla {

namespace {

constexpr double kAnimationSpeed = 0.015;  // 0.24 patterns a frame at move count 16

// What the player sees, bottom to top: the board, the figures, the crosses,
// the lids, the queen. Each kind has a Z of its own, so the order never
// depends on which sprite was made first; within a kind the sprites lie on
// different squares, so the engine's rule for equal Z (the later one
// beneath) changes nothing on screen. The explosion, wider than a square,
// lies over the lid to its right.
constexpr int kBoardZ = -10;
constexpr int kFigureZ = -5;
constexpr int kCrossZ = -2;
constexpr int kLidZ = 0;
constexpr int kQueenZ = 2;

// Shows the item's first pattern, standing still, at the pattern's size.
void ShowStill(Sprite& sprite, const ImageItem& image) {
  sprite.SetImage(&image);
  sprite.SetSize(image.Width(), image.Height());
  sprite.SetAnimCount(0);
  sprite.SetAnimSpeed(0);
  sprite.SetAnimPos(0);
}

// Runs once through all of the item's patterns, stopping on the last.
void PlayOnce(Sprite& sprite, const ImageItem& image) {
  ShowStill(sprite, image);
  sprite.SetAnimCount(image.PatternCount());
  sprite.SetAnimSpeed(kAnimationSpeed);
}

}  // namespace

PlayFieldSprites::PlayFieldSprites(std::shared_ptr<const ImageList> images) : images_(std::move(images)) {}

PlayFieldSprites::~PlayFieldSprites() = default;

void PlayFieldSprites::ClearField() {
  engine_.Clear();
  board_ = nullptr;
  queen_ = nullptr;
  lids_.Fill(nullptr);
  figures_.Fill(nullptr);
  crosses_.Fill(nullptr);
  queenSquare_ = kStartSquare;
}

void PlayFieldSprites::ShowEmptyBoard() {
  ClearField();
  PlaceBoard();
}

void PlayFieldSprites::StartRound(const Board& board) {
  ClearField();
  PlaceBoard();
  PlaceFigures(board);
  PlaceQueen();
  PlaceLids();
}

Sprite& PlayFieldSprites::MakeSprite(Picture picture, Square square, int z) {
  Sprite& sprite = engine_.Make();
  ShowStill(sprite, (*images_)[picture]);
  sprite.SetPosition(SquareCorner(square.col), SquareCorner(square.row));
  sprite.SetZ(z);
  return sprite;
}

void PlayFieldSprites::PlaceBoard() {
  board_ = &MakeSprite(Picture::Board, {1, 1}, kBoardZ);
  board_->SetAnimated(false);
}

void PlayFieldSprites::PlaceFigures(const Board& board) {
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      const auto picture = PictureOfFigure(board(col, row));
      if (!picture) continue;  // an empty square shows the board
      Sprite& figure = MakeSprite(*picture, {col, row}, kFigureZ);
      figure.SetAnimated(false);
      figures_(col, row) = &figure;
    }
}

void PlayFieldSprites::PlaceQueen() {
  queen_ = &MakeSprite(Picture::WhiteQueen, kStartSquare, kQueenZ);
  // The explosion reaches a lid only where its fire is.
  queen_->SetPixelExact(true);
}

void PlayFieldSprites::PlaceLids() {
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (square == kStartSquare) continue;  // the queen's square stays open
      lids_(square) = &MakeSprite(Picture::Lid, square, kLidZ);
    }
}

bool PlayFieldSprites::LidClosed(Square square) const {
  const Sprite* lid = lids_(square);
  return lid && lid->Image() == &(*images_)[Picture::Lid];
}

void PlayFieldSprites::OpenLid(Square square) {
  if (!OnBoard(square) || !LidClosed(square)) return;  // a lid opens once
  PlayOnce(*lids_(square), (*images_)[Picture::OpeningLid]);
}

void PlayFieldSprites::MoveQueen(Square square) {
  if (!queen_ || !OnBoard(square)) return;
  // One jump of a whole square; no position in between is ever drawn.
  queenSquare_ = square;
  queen_->SetPosition(SquareCorner(square.col), SquareCorner(square.row));
  ShowStill(*queen_, (*images_)[Picture::WhiteQueen]);
}

void PlayFieldSprites::CrossOut(Square square) {
  if (!queen_ || !OnBoard(square) || crosses_(square)) return;  // only in a round
  Sprite& cross = MakeSprite(Picture::Cross, square, kCrossZ);
  cross.SetAnimated(false);
  crosses_(square) = &cross;
}

void PlayFieldSprites::ExplodeQueen() {
  // Where she stands: the 48 x 32 picture from her square's corner.
  if (queen_) PlayOnce(*queen_, (*images_)[Picture::Explosion]);
}

std::optional<Square> PlayFieldSprites::AdvanceFrame() {
  engine_.Animate(kMoveCount);
  return LidReachedByExplosion();
}

std::optional<Square> PlayFieldSprites::LidReachedByExplosion() const {
  if (!queen_ || queen_->Image() != &(*images_)[Picture::Explosion]) return std::nullopt;
  // The picture is 48 x 32 from the queen's corner: of all the lids, only
  // the one to her right can lie under it.
  const Square right = Neighbour(queenSquare_, Direction::Right);
  if (!OnBoard(right) || !LidClosed(right) || !Collide(*queen_, *lids_(right))) return std::nullopt;
  return right;
}

}  // namespace quadrilla
