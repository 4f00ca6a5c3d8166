// The main window: builds the play field, the status panels, the arrow
// buttons and the menu, wires them to the round controller, and mirrors the
// rules' state into them whenever the controller says it changed. The
// controller owns the game; the layout, the menu and the keyboard are rooms
// of their own (layout.h, gamemenu.h, keyboard.h).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <optional>

#include "game/game.h"
#include "playfield/playfield.h"
#include "shell/accessibility/screenreader.h"
#include "shell/gamemenu.h"
#include "shell/helpwindow.h"
#include "shell/layout.h"
#include "shell/roundcontroller.h"
#include "shell/windowcontrols.h"


namespace quadrilla {

class GameKeeper;
class HighscoreStore;
class Statistics;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What the window takes from outside: the program's clock, its random
  // generator, its sounds, its high-score list and perhaps a dealer. They
  // must outlive the window.
  struct Devices {
    TickCounter& ticks;
    RandomSource& random;
    SoundPlayer& sound;
    HighscoreStore& highscores;
    Dealer* dealer = nullptr;  // none: the controller's own, on threads
    // The kept game and the statistics; none keeps nothing (tests).
    GameKeeper* keeper = nullptr;
    Statistics* statistics = nullptr;
  };

  // Builds the window and its controls; runs no start-up step yet. The play
  // field throws std::runtime_error when its pictures do not load.
  explicit MainWindow(Devices devices, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up steps, in their order. `screenPixels` is the screen's size
  // in device pixels (a desktop scaled by 2 has twice the logical size in
  // each direction); when it is smaller than 800x600 the error box is
  // shown and false returned: the program is then to end without showing
  // the window.
  bool StartUp(QSize screenPixels);
  // Shows the window in the middle of the screen and makes it active, so
  // that the keys reach it at once. The game opens at the zoom that fits
  // the screen (layout.h): its designed size on an unscaled desktop.
  void ShowCentred();

  const Game& game() const { return round_.game(); }
  const RoundController& round() const { return round_; }
  // The program is told to end (a signal, the session): the game is kept
  // and the window closes without asking.
  void EndWithoutAsking();
  // The game kept as it stands now, seconds and all (the session ends).
  void KeepGame() { round_.KeepNow(); }
  HelpWindow* helpWindow() const { return help_; }
  bool FullScreen() const { return fullScreen_; }
  // The zoom the controls are laid out at now (layout.h).
  qreal LayoutZoom() const { return controls_->Zoom(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void WireControls();
  // Names every control for a screen reader and gives the board its cells.
  void SpeakToScreenReaders(QWidget* client);
  // The layout the client area's size asks for.
  void LayOutControls();
  // The least size of the client area: the game at the zoom that lets the
  // whole window fit on its screen.
  void FitToScreen();
  void Choose(MenuItem item);
  void ToggleFullScreen();
  void ShowHelp();

  // Copies the rules' state and options into the widgets.
  void MirrorState();
  void MirrorControls(const Controls& controls);
  void MirrorOptions();
  void ShowDealWait(bool waiting);


  HighscoreStore& highscores_;
  // The game tells the play field what happens, so the field is made first.
  PlayField field_;
  RoundController round_;
  GameMenu* menu_ = nullptr;
  std::optional<WindowControls> controls_;

  std::optional<a11y::ScreenReader> screenReader_;
  QPointer<HelpWindow> help_;
  bool fullScreen_ = false;
  bool ending_ = false;  // EndWithoutAsking: the close asks nothing
  QByteArray windowGeometry_;  // the window's placement before full screen
  std::optional<GameState> mirrored_;  // the state last copied into the widgets
  std::optional<Explanation> explained_;  // the explanation last shown
};

}  // namespace quadrilla
