// What keeping a game costs, on this machine's disk: the write after a
// command (the game encoded and written atomically with QSaveFile), and a
// restore from the menu command "Gespeichertes Spiel fortsetzen" to the
// restored window painted. Prints the distributions; run it by hand:
//   build/bench/measure_keep [folder]   (default: a folder under the build)
#include <QAction>
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <random>

#include "bench/measuring.h"
#include "deduction/exactreasoning.h"
#include "fakes/fake_dealer.h"
#include "fakes/fake_devices.h"
#include "fakes/fake_play_field.h"
#include "game/random.h"
#include "playfield/ticks.h"
#include "shell/gamekeeper.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"

using namespace quadrilla;

namespace {

void Print(const char* what, const std::vector<double>& ms) {
  std::printf("%-44s n=%zu  median %.3f ms  p90 %.3f ms  p99 %.3f ms  max %.3f ms\n", what, ms.size(),
              Percentile(ms, 0.5), Percentile(ms, 0.9), Percentile(ms, 0.99), Percentile(ms, 1.0));
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QCoreApplication::applicationDirPath() + "/measure_keep.files";
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  const QString path = folder + '/' + kKeptGameFileName;

  // The write after each command of random play (moves and marks), each
  // command that changed the game.
  testing::FakePlayField field;
  field.logCalls = false;
  testing::RecordingSound sound;
  SeededRandom random(11);
  ExactReasoning reasoning;
  testing::ImmediateDealer dealer;  // each round's deal at once
  Game game({field, sound, random, reasoning, dealer});
  testing::DealTo(dealer, game);
  GameKeeper keeper(path);
  std::mt19937 rng(3);
  std::uint32_t now = 100000;
  game.NewGame(now);
  std::vector<double> writes;
  std::string keptMidRound;
  while (writes.size() < 2000) {
    if (game.question()) game.Answer(true, now);
    const std::optional<KeptGame> before = game.Kept();
    if (rng() % 3 == 0) {
      game.Mark({static_cast<int>(rng() % 8) + 1, static_cast<int>(rng() % 8) + 1});
    } else {
      game.Move(static_cast<Direction>(rng() % 4));
    }
    game.Continue(now);
    if (before == game.Kept()) continue;  // nothing to write
    const double start = WallMs();
    if (const auto failure = keeper.Keep(game)) std::fprintf(stderr, "%s\n", qPrintable(*failure));
    writes.push_back(WallMs() - start);
    if (keptMidRound.empty() && game.state().phase == Phase::Running && game.state().found >= 6)
      keptMidRound = EncodeKeptGame(*game.Kept());
  }
  Print("write after a command (wall)", writes);

  // The restore: a window per run, waiting with the same kept game.
  std::vector<double> restores;
  SteadyTicks ticks;
  HighscoreStore highscores(folder + "/Highscore.qdl");
  for (int run = 0; run < 60; ++run) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(keptMidRound));
    file.close();
    GameKeeper waiting(path);
    MainWindow window({ticks, random, sound, highscores, nullptr, &waiting, nullptr});
    window.ShowCentred();
    QApplication::processEvents();
    QAction* resume = window.findChild<QAction*>("resumeKeptGameAction");
    const double start = WallMs();
    resume->trigger();
    QApplication::processEvents();  // the restored window painted
    const double took = WallMs() - start;
    if (window.game().state().phase != Phase::Paused) {
      std::fprintf(stderr, "the game did not come back\n");
      return 1;
    }
    if (run >= 10) restores.push_back(took);  // the first runs warm the caches
    window.EndWithoutAsking();
  }
  Print("restore, menu command to window painted", restores);
  QDir(folder).removeRecursively();
  return 0;
}
