/*
 * Writes, reads and renames whole files, reporting failure through an empty or filled optional.
 * WriteUserFile returns a value on failure, the other two on success.
 */
#include "shell/userfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quadrilla {

std::optional<QString> WriteUserFile(const QString& path, const QByteArray& bytes) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return QCoreApplication::translate("UserFile", "Der Ordner \"%1\" lässt sich nicht anlegen.").arg(folder);
  }
  QSaveFile file(path);
  // Stops at the first step that fails, a short write included. Until commit succeeds the bytes
  // are in a temporary file, which QSaveFile discards.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return QCoreApplication::translate("UserFile", "\"%1\" lässt sich nicht schreiben: %2")
        .arg(path, file.errorString());
  }
  return std::nullopt;
}

std::optional<QByteArray> ReadUserFile(const QString& path, QString* why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (why) *why = file.errorString();
    return std::nullopt;
  }
  return file.readAll();
}

std::optional<QString> MoveAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
  QString aside = path + ".unlesbar-" + stamp;
  // QFile::rename does not overwrite, so a taken name needs a number: a second file in the same
  // second ends in "-2".
  for (int n = 2; QFileInfo::exists(aside); ++n) aside = path + ".unlesbar-" + stamp + '-' + QString::number(n);
  if (!QFile::rename(path, aside)) return std::nullopt;
  return aside;
}

}  // namespace quadrilla
