// The high-score file's bytes: five 260-byte records, best first, 1300
// bytes, no header and no checksum. A record is
//   offset 0    1 byte    name length, 0..255
//   offset 1    255 bytes name in Windows-1252; only the first (length) bytes
//                         count, the rest are remnants of earlier names
//   offset 256  4 bytes   score, 32-bit signed, little-endian
// Pure: bytes in, bytes out; the file itself is highscorefile.h's.
#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "shell/highscore/table.h"

namespace quadrilla {

inline constexpr int kHighscoreRecordSize = 260;
inline constexpr int kHighscoreFileSize = kHighscorePlaces * kHighscoreRecordSize;

// A failure on the high-score file. what() is the German text shown to the
// player ("Datei nicht gefunden", ...), code() its number:
//   2 file missing, 3 invalid file name, 4 too many open files,
//   5 access denied (also a read-only file opened for writing),
//   100 read past the end of the file, 101 incomplete write (full disk),
//   any other code: "E/A-Fehler <code>".
class HighscoreError : public std::runtime_error {
 public:
  explicit HighscoreError(int code);
  int code() const { return code_; }
  static QString TextFor(int code);

 private:
  int code_;
};

inline constexpr int kReadPastEndOfFile = 100;

// The two ways the program reads the file.
enum class RecordsToRead {
  // Entering a score: records up to the end of the file, at least one; the
  // places after a shorter file's end keep what the table held before.
  UpToEnd,
  // Showing the list: five records, none missing.
  ExactlyFive,
};

// The table that `bytes` hold, read over `before`. Records after the fifth
// are ignored. Throws HighscoreError 100 when the bytes end before a record
// does: no bytes at all, a record cut short, or (ExactlyFive) fewer than
// five records.
HighscoreTable ParseHighscoreFile(QByteArrayView bytes, RecordsToRead reading, const HighscoreTable& before = {});

// The 1300 bytes of `table`, remnants included.
QByteArray SerializeHighscoreTable(const HighscoreTable& table);

}  // namespace quadrilla
