// Quadrilla: starts the application, makes the program's devices (clock,
// random generator, sounds, high-score file), runs the main window's
// start-up and the message loop until the window closes.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <exception>
#include <memory>

#include "game/random.h"
#include "playfield/sound.h"
#include "playfield/ticks.h"
#include "shell/commandline.h"
#include "shell/highscore.h"
#include "shell/mainwindow.h"
#include "shell/messageboxes.h"
#include "shell/translation.h"

int main(int argc, char* argv[]) {
  using namespace quadrilla;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quadrilla");
  QApplication::setApplicationVersion("1.11");
  // The name of the installed desktop file: on Wayland it links the window
  // to its menu entry and icon.
  QApplication::setDesktopFileName("io.github.quadrilla.Quadrilla");
  InstallGermanTranslation(app);
  const CommandLine commandLine = ProcessCommandLine(app);
  QIcon icon(":/pictures/quadrilla.png");
  icon.addFile(":/pictures/quadrilla-48.png");
  QApplication::setWindowIcon(icon);

  SteadyTicks ticks;
  SeededRandom random(commandLine.seed.value_or(SeededRandom::VaryingSeed()));
  SdlSound sound;
  // An open sound device costs more than the whole idle game: let it go
  // while nothing plays.
  QTimer soundIdle;
  soundIdle.setTimerType(Qt::VeryCoarseTimer);
  QObject::connect(&soundIdle, &QTimer::timeout, [&sound] { sound.ReleaseDeviceIfIdle(); });
  soundIdle.start(5000);
  HighscoreStore highscores(nullptr, kHighscoreFileName);

  std::unique_ptr<MainWindow> window;
  try {
    window = std::make_unique<MainWindow>(MainWindow::Devices{ticks, random, sound, highscores});
  } catch (const std::exception& e) {  // the play field's pictures did not load
    ShowMessage(nullptr, MessageType::Error, QString::fromUtf8(e.what()));
    return 1;
  }
  highscores.SetDialogParent(window.get());
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Too small a screen: the error box has been shown, no window opens.
  if (!window->StartUp(screen ? screen->size() : QSize()))
    return 1;
  window->ShowCentred();
  return app.exec();
}
