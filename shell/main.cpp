// Quadrilla: starts the application, makes the program's devices (clock,
// random generator, sounds, high-score file), runs the main window's
// start-up and the message loop until the window closes.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <exception>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "game/random.h"
#include "playfield/sound.h"
#include "playfield/ticks.h"
#include "shell/commandline.h"
#include "shell/gamekeeper.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"
#include "shell/messageboxes.h"
#include "shell/pictures.h"
#include "shell/quitsignals.h"
#include "shell/statistics.h"
#include "shell/translation.h"
#include "shell/userfolders.h"
#include "shell/version.h"
#include "shell/windowplacement.h"

namespace quadrilla {
namespace {

// Plays through SdlSound and lets the sound device go once nothing has
// played for a while: an open device streams silence to the sound server
// many times a second, which costs more than the whole idle game. One
// timer shot after the last play, none while the game stands.
class IdleReleasingSound final : public SoundPlayer {
 public:
  explicit IdleReleasingSound(SdlSound& sound) : sound_(sound) {
    idle_.setSingleShot(true);
    idle_.setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(&idle_, &QTimer::timeout, [this] {
      if (!sound_.ReleaseDeviceIfIdle() && sound_.DeviceHeld()) idle_.start();  // still playing
    });
    idle_.start(kIdleMs);  // in case the device was taken up at the start
  }
  void Play(Sound sound) override {
    sound_.Play(sound);
    idle_.start(kIdleMs);
  }

 private:
  static constexpr int kIdleMs = 5000;
  SdlSound& sound_;
  QTimer idle_;
};

}  // namespace
}  // namespace quadrilla

int main(int argc, char* argv[]) {
  using namespace quadrilla;
#ifdef __GLIBC__
  // Large buffers (full-screen copies of the pictures and the field, the
  // window's back store) go back to the system when freed. By default the
  // threshold for that rises to the largest buffer freed so far, so after
  // full screen the window kept megabytes it no longer used.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // On X11, Qt hands its paints to the server in shared memory and, before
  // painting an area again, waits for the server to have read the last one:
  // a round trip, and a second wake-up, for every tick of the clock's panel.
  // The areas painted are small, so they go through the socket instead.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  const Language language = ChosenLanguage(argc, argv);
  AnswerPrintOnlyOptions(argc, argv, language);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quadrilla");
  QApplication::setApplicationVersion(kVersion);
  // The name of the installed desktop file: on Wayland it links the window
  // to its menu entry and icon.
  QApplication::setDesktopFileName("io.github.quadrilla.Quadrilla");
  InstallTranslation(app, language);
  const CommandLine commandLine = ProcessCommandLine(app);
  QApplication::setWindowIcon(ProgramIcon());

  SteadyTicks ticks;
  SeededRandom random(commandLine.seed.value_or(SeededRandom::VaryingSeed()));
  SdlSound sound;
  IdleReleasingSound releasingSound(sound);
  HighscoreStore highscores(kHighscoreFileName);
  GameKeeper keeper(StateFolder() + '/' + kKeptGameFileName);
  Statistics statistics(DataFolder() + '/' + kStatisticsFileName);

  std::unique_ptr<MainWindow> window;
  try {
    window = std::make_unique<MainWindow>(
        MainWindow::Devices{ticks, random, releasingSound, highscores, nullptr, &keeper, &statistics});
  } catch (const std::exception& e) {  // the play field's pictures did not load
    ShowMessage(nullptr, MessageType::Error, QString::fromUtf8(e.what()));
    return 1;
  }
  // Too small a screen: the error box has been shown, no window opens.
  if (!window->StartUp(ScreenPixels(QGuiApplication::primaryScreen())))
    return 1;
  window->ShowCentred();
  // However the program ends, the game in progress is kept: the desktop's
  // session ending asks it first, SIGTERM and SIGHUP end it without the
  // closing question.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager&) { window->KeepGame(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { window->KeepGame(); });
  QuitSignals quitSignals([&] {
    window->KeepGame();
    window->EndWithoutAsking();
    QCoreApplication::quit();
  });
  return app.exec();
}
