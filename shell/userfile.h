// A file of the player's own (the kept game, the statistics): written whole
// and atomically, read whole, and moved aside, never deleted, when it
// cannot be read.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quadrilla {

// Makes `bytes` the whole file at `path` at once (QSaveFile), making its
// folder when missing. The reason in the player's words when it fails; the
// old file then stays as it was.
std::optional<QString> WriteUserFile(const QString& path, const QByteArray& bytes);

// The whole file; none when it cannot be read (`why` says why).
std::optional<QByteArray> ReadUserFile(const QString& path, QString* why);

// Renames the file beside itself with the time in its name, so that
// nothing is lost; the new path, or none when it could not be renamed.
std::optional<QString> MoveAside(const QString& path);

}  // namespace quadrilla
