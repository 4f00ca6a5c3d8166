// The main window: the play field, the status panels, the speed buttons and
// the menu, wired to the one Game of the program. Every command and event
// goes to the rules first; afterwards the window copies the rules' Controls
// and Options into its widgets (MirrorState).
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <array>
#include <functional>
#include <set>

#include "game/game.h"
#include "game/random.h"
#include "playfield/playfieldwidget.h"
#include "playfield/sound.h"
#include "playfield/ticks.h"
#include "shell/helpwindow.h"
#include "shell/highscore.h"
#include "shell/messageboxes.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QToolButton;

namespace quadrilla {

class BevelPanel;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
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

  // Builds the window and its controls; runs no start-up step yet.
  // `highscorePath` is the high-score file, by default in the working
  // directory; `seed` starts the random generator (a fixed one deals the
  // same puzzles every time).
  explicit TForm1(QWidget* parent = nullptr, const QString& highscorePath = "Highscore.qdl",
                  std::uint64_t seed = SeededRandom::VaryingSeed());
  ~TForm1() override;

  // The start-up steps, in their order. `screen` is the screen's size; when
  // it is smaller than 800x600 the error box is shown and false returned:
  // the program is then to end without showing the window.
  bool FormCreate(QSize screen);

  // Shows the window in the middle of the screen and makes it active, so
  // that the keys reach it at once.
  void ShowCentred();

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  HelpWindow* helpWindow() const { return help_; }

  // Controls, named as the rules name them.
  PlayFieldWidget* DXDraw1 = nullptr;
  QLabel* Image1 = nullptr;  // title
  QLabel* Image2 = nullptr;  // pause picture under the play field
  QToolButton* SpeedButton1 = nullptr;  // up
  QToolButton* SpeedButton2 = nullptr;  // down
  QToolButton* SpeedButton3 = nullptr;  // right
  QToolButton* SpeedButton4 = nullptr;  // left
  QToolButton* SpeedButton6 = nullptr;  // W
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  BevelPanel* Panel1 = nullptr;  // lives
  BevelPanel* Panel2 = nullptr;  // threats
  BevelPanel* Panel3 = nullptr;  // points
  BevelPanel* Panel4 = nullptr;  // errors
  BevelPanel* Panel5 = nullptr;  // found
  BevelPanel* Panel6 = nullptr;  // time
  std::array<QLabel*, 6> d{};  // life icons d1..d6
  std::array<QLabel*, 6> b{};  // threat slots b1..b6
  QTimer Timer1;
  // Lets the sound device go while nothing plays (see SdlSound).
  QTimer soundIdle_;

  // Menu items.
  QAction* Neu1 = nullptr;
  QAction* NeuesRtsel1 = nullptr;
  QAction* Highscoreanzeigen1 = nullptr;
  QAction* Pause1 = nullptr;
  QAction* Weiter1 = nullptr;
  QAction* Beenden1 = nullptr;
  QAction* norm = nullptr;
  QAction* fgs = nullptr;
  QAction* gen = nullptr;
  QAction* fig1 = nullptr;
  QAction* fig2 = nullptr;
  QAction* gb = nullptr;
  QAction* Soundeffekte1 = nullptr;
  QAction* OptionFullScreen = nullptr;
  QAction* Hilfe2 = nullptr;
  QAction* Programminfo1 = nullptr;

  // Commands of the shell itself.
  void Beenden1Click();
  void Hilfe2Click();
  void Programminfo1Click();
  void Highscoreanzeigen1Click();
  void OptionFullScreenClick();

  // Copies the rules' controls and options into the widgets; without
  // `force` only when they differ from the copy made last time.
  void MirrorState(bool force = false);
  // Whether the round clock is counting (its events come from the frame
  // loop or, while that stands still, from Timer1).
  bool RoundClockRunning() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls(QWidget* client);
  // Every control at its place from the layout table, enlarged by `scale`
  // from `origin` on; the field zoomed alike.
  void PlaceControls(int scale, QPoint origin);
  // The layout the window's mode and the client area's size ask for.
  void LayOutControls();
  void ShowThreatSlots(const KindList& threats);
  void CreateMenu();
  // Runs one command of the rules or the shell under the general error
  // handler, then mirrors the state into the widgets.
  void Run(const std::function<void()>& command);
  // Without the mirror: for the 50-per-second events, which mirror on change.
  bool Guarded(const std::function<void()>& command);
  void FormKeyUp(int key);
  // I, J, K, L walk the mark cursor, Space and Enter mark its square; false
  // for other keys.
  bool MarkCursorKey(const QKeyEvent& event);
  void ShowError(const QString& text);
  void UpdateRoundClock();

  // The devices the rules use; declared before the game, which keeps
  // references to them.
  SdlSound sound_;
  SteadyTicks ticks_;
  SeededRandom random_;
  QtDialogs dialogs_;
  Highscore highscore_;
  QString highscorePath_;
  // The game keeps a reference to the play field as its sprite field, so
  // the field is made first; it is given the game's state (for the lids'
  // sound) once the game exists.
  PlayFieldWidget field_;
  Game game_;
  std::array<QPixmap, 6> threatIcons_;  // ibauer .. ikoenig, by kind

  QPointer<HelpWindow> help_;
  QAction* leaveFullScreen_ = nullptr;  // Esc, while in full screen
  QByteArray windowGeometry_;           // the window's placement before full screen
  int scale_ = 0;                       // the layout's factor and origin
  QPoint origin_;
  QActionGroup* durationGroup_ = nullptr;
  QActionGroup* setsGroup_ = nullptr;

  std::set<int> markKeysDown_;  // Space and Enter keys pressed and not yet released

  bool mirrored_ = false;
  Controls lastControls_;
  Options lastOptions_;
};

}  // namespace quadrilla
