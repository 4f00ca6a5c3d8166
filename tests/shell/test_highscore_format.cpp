// The high-score file's bytes without a file: which byte strings read as
// records in each of the two ways the program reads, the fields of a
// record, the 1300 bytes written, and the German error texts.
#include <climits>

#include <QRandomGenerator>
#include <QTest>

#include "shell/highscore/format.h"
#include "test_highscore_bytes.h"

using namespace quadrilla;
using namespace quadrilla::testing;

Q_DECLARE_METATYPE(quadrilla::RecordsToRead)

namespace {

// What the table held before a read: every place different from any record
// the tests read, so each place shows where it came from.
HighscoreTable Before() {
  HighscoreTable table;
  for (int i = 0; i < kHighscorePlaces; ++i) {
    table[i].setName("vorher " + QByteArray::number(i + 1));
    table[i].score = -1 - i;
  }
  return table;
}

QByteArray Garbage(int size, quint32 seed) {
  QRandomGenerator random(seed);
  QByteArray bytes(size, '\0');
  for (char& b : bytes) b = char(random.bounded(256));
  return bytes;
}

}  // namespace

class HighscoreFormatTest : public QObject {
  Q_OBJECT

 private slots:
  // Up to the end: one to five whole records, the places after a shorter
  // file's end as they were. Exactly five: nothing less will do. Either way
  // the records after the fifth are not read, and an error means a read
  // past the end.
  void parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RecordsToRead>("reading");
    QTest::addColumn<int>("records");  // read from the bytes; -1: the error
    const QByteArray seven = Join(RankedRecords()) + Record("Sixt", 999) + Record("Sept", 998);
    const struct {
      const char* name;
      int size;
      int upToEnd;
      int exactlyFive;
    } rows[] = {
        {"empty", 0, -1, -1},
        {"one byte", 1, -1, -1},
        {"cut inside record 1", 259, -1, -1},
        {"one record", 260, 1, -1},
        {"one record and a byte", 261, -1, -1},
        {"cut inside record 3", 600, -1, -1},
        {"three records", 780, 3, -1},
        {"four records", 1040, 4, -1},
        {"cut inside record 5", 1299, -1, -1},
        {"five records", 1300, 5, 5},
        {"five records and a byte", 1301, 5, 5},
        {"cut inside record 6", 1500, 5, 5},
        {"seven records", 1820, 5, 5},
    };
    for (const auto& row : rows) {
      const QByteArray bytes = seven.left(row.size);
      QTest::addRow("up to the end: %s", row.name) << bytes << RecordsToRead::UpToEnd << row.upToEnd;
      QTest::addRow("exactly five: %s", row.name) << bytes << RecordsToRead::ExactlyFive << row.exactlyFive;
    }
  }
  void parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(RecordsToRead, reading);
    QFETCH(int, records);
    const HighscoreTable before = Before();
    try {
      const HighscoreTable table = ParseHighscoreFile(bytes, reading, before);
      QVERIFY2(records >= 0, "read without an error");
      const QByteArray written = SerializeHighscoreTable(table);
      for (int i = 0; i < kHighscorePlaces; ++i) {
        if (i < records) QCOMPARE(written.mid(i * kRecord, kRecord), bytes.mid(i * kRecord, kRecord));
        else QVERIFY2(table[i] == before[i], qPrintable(QStringLiteral("place %1 changed").arg(i + 1)));
      }
    } catch (const HighscoreError& e) {
      QVERIFY2(records < 0, e.what());
      QCOMPARE(e.code(), 100);
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Versuch hinter dem Dateiende zu lesen"));
    }
  }

  // Without a table to read over, a short file's places are empty.
  void aShortFileOverNothing() {
    const HighscoreTable table = ParseHighscoreFile(Record("Anna", 7), RecordsToRead::UpToEnd);
    QCOMPARE(table[0].name(), QByteArray("Anna"));
    for (int i = 1; i < kHighscorePlaces; ++i) QVERIFY(table[i] == HighscoreEntry{});
  }

  // The fields of a record, written out byte by byte.
  void recordFields_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("score");
    const QByteArray zeros(kHighscoreNameBytes, '\0');
    QTest::newRow("default") << QByteArray("\x06(leer)") + zeros.left(249) + QByteArray(4, '\0') << QByteArray("(leer)")
                             << 0;
    QTest::newRow("little-endian") << QByteArray("\x02Hi") + zeros.left(253) + QByteArray("\x01\x02\x03\x04", 4)
                                   << QByteArray("Hi") << 0x04030201;
    QTest::newRow("minus 75") << QByteArray("\x00", 1) + zeros + QByteArray("\xB5\xFF\xFF\xFF", 4) << QByteArray()
                              << -75;
    QTest::newRow("lowest") << QByteArray("\x00", 1) + zeros + QByteArray("\x00\x00\x00\x80", 4) << QByteArray()
                            << INT_MIN;
    QTest::newRow("highest") << QByteArray("\x00", 1) + zeros + QByteArray("\xFF\xFF\xFF\x7F", 4) << QByteArray()
                             << INT_MAX;
    QTest::newRow("length 0 over remnants") << QByteArray("\x00old name", 9) + zeros.left(247) + QByteArray(4, '\0')
                                            << QByteArray() << 0;
    QTest::newRow("length 3 of a longer field") << QByteArray("\x03" "abcdef") + zeros.left(249) + QByteArray(4, '\0')
                                                << QByteArray("abc") << 0;
    QTest::newRow("length 255, high bytes and zeros in the name")
        << QByteArray("\xFF", 1) + QByteArray("\x80\xFC\x00\xFF", 4).repeated(63) + "xyz" + QByteArray(4, '\0')
        << QByteArray("\x80\xFC\x00\xFF", 4).repeated(63) + "xyz" << 0;
  }
  void recordFields() {
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, name);
    QFETCH(int, score);
    QCOMPARE(record.size(), kRecord);
    const HighscoreTable table = ParseHighscoreFile(record.repeated(5), RecordsToRead::ExactlyFive);
    QCOMPARE(table[4].name(), name);
    QCOMPARE(table[4].score, score);
    QCOMPARE(SerializeHighscoreTable(table).mid(4 * kRecord), record);
  }

  void defaultTableBytes() {
    const QByteArray record = QByteArray("\x06\x28\x6C\x65\x65\x72\x29") + QByteArray(249 + 4, '\0');
    QCOMPARE(SerializeHighscoreTable(DefaultHighscoreTable()), record.repeated(5));
  }

  // Any 1300 bytes read as five records and are written back unchanged,
  // whatever their lengths and remnants; and any table written reads back.
  void roundTrips() {
    for (quint32 seed = 1; seed <= 20; ++seed) {
      const QByteArray bytes = Garbage(kHighscoreFileSize, seed);
      QCOMPARE(SerializeHighscoreTable(ParseHighscoreFile(bytes, RecordsToRead::ExactlyFive)), bytes);
    }
    HighscoreTable table = Before();
    table[2].setName(QByteArray(255, '\xE4'));
    table[2].setName("Li");
    table[3].score = INT_MIN;
    const QByteArray written = SerializeHighscoreTable(table);
    QCOMPARE(written.size(), 1300);
    QVERIFY(ParseHighscoreFile(written, RecordsToRead::UpToEnd) == table);
  }

  void errorTexts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2 << QStringLiteral("Datei nicht gefunden");
    QTest::newRow("3") << 3 << QStringLiteral("Ungültiger Dateiname");
    QTest::newRow("4") << 4 << QStringLiteral("Zu viele geöffnete Dateien");
    QTest::newRow("5") << 5 << QStringLiteral("Dateizugriff verweigert");
    QTest::newRow("100") << 100 << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("101") << 101 << QStringLiteral("Zu wenig Speicherplatz");
    QTest::newRow("other") << 30 << QStringLiteral("E/A-Fehler 30");
    QTest::newRow("other, three digits") << 112 << QStringLiteral("E/A-Fehler 112");
  }
  void errorTexts() {
    QFETCH(int, code);
    QFETCH(QString, text);
    const HighscoreError error(code);
    QCOMPARE(error.code(), code);
    QCOMPARE(QString::fromUtf8(error.what()), text);
    QCOMPARE(HighscoreError::TextFor(code), text);
  }
};

QTEST_APPLESS_MAIN(HighscoreFormatTest)
#include "test_highscore_format.moc"
