// The high-score list: the five best scores with the players' names, kept in
// the file "Highscore.qdl" in the working directory.
//
// The file is nothing but five 260-byte records, best first, 1300 bytes:
//   offset 0    1 byte    name length, 0..255
//   offset 1    255 bytes name in Windows-1252; only the first (length) bytes
//                         count, the rest are remnants of earlier names
//   offset 256  4 bytes   score, 32-bit signed, little-endian
// Storing a name replaces only the length byte and the name's own bytes, so
// the remnants of longer, older names stay in the field, byte for byte.
//
// Two things differ from a plain "truncate and write" of the file:
//  - Every write goes to a new file that then replaces the old one
//    (QSaveFile), so a failed write (full disk, ...) leaves the previous
//    file whole instead of a truncated one. Only where the folder refuses
//    the new file but the file itself may be written is it rewritten in
//    place, so a read-only folder still keeps its scores.
//  - A file of more than five records (put there by hand) is read as its
//    first five; the rest is ignored and dropped at the next write.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include <QByteArray>
#include <QString>

#include "game/devices.h"

class QWidget;

namespace quadrilla {

inline constexpr int kHighscorePlaces = 5;
inline constexpr int kHighscoreNameBytes = 255;
inline constexpr int kHighscoreRecordSize = 260;
inline constexpr int kHighscoreFileSize = kHighscorePlaces * kHighscoreRecordSize;
inline constexpr char kHighscoreFileName[] = "Highscore.qdl";

// Text <-> Windows-1252 through Qt's converters. A character without a
// Windows-1252 byte (a lone surrogate included) becomes one "?"; every
// byte decodes to one character, so decoding then encoding gives the bytes back.
QByteArray EncodeWindows1252(const QString& text);
QString DecodeWindows1252(const QByteArray& bytes);

// One place of the table, exactly as its 260-byte record.
struct THighscoreEntry {
  std::uint8_t nameLength = 0;
  std::array<char, kHighscoreNameBytes> nameField{};  // remnants past nameLength kept
  std::int32_t score = 0;

  // The significant name bytes (Windows-1252).
  QByteArray name() const;
  QString displayName() const { return DecodeWindows1252(name()); }
  // Replaces the length byte and the first bytes of the field; the rest keeps
  // its old bytes. More than 255 bytes are cut to 255.
  void setName(const QByteArray& windows1252);

  QByteArray toRecord() const;
  // `record` holds at least kHighscoreRecordSize bytes.
  static THighscoreEntry fromRecord(const char* record);
};

using HighscoreTable = std::array<THighscoreEntry, kHighscorePlaces>;

// A failure on the high-score file. what() is the German text shown to the
// player ("Datei nicht gefunden", ...), code() its number:
//   2 file missing, 3 invalid file name, 4 too many open files,
//   5 access denied (also a read-only file, as it is opened for writing),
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

class Highscore final : public HighscoreList {
 public:
  // `dialogParent` owns the name questions of CheckScore; `path` is the file,
  // by default "Highscore.qdl" in the working directory.
  explicit Highscore(QWidget* dialogParent, QString path = QString::fromLatin1(kHighscoreFileName));

  // Start-up step: when no file exists, fills every place with "(leer)" and
  // 0 and writes the file. An existing file is left as it is. Throws HighscoreError.
  void WriteDefaultFileIfMissing();

  // Game over: a score above 0 that ranks is entered at the first place whose
  // score is less than or equal to it (so it goes above a tie), after asking
  // for the name until "&Ja" confirms it. The file must exist; it is opened
  // for reading and writing, read up to its end (at most five records; a
  // shorter file leaves the places after it as they were in memory), and all
  // five places are written back. Throws HighscoreError; a failure before the
  // name is asked writes nothing.
  void CheckScore(std::int32_t score) override;

  // The dialog's reading: exactly five records, none missing, into the table.
  // On failure the places read so far are in the table. Throws HighscoreError.
  void LoadFiveRecords();

  const HighscoreTable& table() const { return table_; }
  const QString& path() const { return path_; }

 private:
  enum class ReadMode { UpToEnd, ExactlyFive };
  void ReadTable(ReadMode mode);
  void WriteTable();

  QWidget* dialogParent_;
  QString path_;
  HighscoreTable table_{};
};

// "&Highscore anzeigen": creates the high-score dialog TForm6 (highscoredialog.h)
// for the file at `path`, shows it modally in the middle of the screen and
// frees it when it closes.
void ShowHighscoreDialog(QWidget* parent, const QString& path = QString::fromLatin1(kHighscoreFileName));

}  // namespace quadrilla
