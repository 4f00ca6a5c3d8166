// High-score records byte for byte, as the tests write and expect them.
#pragma once

#include <algorithm>
#include <cstring>

#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace quadrilla::testing {

constexpr int kRecord = 260;

// One record: length byte, the name, then `field` (or zeros) for the rest
// of the 255-byte name field, then the little-endian score.
inline QByteArray Record(const QByteArray& name, qint32 score, const QByteArray& field = {}) {
  QByteArray record(kRecord, '\0');
  std::memcpy(record.data() + 1, field.constData(), size_t(std::min<qsizetype>(field.size(), 255)));
  record[0] = char(name.size());
  std::memcpy(record.data() + 1, name.constData(), size_t(name.size()));
  qToLittleEndian<qint32>(score, record.data() + 256);
  return record;
}

// `record` with a name stored over it as the program stores one: the length
// byte and the name's bytes change, the rest of the field stays.
inline QByteArray Overwritten(QByteArray record, const QByteArray& name, qint32 score) {
  record[0] = char(name.size());
  record.replace(1, name.size(), name);
  qToLittleEndian<qint32>(score, record.data() + 256);
  return record;
}

inline QByteArray DefaultRecord() { return Record("(leer)", 0); }
inline QByteArray DefaultFile() { return DefaultRecord().repeated(5); }

// Five places 500 ... 100. Every name field carries remnants of a longer
// earlier name, so a test sees whether they survive a move and an overwrite.
inline QList<QByteArray> RankedRecords() {
  QList<QByteArray> records;
  const char* names[] = {"Anna", "Bert", "Carl", "Dora", "Emil"};
  for (int i = 0; i < 5; ++i) {
    const QByteArray remnant = QByteArray("xxxxxxxxxxxxxxxxxxxxREST-") + QByteArray::number(i + 1);
    records << Record(names[i], 500 - 100 * i, remnant);
  }
  return records;
}

inline QByteArray Join(const QList<QByteArray>& records) {
  QByteArray all;
  for (const QByteArray& r : records) all += r;
  return all;
}

}  // namespace quadrilla::testing
