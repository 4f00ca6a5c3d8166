#include "shell/highscore/file.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "shell/highscore/format.h"

namespace quadrilla {
namespace {

enum class IoStep { Open, Read, Write };

// Turns the errno of a failed file call into the number the player is shown.
// Qt's file classes leave errno as the failing system call set it; the
// callers clear it first, so 0 means Qt refused on its own.
int IoErrorCode(int err, IoStep step, const QString& path) {
  switch (err) {
    case 0:
      if (step == IoStep::Read) return kReadPastEndOfFile;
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

// Up to `size` bytes from the file's current position.
QByteArray ReadUpTo(QFile& file, qint64 size, const QString& path) {
  QByteArray bytes(size, '\0');
  errno = 0;
  const qint64 got = file.read(bytes.data(), size);
  if (got < 0) ThrowIo(errno, IoStep::Read, path);
  bytes.truncate(got);
  return bytes;
}

}  // namespace

bool HighscoreFileExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

QByteArray ReadHighscoreFile(const QString& path, FileOpening opening) {
  if (path.isEmpty()) throw HighscoreError(3);
  const bool forUpdate = opening == FileOpening::ForUpdate;
  if (forUpdate && IsReadOnlyFile(QFileInfo(path))) throw HighscoreError(5);

  QFile file(path);
  errno = 0;
  const QIODevice::OpenMode mode = forUpdate ? QIODevice::ReadWrite : QIODevice::ReadOnly;
  if (!file.open(mode | QIODevice::ExistingOnly)) ThrowIo(errno, IoStep::Open, path);
  return ReadUpTo(file, kHighscoreFileSize, path);
}

void WriteHighscoreFile(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) throw HighscoreError(3);
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) {
    const int err = errno;
    if (err == EACCES && QFileInfo::exists(path)) return RewriteHighscoreFileInPlace(path, bytes);
    ThrowIo(err, IoStep::Open, path);
  }
  errno = 0;
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const int err = errno;
    file.cancelWriting();
    ThrowIo(err, IoStep::Write, path);
  }
  errno = 0;
  if (!file.commit()) ThrowIo(errno, IoStep::Write, path);
}

void RewriteHighscoreFileInPlace(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  errno = 0;
  // Unbuffered: a write that stops short is seen at once, with nothing left
  // pending to be written later.
  if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
    ThrowIo(errno, IoStep::Open, path);
  }
  const qint64 oldSize = file.size();
  const QByteArray old = ReadUpTo(file, bytes.size(), path);

  errno = 0;
  if (file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size())) return;
  const int err = errno;
  // The old bytes go back over the ones just written, so the disk needs no
  // room it did not give before.
  if (file.seek(0)) file.write(old);
  file.resize(oldSize);
  ThrowIo(err, IoStep::Write, path);
}

}  // namespace quadrilla
