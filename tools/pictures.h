// The game's pictures, drawn at scale 1 (the sizes the game is laid out in)
// or 2 (the same picture for 200 % screens, every length doubled).
#pragma once

#include <QImage>

namespace assetmaker {

enum class Piece { Pawn, Bishop, Knight, Rook, Queen, King };
enum class Direction { Up, Down, Left, Right };

// Key colours of the image list.
inline constexpr QRgb kKeyBlack = 0xFF000000u;
inline constexpr QRgb kKeyRed = 0xFFFF0000u;
inline constexpr QRgb kKeyLidGone = 0xFFFF1818u;  // (255, 24, 24)

QImage chessBoard(int scale);                 // 360 x 360, no pure black
QImage blackFigure(Piece piece, int scale);   // 45 x 45 on red key
QImage whiteQueen(int scale);                 // 45 x 45 on red key
QImage closedLid(int scale);                  // 45 x 45, no black pixel
QImage openingLid(int scale);                 // 540 x 45, twelve patterns
QImage explosion(int scale);                  // 240 x 32, five patterns
QImage crossOut(int scale);                   // 45 x 45 red X on black

QImage pausePicture(int scale);               // 250 x 250
QImage titlePicture(int scale);               // 350 x 64
QImage infoPicture(int scale);                // 445 x 328
QImage highscorePicture(int scale);           // 480 x 360
QImage arrowGlyph(Direction dir, bool enabled, int scale);  // 18 x 18 with alpha
QImage threatIcon(Piece piece, int scale);    // 45 x 45 cyan on black
QImage lifeIcon(int scale);                   // 45 x 45 pale queen on black
QImage applicationIcon(int size);             // size x size with alpha

}  // namespace assetmaker
