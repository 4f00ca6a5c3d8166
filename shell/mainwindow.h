// The main window: the play field, the status panels, the arrow buttons and
// the menu, wired to the one Game of the program. Input is translated here:
// presses on the field become squares, keys become directions. Every
// command goes to the rules first; afterwards the window copies the rules'
// state into its widgets (MirrorState).
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <set>

#include "game/game.h"
#include "playfield/playfield.h"
#include "shell/helpwindow.h"
#include "shell/highscore/store.h"
#include "shell/highscoreoffer.h"
#include "shell/messageboxes.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QToolButton;

namespace quadrilla {

class BevelPanel;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // What the window takes from outside: the program's clock, its random
  // generator, its sounds and its high-score list. They must outlive the
  // window.
  struct Devices {
    TickCounter& ticks;
    RandomSource& random;
    SoundPlayer& sound;
    HighscoreStore& highscores;
  };

  // The client area below the menu bar, in which every control has its place
  // (its normal size; a window made larger only adds black).
  static constexpr QSize kClientSize{631, 434};

  // Full screen shows the client area as one picture enlarged by the largest
  // whole factor that fits in `area` (the screen below the menu bar), at
  // least 1, centred, black around. Whole factors keep every picture, every
  // text and the play field crisp: each control is laid out at that factor,
  // its fonts rendered at that size, its pictures taken from the @2x files.
  static int FullScreenScale(QSize area);
  static QRect FullScreenPlacement(QSize area);
  // The factor the controls are laid out at now (1 in the window).
  int LayoutScale() const { return scale_; }

  // Builds the window and its controls; runs no start-up step yet. The play
  // field throws std::runtime_error when its pictures do not load.
  explicit MainWindow(Devices devices, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up steps, in their order. `screen` is the screen's size; when
  // it is smaller than 800x600 the error box is shown and false returned:
  // the program is then to end without showing the window.
  bool StartUp(QSize screen);

  // Shows the window in the middle of the screen and makes it active, so
  // that the keys reach it at once.
  void ShowCentred();

  const Game& game() const { return game_; }
  HelpWindow* helpWindow() const { return help_; }
  bool FullScreen() const { return fullScreen_; }

  // Controls.
  PlayField* playField = nullptr;
  QLabel* titleLogo = nullptr;
  QLabel* pausePicture = nullptr;  // under the play field
  QToolButton* upButton = nullptr;
  QToolButton* downButton = nullptr;
  QToolButton* rightButton = nullptr;
  QToolButton* leftButton = nullptr;
  QToolButton* continueButton = nullptr;  // W
  QLabel* livesLabel = nullptr;
  QLabel* timeLabel = nullptr;
  QLabel* foundLabel = nullptr;
  QLabel* errorsLabel = nullptr;
  QLabel* scoreLabel = nullptr;
  QLabel* threatsLabel = nullptr;
  BevelPanel* livesPanel = nullptr;
  BevelPanel* threatsPanel = nullptr;
  BevelPanel* timeCounter = nullptr;
  BevelPanel* foundCounter = nullptr;
  BevelPanel* errorCounter = nullptr;
  BevelPanel* scoreCounter = nullptr;
  std::array<QLabel*, kLives> lifeIcons{};  // top to bottom; the top one goes first
  std::array<QLabel*, kKindCount> threatIcons{};  // the threatening kinds from the top
  // The round clock: one shot at a time, armed for the next second's
  // boundary on the tick counter while the clock runs.
  QTimer roundClockTimer;

  // Menu items.
  QAction* newGameAction = nullptr;
  QAction* newPuzzleAction = nullptr;
  QAction* showHighscoresAction = nullptr;
  QAction* pauseAction = nullptr;
  QAction* resumeAction = nullptr;
  QAction* quitAction = nullptr;
  QAction* normalDurationAction = nullptr;
  QAction* advancedDurationAction = nullptr;
  QAction* geniusDurationAction = nullptr;
  QAction* oneSetAction = nullptr;
  QAction* twoSetsAction = nullptr;
  QAction* protectedAreaAction = nullptr;
  QAction* soundEffectsAction = nullptr;
  QAction* fullScreenAction = nullptr;
  QAction* helpAction = nullptr;
  QAction* programInfoAction = nullptr;

  // Commands of the shell itself.
  void Quit();
  void ShowHelp();
  void ShowProgramInfo();
  void ShowHighscores();
  void ToggleFullScreen();

  // Copies the rules' state and options into the widgets; without `force`
  // only when they differ from the copy made last time.
  void MirrorState(bool force = false);
  // Whether the round clock is counting (on roundClockTimer).
  bool RoundClockRunning() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls(QWidget* client);
  // Gives the controls their fonts and pictures: left out of the start,
  // which needs none of them, until the window is first shown or the
  // program info has been painted.
  void DressControls();
  // Every control at its place from the layout table, enlarged by `scale`
  // from `origin` on; the field zoomed alike.
  void PlaceControls(int scale, QPoint origin);
  // The layout the window's mode and the client area's size ask for.
  void LayOutControls();
  void ShowThreats(const KindList& threats);
  void ShowCounters();
  void MirrorOptions();
  void CreateMenu();
  // Runs one command of the rules or the shell under the general error
  // handler, then mirrors the state into the widgets.
  void Run(const std::function<void()>& command);
  // Without the mirror: for the 50-per-second events, which mirror on change.
  bool Guarded(const std::function<void()>& command);
  // A press on the play field, in field pixels: a left press marks its square.
  void FieldPressed(Qt::MouseButton button, QPoint pixel);
  // A key's real release: the arrows move the queen, W continues.
  void KeyReleased(int key);
  // I, J, K, L walk the mark cursor, Space and Enter mark its square; false
  // for other keys.
  bool MarkCursorKey(const QKeyEvent& event);
  void ShowError(const QString& text);
  void SetUpRoundClock();
  // Arms roundClockTimer for the next second's boundary while the clock
  // runs (again when the rules counted a second or started a round), stops
  // it otherwise.
  void UpdateRoundClock();

  HighscoreStore& highscores_;
  HighscoreOffer highscoreOffer_{highscores_};
  TickCounter& ticks_;
  QtDialogs dialogs_;
  // The game tells the play field what happens, so the field is made first.
  PlayField field_;
  Game game_;
  std::array<QPixmap, kKindCount> threatPictures_;  // by kind

  QPointer<HelpWindow> help_;
  bool fullScreen_ = false;
  QAction* leaveFullScreenAction_ = nullptr;  // Esc, while in full screen
  QByteArray windowGeometry_;                 // the window's placement before full screen
  bool dressed_ = false;                      // fonts and pictures set
  int scale_ = 0;                             // the layout's factor and origin
  QPoint origin_;
  QActionGroup* durationGroup_ = nullptr;
  QActionGroup* setsGroup_ = nullptr;

  std::set<int> markKeysDown_;  // Space and Enter keys pressed and not yet released

  std::optional<GameState> mirrored_;  // the state last copied into the widgets
  std::uint32_t clockArmedFor_ = 0;    // the last counted second roundClockTimer waits from
};

}  // namespace quadrilla
