// The high-score store on a real file: the default file, the place a score
// reaches and the name entered there, short, long and broken files, and
// every file failure with its German text, after which the file and the
// table are as they were. The store shows no box: this test runs without a
// widget application and builds on the store's library alone, so a store
// that reached for a widget would neither link nor run here.
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "shell/highscore/store.h"
#include "test_highscore_support.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

// What the store's two steps did with a lost game's score.
struct Offered {
  std::optional<HighscorePlace> place;  // none: the score does not rank
  int code = 0;                         // the failure of either step, 0 if none
  QString text;                         // its German text
};

// A lost game's score through the store, as the window offers it: the place
// it reaches, then `name` (the one the player gave) entered there.
Offered OfferScore(HighscoreStore& list, qint32 score, const QString& name = QStringLiteral("Zoe")) {
  Offered offered;
  try {
    offered.place = list.PlaceReached(score);
    if (offered.place) list.Enter(*offered.place, name);
  } catch (const HighscoreError& e) {
    offered.code = e.code();
    offered.text = QString::fromUtf8(e.what());
  }
  return offered;
}

// The first step alone, expected to fail: its error code, 0 if none.
int PlaceFailure(HighscoreStore& list, qint32 score, QString* text) {
  try {
    list.PlaceReached(score);
  } catch (const HighscoreError& e) {
    *text = QString::fromUtf8(e.what());
    return e.code();
  }
  return 0;
}

// Temporarily lowers a resource limit of this process.
class LimitGuard {
 public:
  LimitGuard(int resource, rlim_t soft) : resource_(resource) {
    getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    ok_ = setrlimit(resource_, &lowered) == 0;
  }
  ~LimitGuard() { setrlimit(resource_, &saved_); }
  bool ok() const { return ok_; }

 private:
  int resource_;
  rlimit saved_{};
  bool ok_ = false;
};

}  // namespace

class HighscoreTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;  // a fresh folder for every test
  QString path_;

 private slots:
  void init() {
    path_ = FreshHighscorePath(dir_);
    QVERIFY(!path_.isEmpty());
  }

  void defaultFileWhenMissing() {
    HighscoreStore list(path_);
    list.WriteDefaultFileIfMissing();
    const QByteArray bytes = ReadBytes(path_);
    QCOMPARE(bytes.size(), 1300);
    QCOMPARE(bytes, DefaultFile());
    QCOMPARE(bytes.left(7), QByteArray("\x06(leer)"));
    for (const auto& entry : list.table()) {
      QCOMPARE(entry.name(), QByteArray("(leer)"));
      QCOMPARE(entry.score, 0);
    }
  }

  void existingFileIsLeftAlone() {
    WriteBytes(path_, "not a high-score file");
    HighscoreStore list(path_);
    list.WriteDefaultFileIfMissing();
    QCOMPARE(ReadBytes(path_), QByteArray("not a high-score file"));
  }

  void defaultFileFailures_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("below a file") << "plain/Highscore.qdl" << 3 << QStringLiteral("Ungültiger Dateiname");
    QTest::newRow("in a missing folder") << "nowhere/Highscore.qdl" << 3 << QStringLiteral("Ungültiger Dateiname");
    QTest::newRow("empty name") << "" << 3 << QStringLiteral("Ungültiger Dateiname");
  }
  void defaultFileFailures() {
    QFETCH(QString, relativePath);
    QFETCH(int, code);
    QFETCH(QString, text);
    WriteBytes(dir_->filePath("plain"), "x");
    HighscoreStore list(relativePath.isEmpty() ? QString() : dir_->filePath(relativePath));
    try {
      list.WriteDefaultFileIfMissing();
      QFAIL("no error");
    } catch (const HighscoreError& e) {
      QCOMPARE(e.code(), code);
      QCOMPARE(QString::fromUtf8(e.what()), text);
    }
    QVERIFY(list.table() == HighscoreTable{});  // still as before
  }

  void scoreZeroOrLessTouchesNothing_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("-75") << -75 << true;
    QTest::newRow("lowest") << INT_MIN << true;
    QTest::newRow("0, file missing") << 0 << false;
  }
  void scoreZeroOrLessTouchesNothing() {
    QFETCH(int, score);
    QFETCH(bool, fileExists);
    if (fileExists) WriteBytes(path_, DefaultFile());
    HighscoreStore list(path_);
    const Offered offered = OfferScore(list, score);
    QCOMPARE(offered.code, 0);
    QCOMPARE(offered.place, std::nullopt);
    QCOMPARE(ReadBytes(path_), fileExists ? DefaultFile() : QByteArray("<missing>"));
  }

  // Entering at each place moves the records below it down whole (name,
  // remnants and score) and drops the old fifth; the new record keeps the
  // remnants of the record that stood at its place. A score that reaches
  // no place writes nothing.
  void entersAtItsPlace_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("place");  // 0: does not rank
    QTest::newRow("above all") << 501 << 1;
    QTest::newRow("between 1 and 2") << 450 << 2;
    QTest::newRow("tie with 3 goes above it") << 300 << 3;
    QTest::newRow("between 4 and 5") << 101 << 5;
    QTest::newRow("tie with 5 replaces it") << 100 << 5;
    QTest::newRow("below all") << 99 << 0;
    QTest::newRow("highest score") << INT_MAX << 1;
  }
  void entersAtItsPlace() {
    QFETCH(int, score);
    QFETCH(int, place);
    const QList<QByteArray> before = RankedRecords();
    WriteBytes(path_, Join(before));
    HighscoreStore list(path_);
    const Offered offered = OfferScore(list, score, QStringLiteral("Zoe"));
    QCOMPARE(offered.code, 0);
    QCOMPARE(offered.place, place == 0 ? std::nullopt : std::optional(HighscorePlace{place - 1, score}));

    QList<QByteArray> expected = before;
    if (place != 0) {
      expected.insert(place - 1, Overwritten(before[place - 1], "Zoe", score));
      expected.removeLast();
    }
    QCOMPARE(ReadBytes(path_), Join(expected));
    QVERIFY(list.table() == ParseHighscoreFile(Join(expected), RecordsToRead::ExactlyFive));
  }

  // Between the two steps (while the player types the name) the file is
  // left alone: only the entry writes it.
  void thePlaceAloneWritesNothing() {
    WriteBytes(path_, DefaultFile());
    HighscoreStore list(path_);
    const std::optional<HighscorePlace> place = list.PlaceReached(10);
    QCOMPARE(place, std::optional(HighscorePlace{0, 10}));
    QCOMPARE(ReadBytes(path_), DefaultFile());
    list.Enter(*place, QStringLiteral("Bert"));
    QCOMPARE(ReadBytes(path_), Record("Bert", 10, "(leer)") + DefaultRecord().repeated(4));
  }

  void defaultFileThenFirstScore() {
    HighscoreStore list(path_);
    list.WriteDefaultFileIfMissing();
    QCOMPARE(OfferScore(list, 1, QStringLiteral("Hans")).code, 0);
    // "Hans" over "(leer)": the field still holds "r)" after the name.
    QCOMPARE(ReadBytes(path_), Record("Hans", 1, "(leer)") + DefaultRecord().repeated(4));
  }

  // The empty name (the player's "Abbrechen", confirmed) is stored with
  // length 0 over the old name, whose bytes stay behind in the field.
  void theEmptyNameKeepsTheOldBytes() {
    WriteBytes(path_, Join(RankedRecords()));
    HighscoreStore list(path_);
    QCOMPARE(OfferScore(list, 1000, QString()).code, 0);
    const QList<QByteArray> ranked = RankedRecords();
    QCOMPARE(ReadBytes(path_), Overwritten(ranked[0], "", 1000) + ranked[0] + ranked[1] + ranked[2] + ranked[3]);
    QCOMPARE(list.table()[0].nameLength, 0);
  }

  void longNameIsCutTo255AndItsRemnantsStay() {
    WriteBytes(path_, DefaultFile());
    HighscoreStore list(path_);
    const QString given = QString(100, u'a') + QString(100, u'b') + QString(100, u'c');
    const QByteArray stored = given.left(255).toLatin1();
    QCOMPARE(OfferScore(list, 50, given).code, 0);
    QCOMPARE(ReadBytes(path_).left(kRecord), Record(stored, 50));

    // A shorter name at the same place leaves the tail of the long one.
    QCOMPARE(OfferScore(list, 60, QStringLiteral("Li")).code, 0);
    const QByteArray bytes = ReadBytes(path_);
    QCOMPARE(bytes.left(kRecord), Record("Li", 60, stored));
    QCOMPARE(bytes.mid(kRecord, kRecord), Record(stored, 50));
  }

  void namesAreStoredInWindows1252() {
    WriteBytes(path_, DefaultFile());
    HighscoreStore list(path_);
    QCOMPARE(OfferScore(list, 7, QStringLiteral("Jürgen Ж€")).code, 0);
    QCOMPARE(ReadBytes(path_).left(kRecord), Record("J\xFCrgen ?\x80", 7));
    QCOMPARE(list.table()[0].displayName(), QStringLiteral("Jürgen ?€"));
  }

  // Places after the end of a short file keep what the table held in memory.
  void threeRecordFile() {
    HighscoreStore list(path_);
    list.WriteDefaultFileIfMissing();  // the table now holds "(leer)" / 0
    const QList<QByteArray> ranked = RankedRecords();
    WriteBytes(path_, ranked[0] + ranked[1] + ranked[2]);
    const Offered offered = OfferScore(list, 350, QStringLiteral("Ida"));
    QCOMPARE(offered.code, 0);
    QCOMPARE(offered.place, std::optional(HighscorePlace{2, 350}));
    const QByteArray entered = Overwritten(ranked[2], "Ida", 350);
    QCOMPARE(ReadBytes(path_), ranked[0] + ranked[1] + entered + ranked[2] + DefaultRecord());
  }

  // Records after the fifth are not read and are gone after the next write.
  void moreThanFiveRecords() {
    const QList<QByteArray> ranked = RankedRecords();
    WriteBytes(path_, Join(ranked) + Record("Sixt", 999) + Record("Sept", 998));
    HighscoreStore list(path_);
    QCOMPARE(OfferScore(list, 150, QStringLiteral("Ugo")).code, 0);
    const QByteArray entered = Overwritten(ranked[4], "Ugo", 150);
    QCOMPARE(ReadBytes(path_), ranked[0] + ranked[1] + ranked[2] + ranked[3] + entered);
  }

  // A broken or missing file fails the first step, before any name could
  // be asked, and leaves the file as it was, and the table too: not even
  // the whole records before a cut are taken.
  void readFailures_data() {
    QTest::addColumn<QByteArray>("content");  // "<missing>": no file
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QByteArray five = Join(RankedRecords());
    QTest::newRow("empty file") << QByteArray("") << 100 << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("cut inside record 3") << five.left(600) << 100
                                         << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("cut inside record 1") << five.left(259) << 100
                                         << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("missing") << QByteArray("<missing>") << 2 << QStringLiteral("Datei nicht gefunden");
  }
  void readFailures() {
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, text);
    HighscoreStore list(path_);
    list.WriteDefaultFileIfMissing();  // the table now holds "(leer)" / 0
    if (content == "<missing>") QVERIFY(QFile::remove(path_));
    else WriteBytes(path_, content);
    QString shown;
    QCOMPARE(PlaceFailure(list, 1000, &shown), code);
    QCOMPARE(shown, text);
    QCOMPARE(ReadBytes(path_), content);
    QVERIFY(list.table() == DefaultHighscoreTable());
  }

  // The file is opened for writing too, so a read-only file fails at once,
  // for root as well, before the player types a name.
  void readOnlyFile() {
    WriteBytes(path_, DefaultFile());
    QVERIFY(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    HighscoreStore list(path_);
    QString shown;
    QCOMPARE(PlaceFailure(list, 10, &shown), 5);
    QCOMPARE(shown, QStringLiteral("Dateizugriff verweigert"));
    QCOMPARE(ReadBytes(path_), DefaultFile());
  }

  void directoryInsteadOfFile() {
    QVERIFY(QDir().mkpath(path_));
    HighscoreStore list(path_);
    QString shown;
    QCOMPARE(PlaceFailure(list, 10, &shown), 5);
    QCOMPARE(shown, QStringLiteral("Dateizugriff verweigert"));
    QVERIFY(QDir().rmdir(path_));
  }

  void tooManyOpenFiles() {
    WriteBytes(path_, DefaultFile());
    HighscoreStore list(path_);
    std::vector<int> held;
    QString shown;
    int code = 0;
    {
      LimitGuard limit(RLIMIT_NOFILE, 64);
      QVERIFY(limit.ok());
      for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
      QCOMPARE(errno, EMFILE);
      code = PlaceFailure(list, 10, &shown);
      for (int fd : held) ::close(fd);
    }
    QCOMPARE(code, 4);
    QCOMPARE(shown, QStringLiteral("Zu viele geöffnete Dateien"));
  }

  // A write that stops short (the file size limit stands in for a full disk
  // that every machine can have) reports "Zu wenig Speicherplatz" and leaves
  // the previous file whole, and the table as the file holds it: without
  // the new entry.
  void incompleteWriteKeepsTheOldFile() {
    const QByteArray before = Join(RankedRecords());
    WriteBytes(path_, before);
    HighscoreStore list(path_);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QString shown;
    int code = 0;
    {
      LimitGuard limit(RLIMIT_FSIZE, 1000);
      QVERIFY(limit.ok());
      const Offered offered = OfferScore(list, 450, QStringLiteral("Vera"));
      QCOMPARE(offered.place, std::optional(HighscorePlace{1, 450}));  // the write failed
      code = offered.code;
      shown = offered.text;
    }
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(code, 101);
    QCOMPARE(shown, QStringLiteral("Zu wenig Speicherplatz"));
    QCOMPARE(ReadBytes(path_), before);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"Highscore.qdl"});  // no half-written file left
    QVERIFY(list.table() == ParseHighscoreFile(before, RecordsToRead::ExactlyFive));
  }

  // The same on a really full disk: a 4 KiB tmpfs that the old file fills.
  // Mounting needs root (CAP_SYS_ADMIN), as the tests run in CI.
  void fullDiskKeepsTheOldFile() {
    const QString mountPoint = dir_->filePath(QStringLiteral("tiny"));
    QVERIFY(QDir().mkpath(mountPoint));
    QVERIFY2(::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=4k") == 0,
             "mounting a tmpfs needs root with CAP_SYS_ADMIN");
    struct Unmount {
      QByteArray at;
      ~Unmount() { ::umount(at.constData()); }
    } unmount{QFile::encodeName(mountPoint)};

    const QString path = mountPoint + QStringLiteral("/Highscore.qdl");
    const QByteArray before = Join(RankedRecords());
    WriteBytes(path, before);
    HighscoreStore list(path);
    const Offered offered = OfferScore(list, 450, QStringLiteral("Vera"));
    QCOMPARE(offered.place, std::optional(HighscorePlace{1, 450}));  // the write failed
    QCOMPARE(offered.code, 101);
    QCOMPARE(offered.text, QStringLiteral("Zu wenig Speicherplatz"));
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files), QStringList{"Highscore.qdl"});
    QVERIFY(list.table() == ParseHighscoreFile(before, RecordsToRead::ExactlyFive));
  }

  // Where the folder takes no new file, the file is rewritten in place: cut
  // to the five records written, and, when the write stops short, given its
  // old bytes back whole.
  void rewriteInPlace_data() {
    QTest::addColumn<int>("oldRecords");
    QTest::addColumn<int>("sizeLimit");  // 0: none
    QTest::addColumn<int>("code");
    QTest::newRow("over five records") << 5 << 0 << 0;
    QTest::newRow("three records grow to five") << 3 << 0 << 0;
    QTest::newRow("seven records cut to five") << 7 << 0 << 0;
    QTest::newRow("stops short over five records") << 5 << 1000 << 101;
    QTest::newRow("stops short growing three records") << 3 << 1000 << 101;
    QTest::newRow("stops short over seven records") << 7 << 1000 << 101;
  }
  void rewriteInPlace() {
    QFETCH(int, oldRecords);
    QFETCH(int, sizeLimit);
    QFETCH(int, code);
    QList<QByteArray> records = RankedRecords();
    records << Record("Sixt", 60) << Record("Sept", 50);
    const QByteArray old = Join(records.mid(0, oldRecords));
    WriteBytes(path_, old);
    const QByteArray written = Record("Neu", 1000).repeated(5);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    int gotCode = 0;
    {
      LimitGuard limit(RLIMIT_FSIZE, sizeLimit > 0 ? rlim_t(sizeLimit) : RLIM_INFINITY);
      QVERIFY(limit.ok());
      try {
        RewriteHighscoreFileInPlace(path_, written);
      } catch (const HighscoreError& e) {
        gotCode = e.code();
      }
    }
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(gotCode, code);
    QCOMPARE(ReadBytes(path_), code == 0 ? written : old);
  }

  void rewriteInPlaceNeedsTheFile() {
    try {
      RewriteHighscoreFileInPlace(path_, DefaultFile());
      QFAIL("no error");
    } catch (const HighscoreError& e) {
      QCOMPARE(e.code(), 2);
    }
    QVERIFY(!QFile::exists(path_));
  }

  // The file vanishing while the program runs: reported, not created again.
  void deletedFileIsNotCreatedAgain() {
    HighscoreStore list(path_);
    list.WriteDefaultFileIfMissing();
    QVERIFY(QFile::remove(path_));
    QString shown;
    QCOMPARE(PlaceFailure(list, 10, &shown), 2);
    QCOMPARE(shown, QStringLiteral("Datei nicht gefunden"));
    QVERIFY(!QFile::exists(path_));
  }
};

QTEST_GUILESS_MAIN(HighscoreTest)
#include "test_highscore.moc"
