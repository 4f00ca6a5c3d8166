#include "shell/highscore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include "shell/messageboxes.h"

namespace quadrilla {
namespace {

constexpr char kCodec[] = "windows-1252";

enum class IoStep { Open, Read, Write };

// Turns the errno of a failed file call into the number the player is shown.
// Qt's file classes leave errno as the failing system call set it; the
// callers clear it first, so 0 means Qt refused on its own.
int IoErrorCode(int err, IoStep step, const QString& path) {
  switch (err) {
    case 0:
      if (step == IoStep::Read) return 100;
      if (step == IoStep::Write) return 101;
      return QFileInfo::exists(path) ? 5 : 2;
    case ENOENT:
      // A missing folder on the way is a bad name, a missing file is missing.
      return QFileInfo(path).absoluteDir().exists() ? 2 : 3;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 101;
    case EIO:
      // The disk's own read and write faults, numbered as the player knows them.
      return step == IoStep::Write ? 29 : 30;
    default:
      return err;
  }
}

[[noreturn]] void ThrowIo(int err, IoStep step, const QString& path) {
  throw HighscoreError(IoErrorCode(err, step, path));
}

// A file without any write permission is read-only for everyone, root
// included, as the read-only attribute it stands for.
bool IsReadOnlyFile(const QFileInfo& info) {
  constexpr auto kWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return info.exists() && !info.isDir() && (info.permissions() & kWrite) == 0;
}

}  // namespace

QByteArray EncodeWindows1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype len =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QStringView piece = QStringView(text).mid(i, len);
    i += len;
    // One converter per character: its error flag cannot be reset.
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {  // a Qt built without ICU: Latin-1 is the common part
      const char16_t c = piece.front().unicode();
      out.append(len == 1 && c <= 0xFF && (c < 0x80 || c > 0x9F) ? char(c) : '?');
      continue;
    }
    const QByteArray bytes = encoder.encode(piece);
    out.append(!encoder.hasError() && bytes.size() == 1 ? bytes.front() : '?');
  }
  return out;
}

QString DecodeWindows1252(const QByteArray& bytes) {
  QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

QByteArray THighscoreEntry::name() const {
  return QByteArray(nameField.data(), nameLength);
}

void THighscoreEntry::setName(const QByteArray& windows1252) {
  const auto length = std::min<qsizetype>(windows1252.size(), kHighscoreNameBytes);
  std::memcpy(nameField.data(), windows1252.constData(), std::size_t(length));
  nameLength = std::uint8_t(length);
}

QByteArray THighscoreEntry::toRecord() const {
  QByteArray record(kHighscoreRecordSize, '\0');
  record[0] = char(nameLength);
  std::memcpy(record.data() + 1, nameField.data(), nameField.size());
  qToLittleEndian<std::int32_t>(score, record.data() + 1 + kHighscoreNameBytes);
  return record;
}

THighscoreEntry THighscoreEntry::fromRecord(const char* record) {
  THighscoreEntry entry;
  entry.nameLength = std::uint8_t(record[0]);
  std::memcpy(entry.nameField.data(), record + 1, entry.nameField.size());
  entry.score = qFromLittleEndian<std::int32_t>(record + 1 + kHighscoreNameBytes);
  return entry;
}

HighscoreError::HighscoreError(int code) : std::runtime_error(TextFor(code).toStdString()), code_(code) {}

QString HighscoreError::TextFor(int code) {
  switch (code) {
    case 2: return QStringLiteral("Datei nicht gefunden");
    case 3: return QStringLiteral("Ungültiger Dateiname");
    case 4: return QStringLiteral("Zu viele geöffnete Dateien");
    case 5: return QStringLiteral("Dateizugriff verweigert");
    case 100: return QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    case 101: return QStringLiteral("Zu wenig Speicherplatz");
    default: return QStringLiteral("E/A-Fehler %1").arg(code);
  }
}

Highscore::Highscore(QWidget* dialogParent, QString path)
    : dialogParent_(dialogParent), path_(std::move(path)) {}

void Highscore::WriteDefaultFileIfMissing() {
  if (!path_.isEmpty() && QFileInfo::exists(path_)) return;
  for (THighscoreEntry& entry : table_) {
    entry.setName(QByteArrayLiteral("(leer)"));
    entry.score = 0;
  }
  WriteTable();
}

void Highscore::CheckScore(std::int32_t score) {
  if (score <= 0) return;
  ReadTable(ReadMode::UpToEnd);

  int place = 0;
  while (place < kHighscorePlaces && table_[place].score > score) ++place;
  if (place == kHighscorePlaces) return;

  // Only "&Ja" ends the question: a score that ranks is always entered.
  QString name;
  do {
    name = InputBox(dialogParent_, QStringLiteral("Highscoreeintrag"), QStringLiteral("Bitte Name angeben"))
               .left(kInputBoxMaxLength);
  } while (!AskYesNo(dialogParent_, MessageType::Confirmation,
                     QLatin1Char('"') + name + QStringLiteral("\" übernehmen?")));

  for (int i = kHighscorePlaces - 1; i > place; --i) table_[i] = table_[i - 1];
  table_[place].setName(EncodeWindows1252(name));
  table_[place].score = score;
  WriteTable();
}

void Highscore::LoadFiveRecords() { ReadTable(ReadMode::ExactlyFive); }

void Highscore::ReadTable(ReadMode mode) {
  if (path_.isEmpty()) throw HighscoreError(3);
  // CheckScore opens the file for writing too, so a read-only file fails
  // here, before the player is asked for a name. The dialog only reads.
  const bool forWriting = mode == ReadMode::UpToEnd;
  if (forWriting && IsReadOnlyFile(QFileInfo(path_))) throw HighscoreError(5);

  QFile file(path_);
  errno = 0;
  const QIODevice::OpenMode openMode = forWriting ? QIODevice::ReadWrite : QIODevice::ReadOnly;
  if (!file.open(openMode | QIODevice::ExistingOnly)) ThrowIo(errno, IoStep::Open, path_);

  // A record is read before the first end test: an empty file or one that
  // ends inside a record is a read past the end.
  for (THighscoreEntry& entry : table_) {
    char record[kHighscoreRecordSize];
    errno = 0;
    const qint64 got = file.read(record, kHighscoreRecordSize);
    if (got < 0) ThrowIo(errno, IoStep::Read, path_);
    if (got < kHighscoreRecordSize) throw HighscoreError(100);
    entry = THighscoreEntry::fromRecord(record);
    if (mode == ReadMode::UpToEnd && file.pos() >= file.size()) break;
  }
  file.close();
}

void Highscore::WriteTable() {
  if (path_.isEmpty()) throw HighscoreError(3);
  QByteArray data;
  data.reserve(kHighscoreFileSize);
  for (const THighscoreEntry& entry : table_) data += entry.toRecord();

  // A new file replaces the old one only once it is complete. A folder that
  // takes no new file beside it (read-only, the file itself writable) gets
  // the file rewritten in place instead: the entry is kept, though a write
  // failing there leaves the file cut short.
  QSaveFile file(path_);
  file.setDirectWriteFallback(true);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) ThrowIo(errno, IoStep::Open, path_);
  errno = 0;
  if (file.write(data) != data.size() || !file.flush()) {
    const int err = errno;
    file.cancelWriting();
    ThrowIo(err, IoStep::Write, path_);
  }
  errno = 0;
  if (!file.commit()) ThrowIo(errno, IoStep::Write, path_);
}

}  // namespace quadrilla
