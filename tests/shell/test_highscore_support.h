// Support for the high-score tests: files byte for byte, in a fresh folder.
#pragma once

#include <memory>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "test_highscore_bytes.h"

namespace quadrilla::testing {

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// A fresh folder for one test; gives the path of "Highscore.qdl" in it.
inline QString FreshHighscorePath(std::unique_ptr<QTemporaryDir>& dir) {
  dir = std::make_unique<QTemporaryDir>();
  return dir->isValid() ? dir->filePath(QStringLiteral("Highscore.qdl")) : QString();
}

}  // namespace quadrilla::testing
