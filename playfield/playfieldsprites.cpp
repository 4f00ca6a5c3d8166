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

void PlayFieldSprites::ShowStandingRound(const StandingRound& round) {
  StartRound(round.figures);
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (lids_(square) && !round.closedLids(square)) lids_(square)->ShowEnd((*images_)[Picture::OpeningLid]);
      if (round.crosses(square)) CrossOut(square);
    }
  MoveQueen(round.queen);
  if (round.exploded) queen_->ShowEnd((*images_)[Picture::Explosion]);
}

Sprite& PlayFieldSprites::MakeSprite(Picture picture, Square square, int z) {
  Sprite& sprite = engine_.Make(z);
  // Placed before it has a picture, so only its square is drawn anew.
  sprite.SetPosition(SquareCorner(square.col), SquareCorner(square.row));
  sprite.Show((*images_)[picture]);
  return sprite;
}

void PlayFieldSprites::PlaceBoard() {
  board_ = &MakeSprite(Picture::Board, {1, 1}, kBoardZ);
}

void PlayFieldSprites::PlaceFigures(const Board& board) {
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      const Figure figure = board(col, row);
      if (!figure) continue;  // an empty square shows the board
      const Picture picture = PictureOfFigure(*figure);
      figures_(col, row) = &MakeSprite(picture, {col, row}, kFigureZ);
    }
}

void PlayFieldSprites::PlaceQueen() {
  queen_ = &MakeSprite(Picture::WhiteQueen, kStartSquare, kQueenZ);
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
  lids_(square)->PlayOnce((*images_)[Picture::OpeningLid], kAnimationSpeed);
}

void PlayFieldSprites::MoveQueen(Square square) {
  if (!queen_ || !OnBoard(square)) return;
  // One jump of a whole square; no position in between is ever drawn.
  queenSquare_ = square;
  queen_->SetPosition(SquareCorner(square.col), SquareCorner(square.row));
  queen_->Show((*images_)[Picture::WhiteQueen]);
}

void PlayFieldSprites::CrossOut(Square square) {
  if (!queen_ || !OnBoard(square) || crosses_(square)) return;  // only in a round
  crosses_(square) = &MakeSprite(Picture::Cross, square, kCrossZ);
}

void PlayFieldSprites::ExplodeQueen() {
  // Where she stands: the 48 x 32 picture from her square's corner.
  if (queen_) queen_->PlayOnce((*images_)[Picture::Explosion], kAnimationSpeed);
}

std::optional<Square> PlayFieldSprites::AdvanceFrame() {
  engine_.Animate(kMoveCount);
  return LidReachedByExplosion();
}

std::optional<Square> PlayFieldSprites::LidReachedByExplosion() const {
  if (!queen_ || queen_->Image() != &(*images_)[Picture::Explosion]) return std::nullopt;
  // The picture is 48 x 32 from the queen's corner: of all the lids, only
  // the one to her right can lie under it, and it is reached only where
  // the fire's pixels are.
  const Square right = Neighbour(queenSquare_, Direction::Right);
  if (!OnBoard(right) || !LidClosed(right) || !Collide(*queen_, *lids_(right))) return std::nullopt;
  return right;
}

}  // namespace quadrilla
