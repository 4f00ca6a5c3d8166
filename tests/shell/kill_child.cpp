// The child of the kill test: the real window, keeping its game in the
// folder given, plays the scripted game of the seed given as a player
// would (keys, clicks, W) and prints "done N" once command N has returned,
// and "ready" before the first. It is killed somewhere on the way.
//   keep_under_kill <folder> <seed> <length>
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "kill_script.h"
#include "shell/gamekeeper.h"

using namespace quadrilla;
using namespace quadrilla::testing;

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 4) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const std::vector<ScriptCommand> script = KillScript(std::atoi(argv[2]), std::atoi(argv[3]));

  FakeTicks ticks{100000};
  ScriptedRandom random;
  RecordingSound sound;
  HighscoreStore highscores(folder + "/Highscore.qdl");
  GameKeeper keeper(folder + '/' + kKeptGameFileName);
  ImmediateDealer dealer;  // the scripted game's deals are there at once
  MainWindow window({ticks, random, sound, highscores, &dealer, &keeper, nullptr});
  random.refill = [&] { return DealDraws(DealOf(window.game().state().options.sets)); };
  window.ShowCentred();
  std::printf("ready\n");
  std::fflush(stdout);
  for (std::size_t n = 0; n < script.size(); ++n) {
    const ScriptCommand& c = script[n];
    switch (c.kind) {
      case ScriptCommand::NewGame: Action(window, "newGameAction").trigger(); break;
      case ScriptCommand::Move: {
        static constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        Key(window, kKeys[static_cast<int>(c.direction)]);
        break;
      }
      case ScriptCommand::Mark: ClickSquare(window, c.square); break;
      case ScriptCommand::Continue: Key(window, Qt::Key_W); break;
    }
    std::printf("done %zu\n", n);
    std::fflush(stdout);
  }
  // Waits to be killed.
  return app.exec();
}
