// Quadrilla: starts the application, runs the main window's start-up and
// the message loop until the window closes.
#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/translation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quadrilla");
  QApplication::setApplicationVersion("1.11");
  // The name of the installed desktop file: on Wayland it links the window
  // to its menu entry and icon.
  QApplication::setDesktopFileName("io.github.quadrilla.Quadrilla");
  quadrilla::InstallGermanTranslation(app);
  quadrilla::ProcessCommandLine(app);
  QIcon icon(":/pictures/quadrilla.png");
  icon.addFile(":/pictures/quadrilla-48.png");
  QApplication::setWindowIcon(icon);

  quadrilla::TForm1 form;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Too small a screen: the error box has been shown, no window opens.
  if (!form.FormCreate(screen ? screen->size() : QSize()))
    return 1;
  form.ShowCentred();
  return app.exec();
}
