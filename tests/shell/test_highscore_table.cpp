// The high-score table without files or boxes: names in Windows-1252 with
// the remnants of older names, the place a score takes, and entering it.
#include <climits>

#include <QTest>

#include "shell/highscore/table.h"

using namespace quadrilla;

namespace {

HighscoreEntry Entry(const QByteArray& name, std::int32_t score, const QByteArray& field = {}) {
  HighscoreEntry entry;
  entry.setName(field);
  entry.setName(name);
  entry.score = score;
  return entry;
}

// The significant part of a table, "name:score" per place.
QStringList Places(const HighscoreTable& table) {
  QStringList places;
  for (const HighscoreEntry& entry : table) places << entry.displayName() + ':' + QString::number(entry.score);
  return places;
}

// Five places 500 ... 100, every name field with remnants of a longer name.
HighscoreTable Ranked() {
  HighscoreTable table;
  const char* names[] = {"Anna", "Bert", "Carl", "Dora", "Emil"};
  for (int i = 0; i < kHighscorePlaces; ++i) {
    table[i] = Entry(names[i], 500 - 100 * i, "xxxxxxxxxxREST-" + QByteArray::number(i + 1));
  }
  return table;
}

QByteArray Field(const HighscoreEntry& entry) { return QByteArray(entry.nameField.data(), kHighscoreNameBytes); }

}  // namespace

class HighscoreTableTest : public QObject {
  Q_OBJECT

 private slots:
  void windows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Hans 42") << QByteArray("Hans 42");
    QTest::newRow("umlauts and sharp s, one byte each")
        << QStringLiteral("ÄÖÜäöüß") << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF");
    QTest::newRow("euro, dashes and quotes") << QStringLiteral("€–—„“") << QByteArray("\x80\x96\x97\x84\x93");
    QTest::newRow("Cyrillic has no byte") << QStringLiteral("Жи") << QByteArray("??");
    QTest::newRow("no best fit for A macron or fullwidth A") << QStringLiteral("ĀＡ") << QByteArray("??");
    QTest::newRow("emoji is one question mark") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << (QStringLiteral("a") + QChar(0xD83D)) << QByteArray("a?");
    QTest::newRow("control 0x1A is itself, not an error") << QString(QChar(0x1A)) << QByteArray("\x1A");
  }
  void windows1252() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeWindows1252(text), bytes);
  }

  void everyByteDecodesToOneCharacterAndBack() {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = DecodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0xFC), QChar(u'ü'));
    QCOMPARE(EncodeWindows1252(text), all);
  }

  // A name replaces only its own bytes: a shorter one leaves the tail of
  // the longer one before it, the empty name leaves all of it.
  void aNameKeepsTheRemnantsOfLongerOnes() {
    HighscoreEntry entry;
    entry.setName(QByteArray(255, 'a'));
    QCOMPARE(entry.nameLength, 255);
    entry.setName("Li");
    QCOMPARE(entry.name(), QByteArray("Li"));
    QCOMPARE(Field(entry), "Li" + QByteArray(253, 'a'));
    entry.setName("");
    QCOMPARE(entry.nameLength, 0);
    QCOMPARE(entry.name(), QByteArray());
    QCOMPARE(Field(entry), "Li" + QByteArray(253, 'a'));
  }

  void aNameIsCutTo255Bytes() {
    HighscoreEntry entry;
    entry.setName(QByteArray(100, 'a') + QByteArray(100, 'b') + QByteArray(100, 'c'));
    QCOMPARE(entry.nameLength, 255);
    QCOMPARE(entry.name(), QByteArray(100, 'a') + QByteArray(100, 'b') + QByteArray(55, 'c'));
  }

  void defaultTable() {
    for (const HighscoreEntry& entry : DefaultHighscoreTable()) {
      QCOMPARE(entry.name(), QByteArray("(leer)"));
      QCOMPARE(entry.score, 0);
      QCOMPARE(Field(entry), "(leer)" + QByteArray(249, '\0'));
    }
  }

  // The first place whose score is less than or equal to the new one, so a
  // tie goes above; a score of 0 or less never ranks, even below negative
  // scores in a file made by hand.
  void placeFor_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("place");  // 1..5; 0: none
    const QList<int> ranked{500, 400, 300, 200, 100};
    QTest::newRow("above all") << ranked << 501 << 1;
    QTest::newRow("tie with 1 goes above it") << ranked << 500 << 1;
    QTest::newRow("between 1 and 2") << ranked << 450 << 2;
    QTest::newRow("tie with 3 goes above it") << ranked << 300 << 3;
    QTest::newRow("between 4 and 5") << ranked << 101 << 5;
    QTest::newRow("tie with 5 replaces it") << ranked << 100 << 5;
    QTest::newRow("below all") << ranked << 99 << 0;
    QTest::newRow("highest score") << ranked << INT_MAX << 1;
    QTest::newRow("default table, 1 point") << QList<int>(5, 0) << 1 << 1;
    QTest::newRow("default table, 0 points") << QList<int>(5, 0) << 0 << 0;
    QTest::newRow("negative") << ranked << -75 << 0;
    QTest::newRow("lowest") << ranked << INT_MIN << 0;
    QTest::newRow("0 above negative places") << QList<int>{-1, -2, -3, -4, -5} << 0 << 0;
    QTest::newRow("1 above negative places") << QList<int>{-1, -2, -3, -4, -5} << 1 << 1;
    QTest::newRow("unsorted: the first low enough") << QList<int>{100, 500, 50, 400, 300} << 200 << 1;
    QTest::newRow("unsorted: past a higher place") << QList<int>{500, 100, 600, 50, 700} << 200 << 2;
    QTest::newRow("all at the highest score") << QList<int>(5, INT_MAX) << INT_MAX - 1 << 0;
  }
  void placeFor() {
    QFETCH(QList<int>, scores);
    QFETCH(int, score);
    QFETCH(int, place);
    HighscoreTable table;
    for (int i = 0; i < kHighscorePlaces; ++i) table[i].score = scores[i];
    const std::optional<int> got = PlaceFor(table, score);
    QCOMPARE(got.has_value() ? *got + 1 : 0, place);
    QCOMPARE(MayRank(score), score > 0);
  }

  // Entering at each place: the entries below move down whole (name,
  // remnants and score), the old fifth drops out, and the new name is
  // stored over the entry that stood at its place.
  void withEntry_data() {
    QTest::addColumn<int>("place");
    for (int place = 1; place <= kHighscorePlaces; ++place) QTest::newRow(qPrintable(QString::number(place))) << place;
  }
  void withEntry() {
    QFETCH(int, place);
    const HighscoreTable before = Ranked();
    const HighscoreTable after = WithEntry(before, place - 1, "Zoe", 333);

    HighscoreEntry entered = before[place - 1];
    entered.setName("Zoe");
    entered.score = 333;
    for (int i = 0; i < kHighscorePlaces; ++i) {
      const int p = i + 1;
      const HighscoreEntry& expected = p < place ? before[i] : p == place ? entered : before[i - 1];
      QVERIFY2(after[i] == expected, qPrintable(QStringLiteral("place %1: %2").arg(p).arg(Places(after).join(", "))));
    }
    // Byte for byte: "Zoe", then what the old name at this place left.
    const QByteArray field = Field(after[place - 1]);
    QCOMPARE(field.left(3), QByteArray("Zoe"));
    QCOMPARE(field.mid(3), Field(before[place - 1]).mid(3));
    QVERIFY(field.contains("REST-" + QByteArray::number(place)));
  }

  // The places shown after a series of entries, ties and a dropped fifth.
  void aSeriesOfEntries() {
    HighscoreTable table = DefaultHighscoreTable();
    const struct {
      const char* name;
      int score;
    } games[] = {{"Ida", 50}, {"Jan", 70}, {"Kai", 50}, {"Lea", 0}, {"Max", 10}, {"Nia", 60}, {"Ole", 5}};
    for (const auto& game : games) {
      if (const std::optional<int> place = PlaceFor(table, game.score)) table = WithEntry(table, *place, game.name, game.score);
    }
    QCOMPARE(Places(table), (QStringList{"Jan:70", "Nia:60", "Kai:50", "Ida:50", "Max:10"}));
  }
};

QTEST_APPLESS_MAIN(HighscoreTableTest)
#include "test_highscore_table.moc"
