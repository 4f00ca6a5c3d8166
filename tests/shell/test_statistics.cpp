// The statistics: what a played game adds to its options' tally, the file
// read back as written, a damaged file moved aside with one message, and
// the rules' own events counted through a real game.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fakes/game_rig.h"
#include "fakes/scripted_random.h"
#include "game/random.h"
#include "shell/statistics.h"

namespace quadrilla::testing {
namespace {

GameState Ended(Options options, std::int32_t score, std::int32_t roundStart, int found, bool hint = false) {
  GameState s;
  s.options = options;
  s.score = score;
  s.roundStartScore = roundStart;
  s.found = found;
  s.hintUsed = hint;
  return s;
}

}  // namespace
}  // namespace quadrilla::testing

using namespace quadrilla;
using namespace quadrilla::testing;

class TestStatistics : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); }
  void cleanup() {
    for (const QString& name : QDir(dir_.path()).entryList(QDir::Files)) QFile::remove(dir_.filePath(name));
  }

  // Two option sets, rounds of every end, games with and without a hint:
  // each count lands in its own options' column, and a new reader of the
  // file sees the same.
  void roundsAndGamesCountPerOptionSetAndSurviveTheFile() {
    Options twoSets;
    twoSets.sets = FigureSets::Two;
    Options genius;
    genius.duration = RoundDuration::Genius;
    genius.noGuessing = true;
    {
      Statistics stats(Path());
      stats.RoundEnded(Ended(twoSets, 1500, 0, 32), RoundEnd::Won);
      stats.RoundEnded(Ended(twoSets, 1700, 1500, 3), RoundEnd::HiddenFigure);
      stats.RoundEnded(Ended(twoSets, 1400, 1700, 0), RoundEnd::FiveErrors);
      stats.RoundEnded(Ended(twoSets, 1400, 1400, 1), RoundEnd::TimeOut);
      stats.RoundEnded(Ended(twoSets, 1400, 1400, 0), RoundEnd::GivenUp);
      stats.GameEnded(Ended(twoSets, 1400, 1400, 0));
      stats.RoundEnded(Ended(genius, -75, 0, 0), RoundEnd::FiveErrors);
      stats.GameEnded(Ended(genius, -75, 0, 0, /*hint=*/true));
      stats.GameEnded(Ended(twoSets, 600, 0, 0, /*hint=*/true));
      QVERIFY(!stats.TakeProblem());
    }
    Statistics read(Path());
    const auto& tallies = read.tallies();
    QVERIFY(!read.TakeProblem());
    QCOMPARE(tallies.size(), std::size_t{2});
    const Tally& t = tallies.at(PlayedOptions::Of(twoSets));
    QCOMPARE(t.rounds, 5);
    QCOMPARE(t.roundsWon, 1);
    QCOMPARE(t.figuresFound, 36);
    QCOMPARE(t.explodedOnFigure, 1);
    QCOMPARE(t.explodedByErrors, 1);
    QCOMPARE(t.explodedByTime, 1);
    QCOMPARE(t.games, 2);
    QCOMPARE(t.bestGame, std::optional<std::int32_t>(1400));
    QCOMPARE(t.bestRound, std::optional<std::int64_t>(1500));
    QCOMPARE(t.scoreSum, 2000);
    QCOMPARE(t.gamesWithHint, 1);
    const Tally& g = tallies.at(PlayedOptions::Of(genius));
    QCOMPARE(g.games, 1);
    QCOMPARE(g.bestGame, std::optional<std::int32_t>(-75));
    QCOMPARE(g.bestRound, std::optional<std::int64_t>(-75));
    QCOMPARE(g.gamesWithHint, 1);
    const std::deque<ChartedGame> games(read.lastGames());
    QCOMPARE(games.size(), std::size_t{3});
    QCOMPARE(games.back(), (ChartedGame{PlayedOptions::Of(twoSets), 600, true}));
    QCOMPARE(games.front().score, 1400);
  }

  // The chart keeps the last fifty games, oldest first.
  void onlyTheLastFiftyGamesAreKept() {
    Statistics stats(Path());
    for (int i = 1; i <= kGamesCharted + 7; ++i) stats.GameEnded(Ended({}, i, 0, 0));
    Statistics read(Path());
    QCOMPARE(read.lastGames().size(), std::size_t{kGamesCharted});
    QCOMPARE(read.lastGames().front().score, 8);
    QCOMPARE(read.lastGames().back().score, kGamesCharted + 7);
    QCOMPARE(read.tallies().at(PlayedOptions{}).games, kGamesCharted + 7);
  }

  // A damaged file: one message, the file beside under another name with
  // its bytes, and counting starts afresh.
  void aDamagedFileIsMovedAsideAndCountingStartsAfresh_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("\x01\x02garbage");
    QTest::newRow("cut short") << QByteArray("{\"programm\":\"quadrilla-statistik\",\"version\":1,\"optio");
    QTest::newRow("another program") << QByteArray("{\"programm\":\"other\",\"version\":1,\"optionen\":[],\"letzteSpiele\":[]}");
    QTest::newRow("another version") << QByteArray("{\"programm\":\"quadrilla-statistik\",\"version\":9,\"optionen\":[],\"letzteSpiele\":[]}");
    QTest::newRow("a count below 0")
        << QByteArray("{\"programm\":\"quadrilla-statistik\",\"version\":1,\"letzteSpiele\":[],\"optionen\":["
                      "{\"rundendauer\":0,\"figurensaetze\":0,\"geschuetzterBereich\":true,\"ohneRaten\":false,"
                      "\"spiele\":-1,\"runden\":0,\"rundenGewonnen\":0,\"figurenGefunden\":0,\"explosionenFigur\":0,"
                      "\"explosionenFehler\":0,\"explosionenZeit\":0,\"punkteSumme\":0,\"spieleMitTipp\":0}]}");
  }
  void aDamagedFileIsMovedAsideAndCountingStartsAfresh() {
    QFETCH(QByteArray, bytes);
    WriteFile(bytes);
    Statistics stats(Path());
    QVERIFY(stats.tallies().empty());
    const std::optional<QString> problem = stats.TakeProblem();
    QVERIFY(problem && problem->contains("beschädigt"));
    QVERIFY(!stats.TakeProblem());  // said once
    const QStringList aside = QDir(dir_.path()).entryList({"statistik.json.unlesbar-*"});
    QCOMPARE(aside.size(), 1);
    QFile kept(dir_.filePath(aside[0]));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    QVERIFY(kept.remove());
    stats.GameEnded(Ended({}, 10, 0, 0));
    QCOMPARE(Statistics(Path()).tallies().at(PlayedOptions{}).games, 1);
  }

  void clearingForgetsEverything() {
    Statistics stats(Path());
    stats.GameEnded(Ended({}, 10, 0, 0));
    stats.Clear();
    Statistics read(Path());
    QVERIFY(read.tallies().empty());
    QVERIFY(read.lastGames().empty());
    QVERIFY(!read.TakeProblem());
  }

  // The rules tell every round's end with its cause: a game of six
  // explosions by five errors and one won round... played on the rules.
  void theRulesReportEveryRoundAndTheGame() {
    SeededRandom random(7);
    GameRig rig(random);
    Statistics stats(Path());
    rig.game.SetEvents(&stats);
    rig.game.NewGame(rig.now);
    for (int life = 0; life < kLives; ++life) {
      // Five wrong marks on the protected bottom row.
      for (int col = 1; col <= 5; ++col) rig.game.Mark({col, 8});
      QCOMPARE(rig.game.state().phase, Phase::Exploded);
      rig.game.Continue(rig.now);
    }
    QCOMPARE(rig.game.state().phase, Phase::GameOver);
    const Tally& t = stats.tallies().at(PlayedOptions{});
    QCOMPARE(t.rounds, kLives);
    QCOMPARE(t.explodedByErrors, kLives);
    QCOMPARE(t.games, 1);
    QCOMPARE(t.bestRound, std::optional<std::int64_t>(-375));
    QCOMPARE(t.bestGame, std::optional<std::int32_t>(-375 * kLives));
  }

 private:
  QString Path() const { return dir_.filePath(kStatisticsFileName); }
  void WriteFile(const QByteArray& bytes) {
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
