// The window's built-in pictures, sharp on scaled screens and when enlarged.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>

#include "game/closedset.h"
#include "game/types.h"

namespace quadrilla {

enum class WindowPicture {
  Title,        // the title logo under the play field
  Pause,        // under the play field, showing while it is hidden
  ProgramInfo,  // the program info dialog's picture
  HighScores,   // the high-score dialog's background
  Life,
  ThreatPawn,   // the threat column's icons, one per kind
  ThreatBishop,
  ThreatKnight,
  ThreatRook,
  ThreatQueen,
  ThreatKing,
  ArrowUp,      // the arrow buttons' glyphs
  ArrowDown,
  ArrowLeft,
  ArrowRight,
  ArrowUpDisabled,
  ArrowDownDisabled,
  ArrowLeftDisabled,
  ArrowRightDisabled,
  ProgramIcon,       // 256 x 256, no "@2x" file
  ProgramIconSmall,  // 48 x 48, no "@2x" file
};

// Each picture's resource file, in the order of WindowPicture.
struct WindowPictureFile {
  WindowPicture picture;
  const char* file;
};
inline constexpr auto kWindowPictureFiles = std::to_array<WindowPictureFile>({
    {WindowPicture::Title, ":/pictures/title.png"},
    {WindowPicture::Pause, ":/pictures/pause.png"},
    {WindowPicture::ProgramInfo, ":/pictures/programminfo.png"},
    {WindowPicture::HighScores, ":/pictures/highscore.png"},
    {WindowPicture::Life, ":/pictures/life.png"},
    {WindowPicture::ThreatPawn, ":/pictures/threat_bauer.png"},
    {WindowPicture::ThreatBishop, ":/pictures/threat_laeufer.png"},
    {WindowPicture::ThreatKnight, ":/pictures/threat_pferd.png"},
    {WindowPicture::ThreatRook, ":/pictures/threat_turm.png"},
    {WindowPicture::ThreatQueen, ":/pictures/threat_dame.png"},
    {WindowPicture::ThreatKing, ":/pictures/threat_koenig.png"},
    {WindowPicture::ArrowUp, ":/pictures/arrow_up.png"},
    {WindowPicture::ArrowDown, ":/pictures/arrow_down.png"},
    {WindowPicture::ArrowLeft, ":/pictures/arrow_left.png"},
    {WindowPicture::ArrowRight, ":/pictures/arrow_right.png"},
    {WindowPicture::ArrowUpDisabled, ":/pictures/arrow_up_disabled.png"},
    {WindowPicture::ArrowDownDisabled, ":/pictures/arrow_down_disabled.png"},
    {WindowPicture::ArrowLeftDisabled, ":/pictures/arrow_left_disabled.png"},
    {WindowPicture::ArrowRightDisabled, ":/pictures/arrow_right_disabled.png"},
    {WindowPicture::ProgramIcon, ":/pictures/quadrilla.png"},
    {WindowPicture::ProgramIconSmall, ":/pictures/quadrilla-48.png"},
});
constexpr int kWindowPictureCount = SizeInOrder(kWindowPictureFiles, &WindowPictureFile::picture);

constexpr const char* FileOf(WindowPicture picture) {
  return kWindowPictureFiles[static_cast<std::size_t>(picture)].file;
}

// The threat column's icon for a kind.
WindowPicture PictureOfThreat(Kind kind);
// An arrow button's glyph.
WindowPicture PictureOfArrow(Direction direction, bool enabled);

// The picture to be shown `zoom` times its own size (logical), at the
// screens' highest device pixel ratio. At the window's zooms (layout.h)
// that is a whole number of device pixels per picture pixel, drawn by the
// "@2x" rule (playfield/hires.h); any other zoom is smoothed down from the
// next whole one. Its logical size is its own size times `zoom`.
QPixmap LoadPicture(WindowPicture picture, qreal zoom = 1);

// An arrow button's icon: the glyph, enabled and disabled, each at its own
// size and at twice it, so that an enlarged button shows the fine one.
QIcon ArrowIcon(Direction direction);
// The program's icon, at both its sizes.
QIcon ProgramIcon();

}  // namespace quadrilla
