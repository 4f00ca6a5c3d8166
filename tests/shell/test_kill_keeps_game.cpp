// The kept game survives SIGKILL: the real window plays a scripted game in
// a child process, killed at a random moment (within a millisecond after a
// command drawn at random), 200 times; each time the file holds, undamaged,
// the game as it stood after the last command the child finished or after
// the one it was in. The expected games come from the same script played
// on the rules alone.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <random>

#include "kill_script.h"
#include "shell/gamekeeper.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

constexpr int kRuns = 200;
constexpr int kScriptLength = 120;

// The kept bytes after each command of the script, seconds and all (no
// second passes in the child).
std::vector<std::string> ExpectedGames(const std::vector<ScriptCommand>& script) {
  ScriptRules rules;
  std::vector<std::string> games;
  for (const ScriptCommand& c : script) {
    Apply(rules.rig.game, c, rules.rig.now);
    KeptGame kept = *rules.rig.game.Kept();
    kept.state.lastTick = 0;
    games.push_back(EncodeKeptGame(kept));
  }
  return games;
}

}  // namespace

class KillKeepsGameTest : public QObject {
  Q_OBJECT

 private slots:
  void aKilledGameIsTheOneBeforeOrAfterTheLastCommand() {
    const QString child = QCoreApplication::applicationDirPath() + "/keep_under_kill";
    std::mt19937 rng(QRandomGenerator::global()->generate());
    int killedMidScript = 0;
    int foundAfter = 0;  // the command in flight had written its game
    for (int run = 0; run < kRuns; ++run) {
      const unsigned seed = 1 + static_cast<unsigned>(run % 20);
      const std::vector<ScriptCommand> script = KillScript(seed, kScriptLength);
      const std::vector<std::string> expected = ExpectedGames(script);
      QTemporaryDir dir;
      QProcess process;
      process.start(child, {dir.path(), QString::number(seed), QString::number(kScriptLength)});
      QVERIFY(process.waitForStarted());
      // A moment within the script, whatever the machine's speed: a little
      // after a command drawn at random has returned.
      const int target = static_cast<int>(rng() % static_cast<unsigned>(kScriptLength));
      QByteArray output;
      const QByteArray targetLine = "done " + QByteArray::number(target) + '\n';
      while (!output.contains(targetLine) && process.state() == QProcess::Running) {
        process.waitForReadyRead(20000);
        output += process.readAllStandardOutput();
      }
      const int delayUs = static_cast<int>(rng() % 1000);
      QElapsedTimer wait;
      wait.start();
      while (wait.nsecsElapsed() < delayUs * 1000LL) {
      }
      ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
      QVERIFY(process.waitForFinished(10000));
      QCOMPARE(process.exitStatus(), QProcess::CrashExit);
      int lastDone = -1;
      output += process.readAllStandardOutput();
      for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("done ")) lastDone = line.mid(5).toInt();
      if (lastDone < static_cast<int>(script.size()) - 1) ++killedMidScript;

      QFile file(dir.filePath(kKeptGameFileName));
      if (!file.exists()) {
        QVERIFY2(lastDone < 0, qPrintable(QString("run %1: no file after command %2").arg(run).arg(lastDone)));
        continue;
      }
      QVERIFY(file.open(QIODevice::ReadOnly));
      const std::string bytes = file.readAll().toStdString();
      const auto decoded = DecodeKeptGame(bytes);
      QVERIFY2(std::holds_alternative<KeptGame>(decoded), qPrintable(QString("run %1: damaged").arg(run)));
      KeptGame kept = std::get<KeptGame>(decoded);
      const std::string found = EncodeKeptGame(kept);
      const bool before = lastDone >= 0 && found == expected[static_cast<std::size_t>(lastDone)];
      const bool after = lastDone + 1 < static_cast<int>(expected.size()) &&
                         found == expected[static_cast<std::size_t>(lastDone + 1)];
      QVERIFY2(before || after, qPrintable(QString("run %1: the game is neither that of command %2 nor of the next")
                                               .arg(run)
                                               .arg(lastDone)));
      if (after && !before) ++foundAfter;
    }
    qInfo("%d of %d runs killed within the script; %d found the command in flight written", killedMidScript, kRuns,
          foundAfter);
    QVERIFY(killedMidScript > kRuns / 2);  // the kills fell among the commands
  }
};

QTEST_GUILESS_MAIN(KillKeepsGameTest)
#include "test_kill_keeps_game.moc"
