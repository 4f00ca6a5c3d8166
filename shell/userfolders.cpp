/*
 * Builds the program's two folder paths from the environment, without creating the folders.
 */
#include "shell/userfolders.h"

#include <QDir>

namespace quadrilla {
namespace {

QString ProgramFolderIn(const char* variable, const char* underHome) {
  const QString set = qEnvironmentVariable(variable);
  // An unset variable reads as empty, which is not absolute, so one test suffices.
  const QString base = QDir::isAbsolutePath(set) ? set : QDir::homePath() + '/' + underHome;
  return QDir::cleanPath(base + "/quadrilla");
}

}  // namespace

QString StateFolder() { return ProgramFolderIn("XDG_STATE_HOME", ".local/state"); }
QString DataFolder() { return ProgramFolderIn("XDG_DATA_HOME", ".local/share"); }

}  // namespace quadrilla
