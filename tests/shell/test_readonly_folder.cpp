// The game in a folder the player may not write to: start-up without a
// high-score file, and a score entered when only the file is writable.
//
// Folder permissions bind every user but root, so ctest runs this program as
// "nobody" when it runs as root (run_unprivileged.sh). Every case first
// proves that its folder really refuses a new file, and fails otherwise.
#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "fakes/fake_devices.h"
#include "game/random.h"
#include "playfield/geometry.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"
#include "shell/translation.h"
#include "test_highscore_support.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

constexpr char kNotRefused[] =
    "the folder takes new files: folder permissions bind every user but root, so run this "
    "program as another user (ctest does)";

// Makes a folder read-only (entering and listing still allowed) for as long
// as it lives, and writable again afterwards so that it can be removed.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::ExeOther);
  }
  ~ReadOnlyFolder() { QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

  bool RefusesNewFiles() const {
    QFile probe(path_ + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
  }

 private:
  QString path_;
};

// Files of this process may grow to `bytes` at most while it lives: a
// write beyond stops short, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  void (*oldHandler_)(int);
  rlimit saved_{};
  bool ok_ = false;
};

// A lost game's score entered as the window enters it, under the name the
// player gave.
void EnterScore(HighscoreStore& list, std::int32_t score, const QString& name) {
  if (const std::optional<HighscorePlace> place = list.PlaceReached(score)) list.Enter(*place, name);
}

}  // namespace

class TestReadOnlyFolder : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString path_;

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTranslation(*qApp)); }

  void init() {
    path_ = FreshHighscorePath(dir_);
    QVERIFY(!path_.isEmpty());
  }

  // No default file can be made: start-up reports it and ends there, with
  // no program info. The first game plays as any other: the board shows on
  // its open squares, and a right mark opens its lid.
  void firstGameAfterAStartUpWithoutTheFilePlaysAsAnyOther() {
    ReadOnlyFolder folder(dir_->path());
    QVERIFY2(folder.RefusesNewFiles(), kNotRefused);
    FakeTicks ticks;
    SeededRandom random(1);
    RecordingSound sound;
    HighscoreStore highscores(path_);
    MainWindow form({ticks, random, sound, highscores});
    {
      BoxScript boxes({BoxScript::Answer(QStringLiteral("OK"))});
      QVERIFY(form.StartUp(QSize(1024, 768)));
      QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
      QCOMPARE(boxes.seen.first().title, QStringLiteral("Fehler"));
      QCOMPARE(boxes.seen.first().text, QStringLiteral("Dateizugriff verweigert"));
    }
    form.ShowCentred();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    StartGame(form);
    const GameState& s = form.game().state();
    QVERIFY(BoardOnField(form));

    Square figure;
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        if (s.board(col, row) != kNoFigure) figure = {col, row};
    ClickSquare(form, figure);
    QCOMPARE(s.found, 1);
    QVERIFY(LidOpeningOnField(form, figure));

    // The queen leaves its start square along the protected bottom row; the
    // square it left shows the board.
    QTest::mouseClick(&Button(form, "leftButton"), Qt::LeftButton);
    QCOMPARE(s.queen, (Square{7, 8}));
    for (int frame = 0; frame < 5; ++frame) RunFrame(form);
    for (const QPoint p : {QPoint(316, 316), QPoint(337, 337), QPoint(358, 330)})
      QVERIFY2(FieldShowsBoardAt(form, p), qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
  }

  // Only the file may be written: it is rewritten in place, with the new
  // entry, and a hand-made sixth record dropped as by every write.
  void aRankingScoreIsWrittenInPlaceWhenOnlyTheFileIsWritable() {
    const QList<QByteArray> before = RankedRecords();
    WriteBytes(path_, Join(before) + Record("Sechs", 50));
    ReadOnlyFolder folder(dir_->path());
    QVERIFY2(folder.RefusesNewFiles(), kNotRefused);

    HighscoreStore list(path_);
    try {
      EnterScore(list, 450, QStringLiteral("Vera"));
    } catch (const HighscoreError& e) {
      QFAIL(e.what());
    }
    QCOMPARE(ReadBytes(path_),
             Join({before[0], Overwritten(before[1], "Vera", 450), before[1], before[2], before[3]}));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"Highscore.qdl"});
  }

  // In a read-only folder every failure still reaches the player in German.
  // Where the file is rewritten in place, a write that stops short leaves it
  // cut short: no new file could have kept the old one.
  void failuresInAReadOnlyFolder_data() {
    QTest::addColumn<QByteArray>("file");  // empty: none
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<int>("sizeLimit");  // 0: none
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after");  // empty: not checked
    const QByteArray ranked = Join(RankedRecords());
    QTest::newRow("no default file can be made")
        << QByteArray() << true << 0 << 5 << QStringLiteral("Dateizugriff verweigert") << QByteArray("<missing>");
    QTest::newRow("read-only file, no name asked")
        << ranked << false << 0 << 5 << QStringLiteral("Dateizugriff verweigert") << ranked;
    QTest::newRow("rewrite in place stops short")
        << ranked << true << 1000 << 101 << QStringLiteral("Zu wenig Speicherplatz") << QByteArray();
  }
  void failuresInAReadOnlyFolder() {
    QFETCH(QByteArray, file);
    QFETCH(bool, fileWritable);
    QFETCH(int, sizeLimit);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);
    if (!file.isEmpty()) WriteBytes(path_, file);
    if (!fileWritable) QVERIFY(QFile::setPermissions(path_, QFile::ReadOwner));
    ReadOnlyFolder folder(dir_->path());
    QVERIFY2(folder.RefusesNewFiles(), kNotRefused);

    HighscoreStore list(path_);
    int gotCode = 0;
    QString shown;
    {
      std::optional<FileSizeLimit> limit;
      if (sizeLimit > 0) QVERIFY(limit.emplace(rlim_t(sizeLimit)).ok());
      try {
        if (file.isEmpty()) list.WriteDefaultFileIfMissing();
        else EnterScore(list, 450, QStringLiteral("Vera"));
      } catch (const HighscoreError& e) {
        gotCode = e.code();
        shown = QString::fromUtf8(e.what());
      }
    }
    QCOMPARE(gotCode, code);
    QCOMPARE(shown, text);
    if (!after.isEmpty()) QCOMPARE(ReadBytes(path_), after);
  }
};

QTEST_MAIN(TestReadOnlyFolder)
#include "test_readonly_folder.moc"
