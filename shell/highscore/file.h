// The high-score file on disk: its bytes read and written, every failure a
// HighscoreError with the German text the player is shown.
//
// A write never leaves a half-written file behind: the new content goes to a
// new file that replaces the old one only once it is complete (QSaveFile).
// Only where the folder refuses the new file but the file itself may be
// written is the file rewritten in place, and if that write stops short the
// old bytes are put back.
#pragma once

#include <QByteArray>
#include <QString>

namespace quadrilla {

// The file's name: no folder, so it lives in the working directory.
inline constexpr char kHighscoreFileName[] = "Highscore.qdl";

enum class FileOpening {
  ReadOnly,
  // Opened for writing too, as entering a score does: a read-only file fails
  // here, before the player is asked for a name.
  ForUpdate,
};

bool HighscoreFileExists(const QString& path);

// The first 1300 bytes of an existing file, or all of a shorter one (the
// records after the fifth are never read). Throws HighscoreError.
QByteArray ReadHighscoreFile(const QString& path, FileOpening opening);

// Makes `bytes` the whole file, creating it when missing. On failure the
// file keeps its old content. Throws HighscoreError.
void WriteHighscoreFile(const QString& path, const QByteArray& bytes);

// The fallback of WriteHighscoreFile in a folder that takes no new file:
// `bytes` written over the existing file, which is then cut to their length.
// A write that stops short (a full disk) puts the old bytes back where the
// new ones went, which needs no new room. Throws HighscoreError.
void RewriteHighscoreFileInPlace(const QString& path, const QByteArray& bytes);

}  // namespace quadrilla
