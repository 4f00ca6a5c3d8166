#include "shell/mainwindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <QWindow>
#include <exception>

#include "shell/fonts.h"
#include "shell/highscore/dialog.h"
#include "shell/highscore/store.h"
#include "shell/keyboard.h"
#include "shell/messageboxes.h"
#include "shell/panels.h"
#include "shell/pictures.h"
#include "shell/programinfo.h"
#include "shell/version.h"
#include "shell/windowplacement.h"

namespace quadrilla {
namespace {

const QString kScreenTooSmall =
    "Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von mindestens 800 x 600 "
    "Pixel. Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung.";

QColor TimeColourOf(TimeColour colour) {
  switch (colour) {
    case TimeColour::Lime: return QColor(0, 255, 0);
    case TimeColour::Yellow: return QColor(255, 255, 0);
    case TimeColour::Red: return QColor(255, 0, 0);
  }
  return QColor(0, 255, 0);
}

// The picture a control shows, if it is a picture.
std::optional<WindowPicture> PictureOf(Control control) {
  switch (control) {
    case Control::PausePicture: return WindowPicture::Pause;
    case Control::TitleLogo: return WindowPicture::Title;
    default: return std::nullopt;
  }
}

// The labels are as wide as their text in MS Sans Serif; DejaVu Sans is
// wider, so the font is narrowed until the text fits (measured at each
// size: glyph widths round differently at every pixel height).
void NarrowToFit(QFont& font, const QString& text, int width) {
  for (int stretch = 99; stretch >= 50 && QFontMetrics(font).horizontalAdvance(text) > width; --stretch)
    font.setStretch(stretch);
}

constexpr QSize kGlyphSize{18, 18};  // the arrows' hands

struct ArrowButton {
  Control control;
  Direction direction;
};
constexpr ArrowButton kArrows[] = {{Control::UpButton, Direction::Up},
                                   {Control::DownButton, Direction::Down},
                                   {Control::RightButton, Direction::Right},
                                   {Control::LeftButton, Direction::Left}};

struct Caption {
  Control control;
  const char* text;
};
constexpr Caption kCaptions[] = {{Control::LivesLabel, "Leben:"},     {Control::TimeLabel, "Zeit:"},
                                 {Control::FoundLabel, "Gefunden:"},  {Control::ErrorsLabel, "Fehler:"},
                                 {Control::ScoreLabel, "Punkte:"},    {Control::ThreatsLabel, "Bedroht:"}};
constexpr Control kCounters[] = {Control::TimeCounter, Control::FoundCounter, Control::ErrorCounter,
                                 Control::ScoreCounter};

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
      round_({field_, devices.sound, devices.random, devices.ticks, devices.highscores}, this) {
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

  CreateControls(client);
  SpeakToScreenReaders(client);
  menu_ = new GameMenu(*this);
  WireControls();
  MirrorState();
}

MainWindow::~MainWindow() { delete help_; }

void MainWindow::CreateControls(QWidget* client) {
  auto add = [&](Control control, QWidget* widget) {
    widget->setObjectName(PlaceOf(control).name);
    widget->setFocusPolicy(Qt::NoFocus);
    controls_[static_cast<int>(control)] = widget;
  };
  // The pause picture lies under the play field and shows while the field hides.
  add(Control::PausePicture, new QLabel(client));
  field_.setParent(client);
  add(Control::PlayField, &field_);
  field_.show();  // a new parent hides a widget
  add(Control::TitleLogo, new QLabel(client));

  for (const ArrowButton& arrow : kArrows) add(arrow.control, new QToolButton(client));
  add(Control::ContinueButton, new QToolButton(client));
  As<QToolButton>(Control::ContinueButton)->setText("W");
  for (Control c : {Control::UpButton, Control::DownButton, Control::RightButton, Control::LeftButton,
                    Control::ContinueButton}) {
    // A light button face on the black window; the W in red while enabled.
    QPalette pal = QGuiApplication::palette();
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    if (c == Control::ContinueButton) {
      pal.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
      pal.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
    }
    Widget(c)->setPalette(pal);
    Widget(c)->setEnabled(false);
  }

  for (const Caption& caption : kCaptions) add(caption.control, new QLabel(caption.text, client));
  for (Control column : {Control::LivesPanel, Control::ThreatsPanel}) {
    auto* panel = new BevelPanel(client);
    panel->setColor(Qt::black);
    add(column, panel);
  }
  for (int i = 0; i < kLives; ++i) {
    lifeIcons_[i] = new QLabel(Widget(Control::LivesPanel));
    lifeIcons_[i]->setObjectName(QString("lifeIcon%1").arg(i + 1));
  }
  for (int i = 0; i < kKindCount; ++i) {
    threatIcons_[i] = new QLabel(Widget(Control::ThreatsPanel));
    threatIcons_[i]->setObjectName(QString("threatIcon%1").arg(i + 1));
  }
  for (Control counter : kCounters) {
    auto* panel = new BevelPanel(client);
    panel->setColor(QColor(0, 64, 0));
    panel->setTextColor(QColor(0, 255, 0));
    panel->setCaption("0");
    add(counter, panel);
  }
  field_.raise();

  PlaceControls(1, QPoint(0, 0));
  // A larger client area (full screen, maximised, dragged larger) lays the controls out anew.
  new EventWatcher(client, QEvent::Resize, [this] { LayOutControls(); });
}

void MainWindow::SpeakToScreenReaders(QWidget* client) {
  screenReader_.emplace(
      a11y::ScreenReader::Controls{
          &field_, Widget(Control::ThreatsPanel),
          {Widget(Control::TimeCounter), Widget(Control::FoundCounter), Widget(Control::ErrorCounter),
           Widget(Control::ScoreCounter), Widget(Control::LivesPanel)},
          Widget(Control::UpButton), Widget(Control::DownButton), Widget(Control::RightButton),
          Widget(Control::LeftButton), Widget(Control::ContinueButton), Widget(Control::TitleLogo),
          Widget(Control::PausePicture), client},
      game().state());
}

void MainWindow::WireControls() {
  connect(&round_, &RoundController::stateChanged, this, &MainWindow::MirrorState);
  for (const ArrowButton& arrow : kArrows) {
    const Direction direction = arrow.direction;
    connect(As<QToolButton>(arrow.control), &QToolButton::clicked, this, [this, direction] { round_.Move(direction); });
  }
  connect(As<QToolButton>(Control::ContinueButton), &QToolButton::clicked, &round_, &RoundController::Continue);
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
  const Options& options = game().state().options;
  switch (item) {
    case MenuItem::NewGame: round_.NewGame(); break;
    case MenuItem::NewPuzzle: round_.NewPuzzle(); break;
    case MenuItem::Hint: round_.Hint(); break;
    case MenuItem::ShowHighscores: ShowHighscoreDialog(this, highscores_); break;
    case MenuItem::Pause: round_.Pause(); break;
    case MenuItem::Resume: round_.Resume(); break;
    case MenuItem::Quit: close(); break;
    case MenuItem::NormalDuration: round_.SetRoundDuration(RoundDuration::Normal); break;
    case MenuItem::AdvancedDuration: round_.SetRoundDuration(RoundDuration::Advanced); break;
    case MenuItem::GeniusDuration: round_.SetRoundDuration(RoundDuration::Genius); break;
    case MenuItem::OneSet: round_.SetFigureSets(FigureSets::One); break;
    case MenuItem::TwoSets: round_.SetFigureSets(FigureSets::Two); break;
    case MenuItem::ProtectedArea: round_.SetProtectedArea(!options.protectedArea); break;
    case MenuItem::NoGuessing: round_.SetNoGuessing(!options.noGuessing); break;
    case MenuItem::SoundEffects: round_.ToggleSound(); break;
    case MenuItem::FullScreen:
    case MenuItem::LeaveFullScreen: ToggleFullScreen(); break;
    case MenuItem::Help: ShowHelp(); break;
    case MenuItem::ProgramInfo: ShowProgramInfoDialog(this); break;
  }
  // A menu click has moved Qt's own check mark, which the rules may have declined.
  MirrorOptions();
}

void MainWindow::PlaceControls(int scale, QPoint origin) {
  for (int i = 0; i < kControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    QWidget* w = Widget(control);
    const QRect rect = ScaledRect(control, scale, origin);
    w->setGeometry(rect);
    if (auto* button = qobject_cast<QToolButton*>(w)) button->setIconSize(kGlyphSize * scale);
    if (auto* panel = qobject_cast<BevelPanel*>(w)) panel->setScale(scale);
    if (!dressed_) continue;
    if (const int pixels = PlaceOf(control).fontPixels; pixels > 0) {
      QFont font = BoldFont(pixels * scale);
      if (auto* label = qobject_cast<QLabel*>(w)) NarrowToFit(font, label->text(), rect.width());
      w->setFont(font);
    }
    if (const auto picture = PictureOf(control)) static_cast<QLabel*>(w)->setPixmap(LoadPicture(*picture, scale));
  }
  field_.SetZoom(scale);
  for (int i = 0; i < kLives; ++i) {
    const QRect slot = SlotRect(i);
    lifeIcons_[i]->setGeometry(QRect(slot.topLeft() * scale, slot.size() * scale));
    if (i < kKindCount) threatIcons_[i]->setGeometry(lifeIcons_[i]->geometry());
  }
  scale_ = scale;
  origin_ = origin;
  if (!dressed_) return;
  const QPixmap life = LoadPicture(WindowPicture::Life, scale);
  for (QLabel* icon : lifeIcons_) icon->setPixmap(life);
  for (Kind kind : kKindsInDisplayOrder)
    threatPictures_[static_cast<int>(kind)] = LoadPicture(PictureOfThreat(kind), scale);
  ShowThreats(game().state().ThreatsShown());
}

void MainWindow::DressControls() {
  if (dressed_) return;
  dressed_ = true;
  for (const ArrowButton& arrow : kArrows) As<QToolButton>(arrow.control)->setIcon(ArrowIcon(arrow.direction));
  PlaceControls(scale_, origin_);
}

void MainWindow::showEvent(QShowEvent* event) {
  DressControls();
  QMainWindow::showEvent(event);
}

void MainWindow::LayOutControls() {
  const QRect placement = PlacementIn(centralWidget()->size());
  const int scale = ScaleFor(centralWidget()->size());
  if (scale != scale_ || placement.topLeft() != origin_) PlaceControls(scale, placement.topLeft());
}

// The icons of the threatening kinds from the top, without gaps; the slots
// below them blank.
void MainWindow::ShowThreats(const KindList& threats) {
  for (int i = 0; i < kKindCount; ++i) {
    if (i < threats.count)
      threatIcons_[i]->setPixmap(threatPictures_[static_cast<int>(threats.kinds[i])]);
    else
      threatIcons_[i]->clear();
  }
}

void MainWindow::ShowCounters(const GameState& s) {
  auto* time = As<BevelPanel>(Control::TimeCounter);
  time->setCaption(QString::number(s.secondsLeft));
  time->setTextColor(TimeColourOf(s.TimeColourShown()));
  As<BevelPanel>(Control::FoundCounter)->setCaption(QString::number(s.found));
  As<BevelPanel>(Control::ErrorCounter)->setCaption(QString::number(s.errors));
  As<BevelPanel>(Control::ScoreCounter)->setCaption(QString::number(s.score));
}

bool MainWindow::StartUp(QSize screen) {
  // The width is tested first, as the screen's metrics are read.
  if (screen.width() < 800 || screen.height() < 600) {
    ShowMessage(nullptr, MessageType::Error, kScreenTooSmall);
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
  ShowProgramInfoDialog(this, [this] { DressControls(); });
  return true;
}

void MainWindow::ShowCentred() {
  ensurePolished();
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
  if (!mirrored_ || !(*mirrored_ == s)) {
    MirrorControls(game().controls());
    // Lives go from the top of the column: the icons left are the bottom ones.
    for (int i = 0; i < kLives; ++i) lifeIcons_[i]->setVisible(i >= kLives - s.lives);
    ShowCounters(s);
    field_.ShowHint(s.hint ? std::optional(s.hint->square) : std::nullopt, s.hint && s.hint->figure);
    if (!mirrored_ || !(mirrored_->ThreatsShown() == s.ThreatsShown())) ShowThreats(s.ThreatsShown());
    mirrored_ = s;
    screenReader_->Follow(s);
  }
  MirrorOptions();
}

void MainWindow::MirrorControls(const Controls& c) {
  (*menu_)[MenuItem::NewPuzzle].setEnabled(c.newPuzzle);
  (*menu_)[MenuItem::Hint].setEnabled(c.marks);
  (*menu_)[MenuItem::Pause].setEnabled(c.pause);
  (*menu_)[MenuItem::Resume].setEnabled(c.resume);
  for (const ArrowButton& arrow : kArrows) Widget(arrow.control)->setEnabled(c.arrows);
  Widget(Control::ContinueButton)->setEnabled(c.continueRound);
  field_.setEnabled(c.marks);
  // While paused the field hides and the pause picture under it shows.
  field_.setVisible(!c.paused);
}

void MainWindow::MirrorOptions() {
  const Options& o = game().state().options;
  const GameMenu& m = *menu_;
  m[MenuItem::NormalDuration].setChecked(o.duration == RoundDuration::Normal);
  m[MenuItem::AdvancedDuration].setChecked(o.duration == RoundDuration::Advanced);
  m[MenuItem::GeniusDuration].setChecked(o.duration == RoundDuration::Genius);
  m[MenuItem::OneSet].setChecked(o.sets == FigureSets::One);
  m[MenuItem::TwoSets].setChecked(o.sets == FigureSets::Two);
  m[MenuItem::ProtectedArea].setChecked(o.protectedArea);
  m[MenuItem::NoGuessing].setChecked(o.noGuessing);
  m[MenuItem::SoundEffects].setChecked(o.soundEffects);
  m[MenuItem::FullScreen].setChecked(fullScreen_);
  m[MenuItem::LeaveFullScreen].setEnabled(fullScreen_);
}

void MainWindow::ShowHelp() {
  if (!help_) help_ = new HelpWindow();
  help_->ShowContents(this);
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

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!AskYesNo(this, MessageType::Confirmation, "Programm beenden?")) {
    event->ignore();
    return;
  }
  round_.StopClock();
  if (help_) help_->close();
  event->accept();
}

}  // namespace quadrilla
