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
#include <algorithm>
#include <exception>

#include "shell/helpwindow.h"
#include "shell/keyrelease.h"
#include "shell/panels.h"
#include "shell/pictures.h"
#include "shell/programinfo.h"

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
    {"Image2", {56, 56, 250, 250}, 0, ":/pictures/pause.png"},
    {"DXDraw1", {0, 0, kFieldPixels, kFieldPixels}, 0, nullptr},
    {"Image1", {277, 364, 350, 64}, 0, ":/pictures/title.png"},
    {"SpeedButton1", {48, 364, 22, 22}, 0, nullptr},
    {"SpeedButton4", {26, 386, 22, 22}, 0, nullptr},
    {"SpeedButton6", {48, 386, 22, 22}, 11, nullptr},
    {"SpeedButton3", {70, 386, 22, 22}, 0, nullptr},
    {"SpeedButton2", {48, 408, 22, 22}, 0, nullptr},
    {"Label7", {368, 8, 40, 13}, 11, nullptr},
    {"Panel1", {368, 24, 53, 297}, 0, nullptr},
    {"Label5", {426, 48, 27, 13}, 11, nullptr},
    {"Panel6", {426, 64, 91, 41}, 21, nullptr},
    {"Label4", {426, 120, 60, 13}, 11, nullptr},
    {"Panel5", {426, 136, 91, 41}, 21, nullptr},
    {"Label3", {426, 192, 40, 13}, 11, nullptr},
    {"Panel4", {426, 208, 91, 41}, 21, nullptr},
    {"Label2", {426, 264, 45, 13}, 11, nullptr},
    {"Panel3", {426, 280, 91, 41}, 21, nullptr},
    {"Label6", {522, 8, 49, 13}, 11, nullptr},
    {"Panel2", {522, 24, 53, 297}, 0, nullptr},
};
constexpr QSize kGlyphSize{18, 18};  // the arrows' hands

// Calls `onResize` after every resize of the widget it watches.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QWidget* watched, std::function<void()> onResize)
      : QObject(watched), onResize_(std::move(onResize)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    return false;
  }

 private:
  std::function<void()> onResize_;
};

}  // namespace

TForm1::TForm1(QWidget* parent, const QString& highscorePath, std::uint64_t seed)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      random_(seed),
      dialogs_(this),
      highscore_(this, highscorePath),
      highscorePath_(highscorePath),
      field_(sound_),
      game_(Game::Devices{field_, sound_, dialogs_, highscore_, ticks_, random_}) {
  field_.SetGameState(&game_.state());
  setObjectName("Form1");
  setWindowTitle("Quadrilla V1.11");
  setFocusPolicy(Qt::StrongFocus);
  // A held key acts once, on its real release.
  new KeyReleaseFilter(this, [this](int key) { FormKeyUp(key); }, ReleaseWaitForThisPlatform());

  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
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

  Timer1.setObjectName("Timer1");
  Timer1.setInterval(20);
  Timer1.setTimerType(Qt::PreciseTimer);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    Guarded([this] { game_.Timer1Timer(); });
    MirrorState();
  });
  connect(&field_, &PlayFieldWidget::frameLoopChanged, this, [this] { UpdateRoundClock(); });
  soundIdle_.setInterval(5000);
  soundIdle_.setTimerType(Qt::VeryCoarseTimer);
  connect(&soundIdle_, &QTimer::timeout, this, [this] { sound_.ReleaseDeviceIfIdle(); });
  soundIdle_.start();

  field_.SetPlayerMoveHandler([this] { Guarded([this] { game_.PlayerMoveHandler(); }); });
  connect(&field_, &PlayFieldWidget::mousePressed, this, [this](MouseButton button, int x, int y) {
    Run([&] { game_.DXDraw1MouseDown(button, x, y); });
  });
  connect(&field_, &PlayFieldWidget::frameMoved, this, [this] {
    if (game_.state().controls.Timer1 && !Timer1.isActive()) Guarded([this] { game_.Timer1Timer(); });
    MirrorState();
  });

  MirrorState(true);
}

TForm1::~TForm1() {
  Timer1.stop();
  delete help_;
}

void TForm1::CreateControls(QWidget* client) {
  auto named = [](QWidget* w, const char* name) {
    w->setObjectName(name);
    w->setFocusPolicy(Qt::NoFocus);
  };

  // The pause picture lies under the play field and shows while the field is 1x1.
  Image2 = new QLabel(client);
  named(Image2, "Image2");
  DXDraw1 = &field_;
  field_.setParent(client);
  named(DXDraw1, "DXDraw1");
  field_.show();  // a new parent hides a widget
  field_.raise();
  Image1 = new QLabel(client);
  named(Image1, "Image1");

  auto arrow = [&](const char* name, const QString& picture) {
    auto* button = new QToolButton(client);
    named(button, name);
    // Both sizes of each glyph, so that an enlarged button shows the fine one.
    QIcon icon;
    for (const QString& file : {":/pictures/" + picture + ".png", ":/pictures/" + picture + "_disabled.png"}) {
      const QIcon::Mode mode = file.endsWith("_disabled.png") ? QIcon::Disabled : QIcon::Normal;
      icon.addFile(file, QSize(), mode);
      icon.addFile(HiresPath(file), QSize(), mode);
    }
    button->setIcon(icon);
    button->setEnabled(false);
    return button;
  };
  SpeedButton1 = arrow("SpeedButton1", "arrow_up");
  SpeedButton4 = arrow("SpeedButton4", "arrow_left");
  SpeedButton3 = arrow("SpeedButton3", "arrow_right");
  SpeedButton2 = arrow("SpeedButton2", "arrow_down");
  SpeedButton6 = new QToolButton(client);
  named(SpeedButton6, "SpeedButton6");
  SpeedButton6->setText("W");
  SpeedButton6->setEnabled(false);
  for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6}) {
    // A light button face on the black window; the W in red while enabled.
    QPalette pal = QGuiApplication::palette();
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    if (button == SpeedButton6) {
      pal.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
      pal.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
    }
    button->setPalette(pal);
  }
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { Run([this] { game_.SpeedButton1Click(); }); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { Run([this] { game_.SpeedButton2Click(); }); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { Run([this] { game_.SpeedButton3Click(); }); });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { Run([this] { game_.SpeedButton4Click(); }); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { Run([this] { game_.SpeedButton6Click(); }); });

  auto label = [&](const char* name, const QString& text) {
    auto* l = new QLabel(text, client);
    named(l, name);
    return l;
  };
  Label7 = label("Label7", "Leben:");
  Label5 = label("Label5", "Zeit:");
  Label4 = label("Label4", "Gefunden:");
  Label3 = label("Label3", "Fehler:");
  Label2 = label("Label2", "Punkte:");
  Label6 = label("Label6", "Bedroht:");

  auto column = [&](const char* name) {
    auto* panel = new BevelPanel(client);
    named(panel, name);
    panel->setColor(Qt::black);
    return panel;
  };
  Panel1 = column("Panel1");
  Panel2 = column("Panel2");
  for (int i = 0; i < 6; ++i) {
    d[i] = new QLabel(Panel1);
    d[i]->setObjectName(QString("d%1").arg(i + 1));
    b[i] = new QLabel(Panel2);
    b[i]->setObjectName(QString("b%1").arg(i + 1));
  }

  auto counter = [&](const char* name) {
    auto* panel = new BevelPanel(client);
    named(panel, name);
    panel->setColor(QColor(0, 64, 0));
    panel->setTextColor(QColor(0, 255, 0));
    panel->setCaption("0");
    return panel;
  };
  Panel6 = counter("Panel6");
  Panel5 = counter("Panel5");
  Panel4 = counter("Panel4");
  Panel3 = counter("Panel3");

  PlaceControls(1, QPoint(0, 0));
  // Full screen lays the controls out anew whenever the client area's size changes.
  new ResizeWatcher(client, [this] { LayOutControls(); });
}

void TForm1::PlaceControls(int scale, QPoint origin) {
  QWidget* client = centralWidget();
  for (const ControlPlace& place : kControlPlaces) {
    auto* w = client->findChild<QWidget*>(place.name, Qt::FindDirectChildrenOnly);
    const QRect rect(origin + place.rect.topLeft() * scale, place.rect.size() * scale);
    if (w == DXDraw1) {
      // The field's own size follows the rules (1x1 while paused); only its zoom is the layout's.
      field_.SetZoom(scale);
      field_.move(rect.topLeft());
      continue;
    }
    w->setGeometry(rect);
    if (place.fontPixels > 0) {
      QFont font = BoldFont(place.fontPixels * scale);
      if (auto* label = qobject_cast<QLabel*>(w)) NarrowToFit(font, label->text(), rect.width());
      w->setFont(font);
    }
    if (place.picture) static_cast<QLabel*>(w)->setPixmap(LoadPicture(place.picture, scale));
    if (auto* button = qobject_cast<QToolButton*>(w)) button->setIconSize(kGlyphSize * scale);
    if (auto* panel = qobject_cast<BevelPanel*>(w)) panel->setScale(scale);
  }

  const QPixmap life = LoadPicture(":/pictures/life.png", scale);
  for (int i = 0; i < 6; ++i) {
    const QRect slot = SlotRect(i);
    d[i]->setGeometry(QRect(slot.topLeft() * scale, slot.size() * scale));
    d[i]->setPixmap(life);
    b[i]->setGeometry(d[i]->geometry());
  }
  for (Kind kind : kKindsInDisplayOrder)
    threatIcons_[static_cast<int>(kind)] = LoadPicture(ThreatPicture(kind), scale);
  ShowThreatSlots(game_.state().controls.threatSlots);
  scale_ = scale;
  origin_ = origin;
}

void TForm1::LayOutControls() {
  const QSize area = centralWidget()->size();
  const bool full = game_.state().options.OptionFullScreen;
  const int scale = full ? FullScreenScale(area) : 1;
  const QPoint origin = full ? FullScreenPlacement(area).topLeft() : QPoint(0, 0);
  if (scale != scale_ || origin != origin_) PlaceControls(scale, origin);
}

int TForm1::FullScreenScale(QSize area) {
  return std::max(1, std::min(area.width() / kClientSize.width(), area.height() / kClientSize.height()));
}

QRect TForm1::FullScreenPlacement(QSize area) {
  const QSize size = kClientSize * FullScreenScale(area);
  const QSize spare = area - size;
  return QRect(QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)), size);
}

void TForm1::ShowThreatSlots(const KindList& threats) {
  for (int i = 0; i < 6; ++i) {
    if (i < threats.count)
      b[i]->setPixmap(threatIcons_[static_cast<int>(threats.kinds[i])]);
    else
      b[i]->clear();
  }
}

void TForm1::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  auto item = [this](QMenu* menu, const char* name, const QString& caption, auto handler,
                     const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
    return action;
  };
  auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

  QMenu* spiel = bar->addMenu("&Spiel");
  spiel->setObjectName("Spiel1");
  Neu1 = item(spiel, "Neu1", "&Neu", [this] { game_.Neu1Click(); });
  NeuesRtsel1 = item(spiel, "NeuesRtsel1", "Neues &Rätsel", [this] { game_.NeuesRtsel1Click(); });
  Highscoreanzeigen1 = item(spiel, "Highscoreanzeigen1", "&Highscore anzeigen", [this] { Highscoreanzeigen1Click(); });
  separator(spiel, "N4");
  Pause1 = item(spiel, "Pause1", "&Pause", [this] { game_.Pause1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
  Weiter1 = item(spiel, "Weiter1", "&Weiter", [this] { game_.Weiter1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_W));
  separator(spiel, "N1");
  Beenden1 = item(spiel, "Beenden1", "&Beenden", [this] { Beenden1Click(); });

  QMenu* optionen = bar->addMenu("&Optionen");
  optionen->setObjectName("Optionen1");
  QMenu* dauer = optionen->addMenu("&Rundendauer");
  dauer->setObjectName("Rundendauer1");
  dauer->menuAction()->setObjectName("Rundendauer1");
  durationGroup_ = new QActionGroup(this);
  norm = item(dauer, "norm", "&Normal 300 sec.", [this] { game_.normClick(RoundDuration::norm); });
  fgs = item(dauer, "fgs", "&Fortgeschritten 200 sec.", [this] { game_.normClick(RoundDuration::fgs); });
  gen = item(dauer, "gen", "&Genie 150 sec.", [this] { game_.normClick(RoundDuration::gen); });
  for (QAction* a : {norm, fgs, gen}) {
    a->setCheckable(true);
    durationGroup_->addAction(a);
  }
  separator(optionen, "N7");
  setsGroup_ = new QActionGroup(this);
  fig1 = item(optionen, "fig1", "&Normal (1 Figurensatz wird versteckt)", [this] { game_.fig1Click(); });
  fig2 = item(optionen, "fig2", "&Doppelte Dröhnung (2 Figurensätze werden versteckt)", [this] { game_.fig2Click(); });
  for (QAction* a : {fig1, fig2}) {
    a->setCheckable(true);
    setsGroup_->addAction(a);
  }
  separator(optionen, "N6");
  gb = item(optionen, "gb", "&Geschützter Bereich", [this] { game_.gbClick(); });
  separator(optionen, "N5");
  Soundeffekte1 = item(optionen, "Soundeffekte1", "&Soundeffekte", [this] { game_.Soundeffekte1Click(); });
  OptionFullScreen = item(optionen, "OptionFullScreen", "&Vollbild", [this] { OptionFullScreenClick(); },
                          QKeySequence(Qt::Key_F4));
  for (QAction* a : {gb, Soundeffekte1, OptionFullScreen}) a->setCheckable(true);
  // Esc leaves full screen too, as everywhere else on the desktop.
  leaveFullScreen_ = new QAction(this);
  leaveFullScreen_->setObjectName("LeaveFullScreen");
  leaveFullScreen_->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(leaveFullScreen_, &QAction::triggered, this, [this] { Run([this] { OptionFullScreenClick(); }); });
  addAction(leaveFullScreen_);

  QMenu* hilfe = bar->addMenu("&Hilfe");
  hilfe->setObjectName("Hilfe1");
  Hilfe2 = item(hilfe, "Hilfe2", "&Hilfe", [this] { Hilfe2Click(); }, QKeySequence(Qt::Key_F1));
  separator(hilfe, "N3");
  Programminfo1 = item(hilfe, "Programminfo1", "&Programminfo", [this] { Programminfo1Click(); },
                       QKeySequence(Qt::Key_F2));
}

bool TForm1::FormCreate(QSize screen) {
  // The width is tested first, as the screen's metrics are read.
  if (screen.width() < 800 || screen.height() < 600) {
    ShowMessage(nullptr, MessageType::Error, kScreenTooSmall);
    return false;
  }
  // The help is built in; the play field starts disabled (the rules' controls say so).
  MirrorState(true);
  try {
    highscore_.WriteDefaultFileIfMissing();
  } catch (const std::exception& e) {
    // Start-up ends here; the window still opens, with no board drawn yet.
    ShowError(QString::fromUtf8(e.what()));
    return true;
  }
  ShowProgramInfo(this);
  // The generator was seeded once, from a varying source, when the window
  // was built: before this point, so that a start-up cut short by a
  // high-score file error still deals varied puzzles.
  Run([this] { game_.MakeEmptyBoard(); });
  return true;
}

void TForm1::ShowCentred() {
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

bool TForm1::Guarded(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {  // HighscoreError among them
    ShowError(QString::fromUtf8(e.what()));
  }
  return false;
}

void TForm1::Run(const std::function<void()>& command) {
  Guarded(command);
  MirrorState(true);
}

// The round clock's 20 ms events ride on the frame loop's wake-ups while
// that runs: one wake-up of the process instead of two every 20 ms. The
// clock measures whole seconds on the tick counter, so which 20 ms event
// counts a second makes no difference. While the frame loop stands still
// (another application is active) the clock's own timer takes over, so the
// round time goes on as before.
void TForm1::UpdateRoundClock() {
  const bool ownTimer = game_.state().controls.Timer1 && !field_.FrameLoopRunning();
  if (ownTimer == Timer1.isActive()) return;
  if (ownTimer)
    Timer1.start();
  else
    Timer1.stop();
}

bool TForm1::RoundClockRunning() const { return game_.state().controls.Timer1; }

void TForm1::ShowError(const QString& text) { ShowMessage(this, MessageType::Error, text); }

void TForm1::MirrorState(bool force) {
  const GameState& s = game_.state();
  const Controls& c = s.controls;
  if (force || !mirrored_ || !(c == lastControls_)) {
    NeuesRtsel1->setEnabled(c.NeuesRtsel1);
    Pause1->setEnabled(c.Pause1);
    Weiter1->setEnabled(c.Weiter1);
    SpeedButton1->setEnabled(c.SpeedButton1);
    SpeedButton2->setEnabled(c.SpeedButton2);
    SpeedButton3->setEnabled(c.SpeedButton3);
    SpeedButton4->setEnabled(c.SpeedButton4);
    SpeedButton6->setEnabled(c.SpeedButton6);
    field_.setEnabled(c.DXDraw1);
    if (field_.FieldSize() != QSize(c.DXDraw1Width, c.DXDraw1Height))
      field_.SetFieldSize(c.DXDraw1Width, c.DXDraw1Height);
    UpdateRoundClock();
    for (int i = 0; i < 6; ++i) d[i]->setVisible(c.lives[i]);
    Panel3->setCaption(QString::number(c.Panel3));
    Panel4->setCaption(QString::number(c.Panel4));
    Panel5->setCaption(QString::number(c.Panel5));
    Panel6->setCaption(QString::number(c.Panel6));
    Panel6->setTextColor(TimeColourOf(c.Panel6Colour));
    ShowThreatSlots(c.threatSlots);
    lastControls_ = c;
  }
  // Forced after every command: a menu click has already moved Qt's own
  // check mark, which the rules may have declined.
  const Options& o = s.options;
  if (force || !mirrored_ || !(o == lastOptions_)) {
    norm->setChecked(o.duration == RoundDuration::norm);
    fgs->setChecked(o.duration == RoundDuration::fgs);
    gen->setChecked(o.duration == RoundDuration::gen);
    fig1->setChecked(o.sets == FigureSets::fig1);
    fig2->setChecked(o.sets == FigureSets::fig2);
    gb->setChecked(o.gb);
    Soundeffekte1->setChecked(o.Soundeffekte1);
    OptionFullScreen->setChecked(o.OptionFullScreen);
    leaveFullScreen_->setEnabled(o.OptionFullScreen);
    lastOptions_ = o;
  }
  mirrored_ = true;
}

void TForm1::Beenden1Click() { close(); }

void TForm1::Hilfe2Click() {
  if (!help_) help_ = new HelpWindow();
  help_->ShowContents(this);
}

void TForm1::Programminfo1Click() { ShowProgramInfo(this); }

void TForm1::Highscoreanzeigen1Click() { ShowHighscoreDialog(this, highscorePath_); }

void TForm1::OptionFullScreenClick() {
  Options& options = game_.state().options;
  options.OptionFullScreen = !options.OptionFullScreen;
  // The round, the sprites and the frame loop go on untouched; the window
  // only changes size, and the controls are laid out anew when it has.
  if (options.OptionFullScreen) {
    windowGeometry_ = saveGeometry();
    showFullScreen();
  } else {
    showNormal();
    restoreGeometry(windowGeometry_);
  }
  LayOutControls();
  activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!AskYesNo(this, MessageType::Confirmation, "Programm beenden?")) {
    event->ignore();
    return;
  }
  Timer1.stop();
  if (help_) help_->close();
  event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!MarkCursorKey(*event)) QMainWindow::keyPressEvent(event);
}

// The keys that were down when the window lost the keyboard are released elsewhere.
void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) markKeysDown_.clear();
  QMainWindow::changeEvent(event);
}

// The cursor keys act on every press, so a held key walks the cursor on;
// a mark needs a new press.
bool TForm1::MarkCursorKey(const QKeyEvent& event) {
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
      if (field_.MarkCursorShown())
        field_.PressAtMarkCursor();  // through the field's press, as a left click there
      else
        field_.MoveMarkCursor(0, 0);
      return true;
    default: return false;
  }
}

void TForm1::FormKeyUp(int key) {
  markKeysDown_.erase(key);
  GameKey gameKey;
  switch (key) {
    case Qt::Key_Left: gameKey = GameKey::Left; break;
    case Qt::Key_Right: gameKey = GameKey::Right; break;
    case Qt::Key_Up: gameKey = GameKey::Up; break;
    case Qt::Key_Down: gameKey = GameKey::Down; break;
    case Qt::Key_W: gameKey = GameKey::W; break;
    default: return;
  }
  Run([&] { game_.FormKeyUp(gameKey); });
}

}  // namespace quadrilla
