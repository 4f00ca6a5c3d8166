#include "shell/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <optional>

#include "playfield/geometry.h"
#include "shell/helpwindow.h"
#include "shell/highscoredialog.h"
#include "shell/keyrelease.h"
#include "shell/panels.h"
#include "shell/pictures.h"
#include "shell/programinfo.h"
#include "shell/version.h"

namespace quadrilla {

namespace {

const QString kScreenTooSmall =
    "Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von mindestens 800 x 600 "
    "Pixel. Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung.";

// The window's text faces: a plain bold sans-serif at exact pixel heights.
QFont BoldFont(int pixels) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

QColor TimeColourOf(TimeColour colour) {
  switch (colour) {
    case TimeColour::Lime: return QColor(0, 255, 0);
    case TimeColour::Yellow: return QColor(255, 255, 0);
    case TimeColour::Red: return QColor(255, 0, 0);
  }
  return QColor(0, 255, 0);
}

const char* ThreatPicture(Kind kind) {
  switch (kind) {
    case Kind::Pawn: return ":/pictures/threat_bauer.png";
    case Kind::Bishop: return ":/pictures/threat_laeufer.png";
    case Kind::Knight: return ":/pictures/threat_pferd.png";
    case Kind::Rook: return ":/pictures/threat_turm.png";
    case Kind::Queen: return ":/pictures/threat_dame.png";
    case Kind::King: return ":/pictures/threat_koenig.png";
  }
  return "";
}

// The labels are as wide as their text in MS Sans Serif; DejaVu Sans is
// wider, so the font is narrowed until the text fits (measured at each
// size: glyph widths round differently at every pixel height).
void NarrowToFit(QFont& font, const QString& text, int width) {
  for (int stretch = 99; stretch >= 50 && QFontMetrics(font).horizontalAdvance(text) > width; --stretch)
    font.setStretch(stretch);
}

// Both sizes of each glyph of an arrow button, so that an enlarged button
// shows the fine one.
QIcon ArrowIcon(const QString& picture) {
  QIcon icon;
  for (const QString& file : {":/pictures/" + picture + ".png", ":/pictures/" + picture + "_disabled.png"}) {
    const QIcon::Mode mode = file.endsWith("_disabled.png") ? QIcon::Disabled : QIcon::Normal;
    AddPicture(icon, file, mode);
    AddPicture(icon, HiresPath(file), mode);
  }
  return icon;
}

// The slots of the life and threat columns: left 4, 48 pixels apart.
QRect SlotRect(int i) { return QRect(4, 4 + 48 * i, 45, 45); }

// Each control's place in the client area at the normal size, its text's
// pixel height (0: the window's) and its picture, if it shows one. Full
// screen lays out the same table enlarged.
struct ControlPlace {
  const char* name;
  QRect rect;
  int fontPixels;
  const char* picture;
};
const ControlPlace kControlPlaces[] = {
    {"pausePicture", {56, 56, 250, 250}, 0, ":/pictures/pause.png"},
    {"playField", {0, 0, kFieldPixels, kFieldPixels}, 0, nullptr},
    {"titleLogo", {277, 364, 350, 64}, 0, ":/pictures/title.png"},
    {"upButton", {48, 364, 22, 22}, 0, nullptr},
    {"leftButton", {26, 386, 22, 22}, 0, nullptr},
    {"continueButton", {48, 386, 22, 22}, 11, nullptr},
    {"rightButton", {70, 386, 22, 22}, 0, nullptr},
    {"downButton", {48, 408, 22, 22}, 0, nullptr},
    {"livesLabel", {368, 8, 40, 13}, 11, nullptr},
    {"livesPanel", {368, 24, 53, 297}, 0, nullptr},
    {"timeLabel", {426, 48, 27, 13}, 11, nullptr},
    {"timeCounter", {426, 64, 91, 41}, 21, nullptr},
    {"foundLabel", {426, 120, 60, 13}, 11, nullptr},
    {"foundCounter", {426, 136, 91, 41}, 21, nullptr},
    {"errorsLabel", {426, 192, 40, 13}, 11, nullptr},
    {"errorCounter", {426, 208, 91, 41}, 21, nullptr},
    {"scoreLabel", {426, 264, 45, 13}, 11, nullptr},
    {"scoreCounter", {426, 280, 91, 41}, 21, nullptr},
    {"threatsLabel", {522, 8, 49, 13}, 11, nullptr},
    {"threatsPanel", {522, 24, 53, 297}, 0, nullptr},
};
constexpr QSize kGlyphSize{18, 18};  // the arrows' hands

// Calls `onEvent` whenever the object it watches receives an event of
// one type (it lets the event through).
class EventWatcher : public QObject {
 public:
  EventWatcher(QObject* watched, QEvent::Type type, std::function<void()> onEvent, const char* name = "")
      : QObject(watched), type_(type), onEvent_(std::move(onEvent)) {
    setObjectName(name);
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

// The watcher of the window's state (full screen, maximized, normal), made
// once. The widget hears of a state only when it differs from the one it
// asked for; the window always does.
constexpr const char* kWindowStateWatcher = "windowStateWatcher";

std::optional<Direction> DirectionOfKey(int key) {
  switch (key) {
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    default: return std::nullopt;
  }
}

}  // namespace

MainWindow::MainWindow(Devices devices, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      highscores_(devices.highscores),
      ticks_(devices.ticks),
      dialogs_(this),
      game_(Game::Devices{field_, devices.sound, dialogs_, devices.highscores, devices.ticks, devices.random}) {
  setObjectName("MainWindow");
  setWindowTitle(QString("Quadrilla V") + kVersion);
  setFocusPolicy(Qt::StrongFocus);
  // A held key acts once, on its real release.
  new KeyReleaseFilter(this, [this](int key) { KeyReleased(key); }, ReleaseWaitForThisPlatform());

  auto* client = new QWidget(this);
  client->setObjectName("clientArea");
  // The controls keep their places; a window made larger grows black.
  client->setMinimumSize(kClientSize);
  client->setAutoFillBackground(true);
  QPalette black = client->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  client->setPalette(black);
  client->setFont(BoldFont(11));
  client->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(client);

  CreateControls(client);
  CreateMenu();

  SetUpRoundClock();
  connect(&field_, &PlayField::pressed, this, &MainWindow::FieldPressed);
  connect(&field_, &PlayField::explosionReachedLid, this, [this](Square square) {
    Guarded([&] { game_.ExplosionReachedLid(square); });
    MirrorState();
  });

  MirrorState(true);
}

MainWindow::~MainWindow() {
  roundClockTimer.stop();
  delete help_;
}

void MainWindow::CreateControls(QWidget* client) {
  auto named = [](QWidget* w, const char* name) {
    w->setObjectName(name);
    w->setFocusPolicy(Qt::NoFocus);
  };

  // The pause picture lies under the play field and shows while the field is 1x1.
  pausePicture = new QLabel(client);
  named(pausePicture, "pausePicture");
  playField = &field_;
  field_.setParent(client);
  named(playField, "playField");
  field_.show();  // a new parent hides a widget
  field_.raise();
  titleLogo = new QLabel(client);
  named(titleLogo, "titleLogo");

  auto arrow = [&](const char* name, Direction direction) {
    auto* button = new QToolButton(client);
    named(button, name);
    button->setEnabled(false);
    connect(button, &QToolButton::clicked, this, [this, direction] { Run([&] { game_.Move(direction); }); });
    return button;
  };
  upButton = arrow("upButton", Direction::Up);
  leftButton = arrow("leftButton", Direction::Left);
  rightButton = arrow("rightButton", Direction::Right);
  downButton = arrow("downButton", Direction::Down);
  continueButton = new QToolButton(client);
  named(continueButton, "continueButton");
  continueButton->setText("W");
  continueButton->setEnabled(false);
  connect(continueButton, &QToolButton::clicked, this, [this] { Run([this] { game_.Continue(); }); });
  for (QToolButton* button : {upButton, downButton, rightButton, leftButton, continueButton}) {
    // A light button face on the black window; the W in red while enabled.
    QPalette pal = QGuiApplication::palette();
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    if (button == continueButton) {
      pal.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
      pal.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
    }
    button->setPalette(pal);
  }

  auto label = [&](const char* name, const QString& text) {
    auto* l = new QLabel(text, client);
    named(l, name);
    return l;
  };
  livesLabel = label("livesLabel", "Leben:");
  timeLabel = label("timeLabel", "Zeit:");
  foundLabel = label("foundLabel", "Gefunden:");
  errorsLabel = label("errorsLabel", "Fehler:");
  scoreLabel = label("scoreLabel", "Punkte:");
  threatsLabel = label("threatsLabel", "Bedroht:");

  auto column = [&](const char* name) {
    auto* panel = new BevelPanel(client);
    named(panel, name);
    panel->setColor(Qt::black);
    return panel;
  };
  livesPanel = column("livesPanel");
  threatsPanel = column("threatsPanel");
  for (int i = 0; i < kLives; ++i) {
    lifeIcons[i] = new QLabel(livesPanel);
    lifeIcons[i]->setObjectName(QString("lifeIcon%1").arg(i + 1));
  }
  for (int i = 0; i < kKindCount; ++i) {
    threatIcons[i] = new QLabel(threatsPanel);
    threatIcons[i]->setObjectName(QString("threatIcon%1").arg(i + 1));
  }

  auto counter = [&](const char* name) {
    auto* panel = new BevelPanel(client);
    named(panel, name);
    panel->setColor(QColor(0, 64, 0));
    panel->setTextColor(QColor(0, 255, 0));
    panel->setCaption("0");
    return panel;
  };
  timeCounter = counter("timeCounter");
  foundCounter = counter("foundCounter");
  errorCounter = counter("errorCounter");
  scoreCounter = counter("scoreCounter");

  PlaceControls(1, QPoint(0, 0));
  // Full screen lays the controls out anew whenever the client area's size changes.
  new EventWatcher(client, QEvent::Resize, [this] { LayOutControls(); });
}

void MainWindow::PlaceControls(int scale, QPoint origin) {
  QWidget* client = centralWidget();
  for (const ControlPlace& place : kControlPlaces) {
    auto* w = client->findChild<QWidget*>(place.name, Qt::FindDirectChildrenOnly);
    const QRect rect(origin + place.rect.topLeft() * scale, place.rect.size() * scale);
    if (w == playField) {
      // The field's own size follows the phase (1x1 while paused); only its zoom is the layout's.
      field_.SetZoom(scale);
      field_.move(rect.topLeft());
      continue;
    }
    w->setGeometry(rect);
    if (auto* button = qobject_cast<QToolButton*>(w)) button->setIconSize(kGlyphSize * scale);
    if (auto* panel = qobject_cast<BevelPanel*>(w)) panel->setScale(scale);
    if (!dressed_) continue;
    if (place.fontPixels > 0) {
      QFont font = BoldFont(place.fontPixels * scale);
      if (auto* label = qobject_cast<QLabel*>(w)) NarrowToFit(font, label->text(), rect.width());
      w->setFont(font);
    }
    if (place.picture) static_cast<QLabel*>(w)->setPixmap(LoadPicture(place.picture, scale));
  }

  for (int i = 0; i < kLives; ++i) {
    const QRect slot = SlotRect(i);
    lifeIcons[i]->setGeometry(QRect(slot.topLeft() * scale, slot.size() * scale));
  }
  for (int i = 0; i < kKindCount; ++i) threatIcons[i]->setGeometry(lifeIcons[i]->geometry());
  scale_ = scale;
  origin_ = origin;
  if (!dressed_) return;
  const QPixmap life = LoadPicture(":/pictures/life.png", scale);
  for (QLabel* icon : lifeIcons) icon->setPixmap(life);
  for (Kind kind : kKindsInDisplayOrder)
    threatPictures_[static_cast<int>(kind)] = LoadPicture(ThreatPicture(kind), scale);
  ShowThreats(game_.state().ThreatsShown());
}

void MainWindow::DressControls() {
  if (dressed_) return;
  dressed_ = true;
  const std::pair<QToolButton*, const char*> arrows[] = {
      {upButton, "arrow_up"}, {leftButton, "arrow_left"}, {rightButton, "arrow_right"}, {downButton, "arrow_down"}};
  for (const auto& [button, picture] : arrows) button->setIcon(ArrowIcon(picture));
  PlaceControls(scale_, origin_);
}

void MainWindow::showEvent(QShowEvent* event) {
  DressControls();
  QMainWindow::showEvent(event);
}

void MainWindow::LayOutControls() {
  const QSize area = centralWidget()->size();
  const int scale = fullScreen_ ? FullScreenScale(area) : 1;
  const QPoint origin = fullScreen_ ? FullScreenPlacement(area).topLeft() : QPoint(0, 0);
  if (scale != scale_ || origin != origin_) PlaceControls(scale, origin);
}

int MainWindow::FullScreenScale(QSize area) {
  return std::max(1, std::min(area.width() / kClientSize.width(), area.height() / kClientSize.height()));
}

QRect MainWindow::FullScreenPlacement(QSize area) {
  const QSize size = kClientSize * FullScreenScale(area);
  const QSize spare = area - size;
  return QRect(QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)), size);
}

// The icons of the threatening kinds from the top, without gaps; the slots
// below them blank.
void MainWindow::ShowThreats(const KindList& threats) {
  for (int i = 0; i < kKindCount; ++i) {
    if (i < threats.count)
      threatIcons[i]->setPixmap(threatPictures_[static_cast<int>(threats.kinds[i])]);
    else
      threatIcons[i]->clear();
  }
}

void MainWindow::ShowCounters() {
  const GameState& s = game_.state();
  timeCounter->setCaption(QString::number(s.secondsLeft));
  timeCounter->setTextColor(TimeColourOf(s.TimeColourShown()));
  foundCounter->setCaption(QString::number(s.found));
  errorCounter->setCaption(QString::number(s.errors));
  scoreCounter->setCaption(QString::number(s.score));
}

void MainWindow::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("menuBar");
  auto item = [this](QMenu* menu, const char* name, const QString& caption, auto handler,
                     const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
    return action;
  };

  QMenu* gameMenu = bar->addMenu("&Spiel");
  gameMenu->setObjectName("gameMenu");
  newGameAction = item(gameMenu, "newGameAction", "&Neu", [this] { game_.NewGame(); });
  newPuzzleAction = item(gameMenu, "newPuzzleAction", "Neues &Rätsel", [this] { game_.NewPuzzle(); });
  showHighscoresAction = item(gameMenu, "showHighscoresAction", "&Highscore anzeigen", [this] { ShowHighscores(); });
  gameMenu->addSeparator();
  pauseAction = item(gameMenu, "pauseAction", "&Pause", [this] { game_.Pause(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
  resumeAction = item(gameMenu, "resumeAction", "&Weiter", [this] { game_.Resume(); }, QKeySequence(Qt::CTRL | Qt::Key_W));
  gameMenu->addSeparator();
  quitAction = item(gameMenu, "quitAction", "&Beenden", [this] { Quit(); });

  QMenu* optionsMenu = bar->addMenu("&Optionen");
  optionsMenu->setObjectName("optionsMenu");
  QMenu* durationMenu = optionsMenu->addMenu("&Rundendauer");
  durationMenu->setObjectName("roundDurationMenu");
  durationMenu->menuAction()->setObjectName("roundDurationMenu");
  auto duration = [&](const char* name, const QString& caption, RoundDuration value) {
    return item(durationMenu, name, caption, [this, value] { game_.SetRoundDuration(value); });
  };
  durationGroup_ = new QActionGroup(this);
  normalDurationAction = duration("normalDurationAction", "&Normal 300 sec.", RoundDuration::Normal);
  advancedDurationAction = duration("advancedDurationAction", "&Fortgeschritten 200 sec.", RoundDuration::Advanced);
  geniusDurationAction = duration("geniusDurationAction", "&Genie 150 sec.", RoundDuration::Genius);
  for (QAction* a : {normalDurationAction, advancedDurationAction, geniusDurationAction}) {
    a->setCheckable(true);
    durationGroup_->addAction(a);
  }
  optionsMenu->addSeparator();
  setsGroup_ = new QActionGroup(this);
  oneSetAction = item(optionsMenu, "oneSetAction", "&Normal (1 Figurensatz wird versteckt)",
                      [this] { game_.SetFigureSets(FigureSets::One); });
  twoSetsAction = item(optionsMenu, "twoSetsAction", "&Doppelte Dröhnung (2 Figurensätze werden versteckt)",
                       [this] { game_.SetFigureSets(FigureSets::Two); });
  for (QAction* a : {oneSetAction, twoSetsAction}) {
    a->setCheckable(true);
    setsGroup_->addAction(a);
  }
  optionsMenu->addSeparator();
  protectedAreaAction = item(optionsMenu, "protectedAreaAction", "&Geschützter Bereich",
                             [this] { game_.SetProtectedArea(!game_.state().options.protectedArea); });
  optionsMenu->addSeparator();
  soundEffectsAction = item(optionsMenu, "soundEffectsAction", "&Soundeffekte", [this] { game_.ToggleSound(); });
  fullScreenAction = item(optionsMenu, "fullScreenAction", "&Vollbild", [this] { ToggleFullScreen(); },
                          QKeySequence(Qt::Key_F4));
  for (QAction* a : {protectedAreaAction, soundEffectsAction, fullScreenAction}) a->setCheckable(true);
  // Esc leaves full screen too, as everywhere else on the desktop.
  leaveFullScreenAction_ = new QAction(this);
  leaveFullScreenAction_->setObjectName("leaveFullScreenAction");
  leaveFullScreenAction_->setShortcut(QKeySequence(Qt::Key_Escape));
  leaveFullScreenAction_->setEnabled(false);
  connect(leaveFullScreenAction_, &QAction::triggered, this, [this] { Run([this] { ToggleFullScreen(); }); });
  addAction(leaveFullScreenAction_);

  QMenu* helpMenu = bar->addMenu("&Hilfe");
  helpMenu->setObjectName("helpMenu");
  helpAction = item(helpMenu, "helpAction", "&Hilfe", [this] { ShowHelp(); }, QKeySequence(Qt::Key_F1));
  helpMenu->addSeparator();
  programInfoAction = item(helpMenu, "programInfoAction", "&Programminfo", [this] { ShowProgramInfo(); },
                           QKeySequence(Qt::Key_F2));
}

bool MainWindow::StartUp(QSize screen) {
  // The width is tested first, as the screen's metrics are read.
  if (screen.width() < 800 || screen.height() < 600) {
    ShowMessage(nullptr, MessageType::Error, kScreenTooSmall);
    return false;
  }
  // The help is built in; the play field starts disabled (no game yet).
  MirrorState(true);
  try {
    highscores_.WriteDefaultFileIfMissing();
  } catch (const std::exception& e) {
    // Start-up ends here; the window still opens.
    ShowError(QString::fromUtf8(e.what()));
    return true;
  }
  // While the player reads it, the window gets ready to be shown.
  ShowProgramInfoDialog(this, [this] { DressControls(); });
  return true;
}

void MainWindow::ShowCentred() {
  ensurePolished();
  adjustSize();
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
  }
  show();
  raise();
  activateWindow();
  setFocus();
}

bool MainWindow::Guarded(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {  // HighscoreError among them
    ShowError(QString::fromUtf8(e.what()));
  }
  return false;
}

void MainWindow::Run(const std::function<void()>& command) {
  Guarded(command);
  // Forced: a menu click has already moved Qt's own check mark, which the
  // rules may have declined.
  MirrorState(true);
}

void MainWindow::FieldPressed(Qt::MouseButton button, QPoint pixel) {
  if (button != Qt::LeftButton) return;
  const Square square = SquareAt(pixel.x(), pixel.y());
  Run([&] { game_.Mark(square); });
}

// The rules count a second once 1000 ms have passed on the tick counter
// since the last one: the window wakes the process once a second, just
// then, instead of asking every few milliseconds. After a pause the last
// counted second stays, so the first event after a long one comes at once.
void MainWindow::SetUpRoundClock() {
  roundClockTimer.setObjectName("roundClockTimer");
  roundClockTimer.setSingleShot(true);
  roundClockTimer.setTimerType(Qt::PreciseTimer);
  connect(&roundClockTimer, &QTimer::timeout, this, [this] {
    Guarded([this] { game_.Tick(); });
    MirrorState();
    UpdateRoundClock();  // the next second, or this one again if it fired early
  });
}

void MainWindow::UpdateRoundClock() {
  if (!game_.controls().clockRuns) {
    roundClockTimer.stop();
    return;
  }
  const std::uint32_t lastTick = game_.state().lastTick;
  if (roundClockTimer.isActive() && clockArmedFor_ == lastTick) return;
  constexpr std::uint32_t kSecond = 1000;
  const std::uint32_t passed = ticks_.Now() - lastTick;  // right across the counter's wrap
  clockArmedFor_ = lastTick;
  roundClockTimer.start(static_cast<int>(passed >= kSecond ? 0 : kSecond - passed));
}

bool MainWindow::RoundClockRunning() const { return game_.controls().clockRuns; }

void MainWindow::ShowError(const QString& text) { ShowMessage(this, MessageType::Error, text); }

// Every control's state comes from the phase; the panels show the state's
// own counters.
void MainWindow::MirrorState(bool force) {
  const GameState& s = game_.state();
  if (!force && mirrored_ && *mirrored_ == s) return;
  const Controls c = game_.controls();
  newPuzzleAction->setEnabled(c.newPuzzle);
  pauseAction->setEnabled(c.pause);
  resumeAction->setEnabled(c.resume);
  for (QToolButton* arrow : {upButton, downButton, rightButton, leftButton}) arrow->setEnabled(c.arrows);
  continueButton->setEnabled(c.continueRound);
  field_.setEnabled(c.marks);
  // While paused the field shrinks to 1x1 and the pause picture under it shows.
  const QSize fieldSize = c.paused ? QSize(1, 1) : QSize(kFieldPixels, kFieldPixels);
  if (field_.FieldSize() != fieldSize) field_.SetFieldSize(fieldSize.width(), fieldSize.height());
  UpdateRoundClock();
  // Lives go from the top of the column: the icons left are the bottom ones.
  for (int i = 0; i < kLives; ++i) lifeIcons[i]->setVisible(i >= kLives - s.lives);
  ShowCounters();
  // A label repaints whenever its picture is set: the clock's second must
  // not repaint the threat column.
  if (force || !mirrored_ || !(mirrored_->ThreatsShown() == s.ThreatsShown())) ShowThreats(s.ThreatsShown());
  MirrorOptions();
  mirrored_ = s;
}

void MainWindow::MirrorOptions() {
  const Options& o = game_.state().options;
  normalDurationAction->setChecked(o.duration == RoundDuration::Normal);
  advancedDurationAction->setChecked(o.duration == RoundDuration::Advanced);
  geniusDurationAction->setChecked(o.duration == RoundDuration::Genius);
  oneSetAction->setChecked(o.sets == FigureSets::One);
  twoSetsAction->setChecked(o.sets == FigureSets::Two);
  protectedAreaAction->setChecked(o.protectedArea);
  soundEffectsAction->setChecked(o.soundEffects);
  fullScreenAction->setChecked(fullScreen_);
}

void MainWindow::Quit() { close(); }

void MainWindow::ShowHelp() {
  if (!help_) help_ = new HelpWindow();
  help_->ShowContents(this);
}

void MainWindow::ShowProgramInfo() { ShowProgramInfoDialog(this); }

void MainWindow::ShowHighscores() { ShowHighscoreDialog(this, highscores_.path()); }

void MainWindow::ToggleFullScreen() {
  fullScreen_ = !fullScreen_;
  leaveFullScreenAction_->setEnabled(fullScreen_);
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
  if (!windowHandle()->findChild<QObject*>(kWindowStateWatcher, Qt::FindDirectChildrenOnly)) {
    new EventWatcher(windowHandle(), QEvent::WindowStateChange, [this] {
      update();
      for (QWidget* widget : findChildren<QWidget*>()) widget->update();
    }, kWindowStateWatcher);
  }
  activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!AskYesNo(this, MessageType::Confirmation, "Programm beenden?")) {
    event->ignore();
    return;
  }
  roundClockTimer.stop();
  if (help_) help_->close();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (!MarkCursorKey(*event)) QMainWindow::keyPressEvent(event);
}

// The keys that were down when the window lost the keyboard are released elsewhere.
void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) markKeysDown_.clear();
  QMainWindow::changeEvent(event);
}

// The cursor keys act on every press, so a held key walks the cursor on;
// a mark needs a new press.
bool MainWindow::MarkCursorKey(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_I: field_.MoveMarkCursor(0, -1); return true;
    case Qt::Key_J: field_.MoveMarkCursor(-1, 0); return true;
    case Qt::Key_K: field_.MoveMarkCursor(0, 1); return true;
    case Qt::Key_L: field_.MoveMarkCursor(1, 0); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:  // on the keypad
      // A held key repeats as presses, on X11 not flagged by Qt: a mark key
      // counts again once the key filter has passed on its real release.
      if (event.isAutoRepeat() || !markKeysDown_.insert(key).second) return true;
      // A hidden cursor is shown first: no mark on a square the player cannot see.
      if (field_.MarkCursorShown()) {
        const Square square = field_.MarkCursorSquare();
        Run([&] { game_.Mark(square); });
      } else {
        field_.MoveMarkCursor(0, 0);
      }
      return true;
    default: return false;
  }
}

void MainWindow::KeyReleased(int key) {
  markKeysDown_.erase(key);
  if (const std::optional<Direction> direction = DirectionOfKey(key)) {
    Run([&] { game_.Move(*direction); });
  } else if (key == Qt::Key_W) {
    Run([this] { game_.Continue(); });
  }
}

}  // namespace quadrilla
