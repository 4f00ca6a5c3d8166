#include "shell/windowcontrols.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QToolButton>
#include <optional>

#include "playfield/playfield.h"
#include "shell/fonts.h"
#include "shell/panels.h"
#include "shell/pictures.h"

namespace quadrilla {
namespace {

QColor TimeColourOf(TimeColour colour) {
  switch (colour) {
    case TimeColour::Lime: return QColor(0, 255, 0);
    case TimeColour::Yellow: return QColor(255, 255, 0);
    case TimeColour::Red: return QColor(255, 0, 0);
  }
  // Reached only by a value that none of the cases names; it then counts as lime.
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

// The labels' designed widths are narrow for DejaVu Sans, so the font is
// narrowed until the text fits (measured at each
// size: glyph widths round differently at every pixel height).
void NarrowToFit(QFont& font, const QString& text, int width) {
  // Measures before it narrows, so a text that fits keeps its normal width. A text too wide even
  // at 50 stays at 50.
  for (int stretch = 99; stretch >= 50 && QFontMetrics(font).horizontalAdvance(text) > width; --stretch)
    font.setStretch(stretch);
}

// A label that shows a picture from its top-left corner: on a desktop of
// fractional scale the label's size is rounded to the pixel grid, and a
// centred picture would start between two device pixels.
QLabel* PictureLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

struct Caption {
  Control control;
  const char* text;
};
// In German, translated as the labels are made.
constexpr Caption kCaptions[] = {{Control::LivesLabel, QT_TRANSLATE_NOOP("Panel", "Leben:")},
                                 {Control::TimeLabel, QT_TRANSLATE_NOOP("Panel", "Zeit:")},
                                 {Control::FoundLabel, QT_TRANSLATE_NOOP("Panel", "Gefunden:")},
                                 {Control::ErrorsLabel, QT_TRANSLATE_NOOP("Panel", "Fehler:")},
                                 {Control::ScoreLabel, QT_TRANSLATE_NOOP("Panel", "Punkte:")},
                                 {Control::ThreatsLabel, QT_TRANSLATE_NOOP("Panel", "Bedroht:")}};
constexpr Control kCounters[] = {Control::TimeCounter, Control::FoundCounter, Control::ErrorCounter,
                                 Control::ScoreCounter};

}  // namespace

WindowControls::WindowControls(QWidget* client, PlayField& field) : field_(field) {
  // The pause picture lies under the play field and shows while the field hides.
  Add(Control::PausePicture, PictureLabel(client));
  field_.setParent(client);
  Add(Control::PlayField, &field_);
  field_.show();  // a new parent hides a widget
  Add(Control::TitleLogo, PictureLabel(client));

  for (const ArrowButton& arrow : kArrowButtons) Add(arrow.control, new QToolButton(client));
  Add(Control::ContinueButton, new QToolButton(client));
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
    (*this)[c]->setPalette(pal);
    (*this)[c]->setEnabled(false);
  }

  for (const Caption& caption : kCaptions)
    Add(caption.control, new QLabel(QCoreApplication::translate("Panel", caption.text), client));
  for (Control column : {Control::LivesPanel, Control::ThreatsPanel}) {
    auto* panel = new BevelPanel(client);
    panel->setColor(Qt::black);
    Add(column, panel);
  }
  for (int i = 0; i < kLives; ++i) {
    lifeIcons_[i] = PictureLabel((*this)[Control::LivesPanel]);
    lifeIcons_[i]->setObjectName(QString("lifeIcon%1").arg(i + 1));
  }
  for (int i = 0; i < kKindCount; ++i) {
    threatIcons_[i] = PictureLabel((*this)[Control::ThreatsPanel]);
    threatIcons_[i]->setObjectName(QString("threatIcon%1").arg(i + 1));
  }
  for (Control counter : kCounters) {
    auto* panel = new BevelPanel(client);
    panel->setColor(QColor(0, 64, 0));
    panel->setTextColor(QColor(0, 255, 0));
    panel->setCaption("0");
    Add(counter, panel);
  }
  auto* explanation = new QLabel(client);
  explanation->setWordWrap(true);
  explanation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  explanation->setAutoFillBackground(true);  // the title under it does not show through
  QPalette warm = explanation->palette();  // told from the window's white labels
  warm.setColor(QPalette::WindowText, QColor(255, 220, 150));
  explanation->setPalette(warm);
  explanation->hide();
  Add(Control::Explanation, explanation);
  field_.raise();

  Place(1, QPoint(0, 0));
}

void WindowControls::Add(Control control, QWidget* widget) {
  widget->setObjectName(PlaceOf(control).name);
  widget->setFocusPolicy(Qt::NoFocus);
  controls_[static_cast<int>(control)] = widget;
}


void WindowControls::Place(qreal zoom, QPoint origin, qreal ratio) {
  for (int i = 0; i < kControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    QWidget* w = (*this)[control];
    const QRect rect = ScaledRect(control, zoom, origin, ratio);
    w->setGeometry(rect);
    if (auto* button = qobject_cast<QToolButton*>(w)) button->setIconSize(kGlyphSize * zoom);
    if (auto* panel = qobject_cast<BevelPanel*>(w)) panel->setScale(zoom);
    if (!dressed_) continue;
    if (const int pixels = PlaceOf(control).fontPixels; pixels > 0) {
      QFont font = BoldFont(std::max(1, qRound(pixels * zoom)));
      if (auto* label = qobject_cast<QLabel*>(w)) NarrowToFit(font, label->text(), rect.width());
      w->setFont(font);
    }
    if (const auto picture = PictureOf(control)) static_cast<QLabel*>(w)->setPixmap(LoadPicture(*picture, zoom));
  }
  field_.SetZoom(zoom);
  for (int i = 0; i < kLives; ++i) {
    lifeIcons_[i]->setGeometry(Zoomed(SlotRect(i), zoom, ratio));
    if (i < kKindCount) threatIcons_[i]->setGeometry(lifeIcons_[i]->geometry());
  }
  zoom_ = zoom;
  ratio_ = ratio;
  origin_ = origin;
  FitExplanation();
  if (!dressed_) return;
  const QPixmap life = LoadPicture(WindowPicture::Life, zoom);
  for (QLabel* icon : lifeIcons_) icon->setPixmap(life);
  for (Kind kind : kKindsInDisplayOrder)
    threatPictures_[static_cast<int>(kind)] = LoadPicture(PictureOfThreat(kind), zoom);
  ShowThreats(threatsShown_);
}

void WindowControls::Dress() {
  if (dressed_) return;
  dressed_ = true;
  for (const ArrowButton& arrow : kArrowButtons) As<QToolButton>(arrow.control)->setIcon(ArrowIcon(arrow.direction));
  Place(zoom_, origin_, ratio_);
}

void WindowControls::ShowThreats(const KindList& threats) {
  // Kept for Place to show again; before Dress the pictures are still null and the icons blank.
  // With count 2, icons 0 and 1 get pictures and the rest are cleared.
  threatsShown_ = threats;
  for (int i = 0; i < kKindCount; ++i) {
    if (i < threats.count)
      threatIcons_[i]->setPixmap(threatPictures_[static_cast<int>(threats.kinds[i])]);
    else
      threatIcons_[i]->clear();
  }
}

void WindowControls::ShowExplanation(const QString& sentence) {
  auto* label = As<QLabel>(Control::Explanation);
  if (label->text() == sentence) return;
  label->setText(sentence);
  FitExplanation();
  label->setVisible(!sentence.isEmpty());
  label->raise();
}

// The largest type from 14 designed pixels down to 7 (still read at a
// glance) in which the whole sentence fits its room.
void WindowControls::FitExplanation() {
  auto* label = As<QLabel>(Control::Explanation);
  if (label->text().isEmpty()) return;
  const QRect room(QPoint(), label->size());
  QFont font;
  for (int pixels = 14; pixels >= 7; --pixels) {
    font = BoldFont(std::max(1, qRound(pixels * zoom_)));
    const QRect needed = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, label->text());
    if (needed.height() <= room.height()) break;
  }
  label->setFont(font);
}

void WindowControls::ShowCounters(const GameState& s) {
  auto* time = As<BevelPanel>(Control::TimeCounter);
  time->setCaption(QString::number(s.secondsLeft));
  time->setTextColor(TimeColourOf(s.TimeColourShown()));
  As<BevelPanel>(Control::FoundCounter)->setCaption(QString::number(s.found));
  As<BevelPanel>(Control::ErrorCounter)->setCaption(QString::number(s.errors));
  As<BevelPanel>(Control::ScoreCounter)->setCaption(QString::number(s.score));
}

}  // namespace quadrilla
