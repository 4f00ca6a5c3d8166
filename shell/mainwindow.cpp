#include "shell/mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <exception>

#include "shell/fonts.h"
#include "shell/highscore/dialog.h"
#include "shell/highscore/store.h"
#include "shell/keyboard.h"
#include "shell/messageboxes.h"
#include "shell/programinfo.h"
#include "shell/statisticsdialog.h"
#include "shell/version.h"
#include "shell/windowplacement.h"
#include "shell/windowzoom.h"

namespace quadrilla {
namespace {

QString ScreenTooSmallText() {
  return QCoreApplication::translate("MainWindow",
                                     "Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von "
                                     "mindestens 800 x 600 Pixel. Bitte ändern Sie zuvor die entsprechenden "
                                     "Optionen in der Systemsteuerung.");
}

// Calls `onEvent` whenever the object it watches receives an event of one
// type (it lets the event through).
class EventWatcher : public QObject {
 public:
  EventWatcher(QObject* watched, QEvent::Type type, std::function<void()> onEvent)
      : QObject(watched), type_(type), onEvent_(std::move(onEvent)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) onEvent_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> onEvent_;
};

}  // namespace

MainWindow::MainWindow(Devices devices, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      highscores_(devices.highscores),
      round_({field_, devices.sound, devices.random, devices.ticks, devices.highscores, devices.dealer,
              devices.keeper, devices.statistics},
             this) {
  setObjectName("MainWindow");
  round_.setParent(this);  // its round clock is found by name under the window
  setWindowTitle(QString("Quadrilla V") + kVersion);
  setFocusPolicy(Qt::StrongFocus);

  auto* client = new QWidget(this);
  client->setObjectName("clientArea");
  // The designed size is the least; a larger client area shows the game enlarged.
  client->setMinimumSize(kClientSize);
  client->setAutoFillBackground(true);
  QPalette black = client->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  client->setPalette(black);
  client->setFont(BoldFont(11));
  client->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(client);

  controls_.emplace(client, field_);
  // A larger client area (full screen, maximised, dragged larger) lays the controls out anew.
  new EventWatcher(client, QEvent::Resize, [this] { LayOutControls(); });
  SpeakToScreenReaders(client);
  menu_ = new GameMenu(*this);
  WireControls();
  MirrorState();
}

MainWindow::~MainWindow() { delete help_; }

void MainWindow::SpeakToScreenReaders(QWidget* client) {
  screenReader_.emplace(
      a11y::ScreenReader::Controls{
          &field_, (*controls_)[Control::ThreatsPanel],
          {(*controls_)[Control::TimeCounter], (*controls_)[Control::FoundCounter], (*controls_)[Control::ErrorCounter],
           (*controls_)[Control::ScoreCounter], (*controls_)[Control::LivesPanel]},
          (*controls_)[Control::UpButton], (*controls_)[Control::DownButton], (*controls_)[Control::RightButton],
          (*controls_)[Control::LeftButton], (*controls_)[Control::ContinueButton], (*controls_)[Control::TitleLogo],
          (*controls_)[Control::PausePicture], client},
      game().state());
}

void MainWindow::WireControls() {
  connect(&round_, &RoundController::stateChanged, this, &MainWindow::MirrorState);
  connect(&round_, &RoundController::dealWaitChanged, this, &MainWindow::ShowDealWait);
  for (const ArrowButton& arrow : kArrowButtons) {
    const Direction direction = arrow.direction;
    connect(controls_->As<QToolButton>(arrow.control), &QToolButton::clicked, this, [this, direction] { round_.Move(direction); });
  }
  connect(controls_->As<QToolButton>(Control::ContinueButton), &QToolButton::clicked, &round_, &RoundController::Continue);
  connect(&field_, &PlayField::squarePressed, this, [this](Qt::MouseButton button, Square square) {
    if (button == Qt::LeftButton) round_.Mark(square);
  });
  connect(&field_, &PlayField::explosionReachedLid, &round_, &RoundController::ExplosionReachedLid);
  connect(menu_, &GameMenu::chosen, this, &MainWindow::Choose);
  auto* keyboard = new Keyboard(*this, field_);
  connect(keyboard, &Keyboard::move, this, [this](Direction direction) {
    round_.Move(direction);
    screenReader_->FocusOn(game().state().queen);
  });
  connect(keyboard, &Keyboard::markCursorMoved, this,
          [this] { screenReader_->FocusOn(field_.MarkCursorSquare()); });
  connect(keyboard, &Keyboard::continueRound, &round_, &RoundController::Continue);
  connect(keyboard, &Keyboard::mark, &round_, &RoundController::Mark);
}

void MainWindow::Choose(MenuItem item) {
  switch (item) {
    case MenuItem::NewGame: round_.NewGame(); break;
    case MenuItem::ResumeKeptGame: round_.ResumeKeptGame(); break;
    case MenuItem::NewPuzzle: round_.NewPuzzle(); break;
    case MenuItem::Hint: round_.Hint(); break;
    case MenuItem::ShowHighscores: ShowHighscoreDialog(this, highscores_); break;
    case MenuItem::ShowStatistics:
      if (round_.statistics()) ShowStatisticsDialog(this, *round_.statistics());
      break;
    case MenuItem::Pause: round_.Pause(); break;
    case MenuItem::Resume: round_.Resume(); break;
    case MenuItem::Quit: close(); break;
    case MenuItem::NormalDuration:
    case MenuItem::AdvancedDuration:
    case MenuItem::GeniusDuration:
    case MenuItem::OneSet:
    case MenuItem::TwoSets:
    case MenuItem::ProtectedArea:
    case MenuItem::NoGuessing:
    case MenuItem::SoundEffects:
      round_.SetOptions(*GameMenu::OptionsChosen(item, game().state().options));
      break;
    case MenuItem::FullScreen:
    case MenuItem::LeaveFullScreen: ToggleFullScreen(); break;
    case MenuItem::Help: ShowHelp(); break;
    case MenuItem::ProgramInfo: ShowProgramInfoDialog(this); break;
  }
  // A menu click has moved Qt's own check mark, which the rules may have declined.
  MirrorOptions();
}

void MainWindow::showEvent(QShowEvent* event) {
  controls_->Dress();
  QMainWindow::showEvent(event);
}

void MainWindow::LayOutControls() {
  const qreal ratio = devicePixelRatioF();
  const QRect placement = PlacementIn(centralWidget()->size(), ratio);
  const qreal zoom = ZoomFor(centralWidget()->size(), ratio);
  if (!qFuzzyCompare(zoom, controls_->Zoom()) || placement.topLeft() != controls_->Origin())
    controls_->Place(zoom, placement.topLeft(), ratio);
}

void MainWindow::FitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // The window system tells the frame only once the window is shown.
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const qreal ratio = devicePixelRatioF();
  // The game below the menu bar starts on a device pixel (layout.h).
  const int grid = PixelGrid(ratio);
  if (grid > 1) menuBar()->setFixedHeight((menuBar()->sizeHint().height() + grid - 1) / grid * grid);
  const qreal zoom = OpeningZoom(RoomOnScreen(*screen, frame) - QSize(0, menuBar()->sizeHint().height()), ratio);
  centralWidget()->setMinimumSize(ClientSizeAt(zoom, ratio));
  centralWidget()->resize(centralWidget()->minimumSize());
}

bool MainWindow::StartUp(QSize screenPixels) {
  // The width is tested first, as the screen's metrics are read.
  if (screenPixels.width() < 800 || screenPixels.height() < 600) {
    ShowMessage(nullptr, MessageType::Error, ScreenTooSmallText());
    return false;
  }
  try {
    highscores_.WriteDefaultFileIfMissing();
  } catch (const std::exception& e) {
    // Start-up ends here; the window still opens.
    round_.ShowError(QString::fromUtf8(e.what()));
    return true;
  }
  // While the player reads it, the window gets ready to be shown.
  ShowProgramInfoDialog(this, [this] { controls_->Dress(); });
  return true;
}

void MainWindow::ShowCentred() {
  ensurePolished();
  FitToScreen();
  adjustSize();
  CentreOnScreen(*this, nullptr);
  show();
  raise();
  activateWindow();
  setFocus();
}

// Every control's state comes from the phase; the panels show the state's
// own counters. A label repaints whenever its picture is set, so what did
// not change is left alone: the clock's second repaints only its panel.
void MainWindow::MirrorState() {
  const GameState& s = game().state();
  const std::optional<Explanation>& explanation = round_.explanation();
  if (!mirrored_ || !(*mirrored_ == s) || explanation != explained_) {
    MirrorControls(game().controls());
    // Lives go from the top of the column: the icons left are the bottom ones.
    for (int i = 0; i < kLives; ++i) controls_->LifeIcon(i)->setVisible(i >= kLives - s.lives);
    controls_->ShowCounters(s);
    field_.ShowHint(s.hint);
    if (!mirrored_ || !(mirrored_->ThreatsShown() == s.ThreatsShown())) controls_->ShowThreats(s.ThreatsShown());
    controls_->ShowExplanation(explanation ? explanation->sentence : QString());
    field_.ShowReasonSquares(explanation ? explanation->squares : std::vector<Square>{});
    mirrored_ = s;
    explained_ = explanation;
    if (explanation) {
      screenReader_->Follow(s, explanation->sentence, explanation->about);
    } else {
      screenReader_->Follow(s);
    }
  }
  (*menu_)[MenuItem::ResumeKeptGame].setEnabled(round_.KeptGameWaiting());
  (*menu_)[MenuItem::ShowStatistics].setEnabled(round_.statistics() != nullptr);
  MirrorOptions();
}

// A deal that keeps the player waiting: said on the field, by the pointer
// and, once, to the screen reader.
void MainWindow::ShowDealWait(bool waiting) {
  const QString text = QCoreApplication::translate("MainWindow", "Das Rätsel wird gemischt …");
  field_.ShowNotice(waiting ? text : QString());
  if (waiting) {
    setCursor(Qt::BusyCursor);
    screenReader_->announcer()->Say(text);
  } else {
    unsetCursor();
  }
}

void MainWindow::MirrorControls(const Controls& c) {
  (*menu_)[MenuItem::NewPuzzle].setEnabled(c.newPuzzle);
  (*menu_)[MenuItem::Hint].setEnabled(c.marks);
  (*menu_)[MenuItem::Pause].setEnabled(c.pause);
  (*menu_)[MenuItem::Resume].setEnabled(c.resume);
  for (const ArrowButton& arrow : kArrowButtons) (*controls_)[arrow.control]->setEnabled(c.arrows);
  (*controls_)[Control::ContinueButton]->setEnabled(c.continueRound);
  field_.setEnabled(c.marks);
  // While paused the field hides and the pause picture under it shows.
  field_.setVisible(!c.paused);
}

void MainWindow::MirrorOptions() {
  const GameMenu& m = *menu_;
  m.ShowOptions(game().state().options);
  m[MenuItem::FullScreen].setChecked(fullScreen_);
  m[MenuItem::LeaveFullScreen].setEnabled(fullScreen_);
}

void MainWindow::ShowHelp() {
  if (!help_) help_ = new HelpWindow();
  // The help keeps clear of the game where it is drawn, scaled and centred.
  const QRect game(centralWidget()->mapToGlobal(controls_->Origin()),
                   ClientSizeAt(controls_->Zoom(), devicePixelRatioF()));
  help_->ShowContents(this, game);
}

void MainWindow::ToggleFullScreen() {
  fullScreen_ = !fullScreen_;
  // The round, the sprites and the frame loop go on untouched; the window
  // only changes size, and the controls are laid out anew when it has.
  if (fullScreen_) {
    windowGeometry_ = saveGeometry();
    showFullScreen();
  } else {
    showNormal();
    restoreGeometry(windowGeometry_);
  }
  LayOutControls();
  // The window system may switch later than asked and hand the window a
  // blank buffer then, with no resize to say so: Qt's Wayland plugin does
  // when the compositor confirms that full screen is left and the frame it
  // draws comes back around a client area of unchanged size. So the whole
  // window is painted again whenever the window system reports its state
  // (every widget: an update paints only what its opaque children leave).
  static const char* const kWatcher = "windowStateWatcher";
  if (!windowHandle()->findChild<QObject*>(kWatcher, Qt::FindDirectChildrenOnly)) {
    auto* watcher = new EventWatcher(windowHandle(), QEvent::WindowStateChange, [this] {
      update();
      for (QWidget* widget : findChildren<QWidget*>()) widget->update();
    });
    watcher->setObjectName(kWatcher);
  }
  MirrorOptions();
  activateWindow();
}

void MainWindow::EndWithoutAsking() {
  ending_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  const QString question = QCoreApplication::translate("MainWindow", "Programm beenden?");
  if (!ending_ && !AskYesNo(this, MessageType::Confirmation, question)) {
    event->ignore();
    return;
  }
  round_.StopClock();
  if (help_) help_->close();
  event->accept();
}

}  // namespace quadrilla
