/*
 * Converts between the raw bytes of a high-score file and a table in memory, and gives failure
 * numbers their player texts. Both directions go record by record through a pair of matching
 * helpers. These copy the whole name field, so bytes past a name's length survive a load and a
 * save.
 */
#include "shell/highscore/format.h"

#include <cstring>

#include <QCoreApplication>
#include <QtEndian>

namespace quadrilla {
namespace {

constexpr int kScoreOffset = 1 + kHighscoreNameBytes;

// The caller must make sure that a whole record is readable here; nothing is checked.
HighscoreEntry EntryFromRecord(const char* record) {
  HighscoreEntry entry;
  entry.nameLength = std::uint8_t(record[0]);
  std::memcpy(entry.nameField.data(), record + 1, entry.nameField.size());
  // Reads byte by byte in effect, so neither the record's alignment nor the host's byte order
  // matters.
  entry.score = qFromLittleEndian<std::int32_t>(record + kScoreOffset);
  return entry;
}

void WriteRecord(const HighscoreEntry& entry, char* record) {
  record[0] = char(entry.nameLength);
  std::memcpy(record + 1, entry.nameField.data(), entry.nameField.size());
  qToLittleEndian<std::int32_t>(entry.score, record + kScoreOffset);
}

}  // namespace

// The text is stored as UTF-8, so what() must be decoded as UTF-8 to keep the umlauts.
HighscoreError::HighscoreError(int code) : std::runtime_error(TextFor(code).toStdString()), code_(code) {}

QString HighscoreError::TextFor(int code) {
  switch (code) {
    case 2: return QCoreApplication::translate("HighscoreError", "Datei nicht gefunden");
    case 3: return QCoreApplication::translate("HighscoreError", "Ungültiger Dateiname");
    case 4: return QCoreApplication::translate("HighscoreError", "Zu viele geöffnete Dateien");
    case 5: return QCoreApplication::translate("HighscoreError", "Dateizugriff verweigert");
    case 100: return QCoreApplication::translate("HighscoreError", "Versuch hinter dem Dateiende zu lesen");
    case 101: return QCoreApplication::translate("HighscoreError", "Zu wenig Speicherplatz");
    default: return QCoreApplication::translate("HighscoreError", "E/A-Fehler %1").arg(code);
  }
}

HighscoreTable ParseHighscoreFile(QByteArrayView bytes, RecordsToRead reading, const HighscoreTable& before) {
  HighscoreTable table = before;
  // A record is read before the first end test: no bytes at all is a read
  // past the end, as is a record cut short.
  for (int place = 0; place < kHighscorePlaces; ++place) {
    const qsizetype offset = qsizetype(place) * kHighscoreRecordSize;
    // With 700 bytes, place 2 starts at 520 and has only 180 left, so this throws in either mode.
    if (bytes.size() - offset < kHighscoreRecordSize) throw HighscoreError(kReadPastEndOfFile);
    table[place] = EntryFromRecord(bytes.data() + offset);
    // With 520 bytes, UpToEnd stops after place 1, while ExactlyFive goes on and throws at place
    // 2.
    if (reading == RecordsToRead::UpToEnd && bytes.size() == offset + kHighscoreRecordSize) break;
  }
  return table;
}

QByteArray SerializeHighscoreTable(const HighscoreTable& table) {
  QByteArray bytes(kHighscoreFileSize, '\0');
  for (int place = 0; place < kHighscorePlaces; ++place) {
    WriteRecord(table[place], bytes.data() + place * kHighscoreRecordSize);
  }
  return bytes;
}

}  // namespace quadrilla
