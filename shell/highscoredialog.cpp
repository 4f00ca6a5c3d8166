#include "shell/highscoredialog.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include "shell/messageboxes.h"
#include "shell/pictures.h"

namespace quadrilla {
namespace {

constexpr QSize kClientSize(481, 363);
constexpr int kRowTop[kHighscorePlaces] = {136, 176, 216, 256, 296};
constexpr int kRowHeight = 29;

// DejaVu Sans stands in for MS Sans Serif; sizes are pixel heights.
QFont BoldFont(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                  int pixelSize, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);  // a name is shown as typed, never as markup
  label->setGeometry(geometry);
  label->setFont(BoldFont(pixelSize));
  label->setAlignment(alignment);
  return label;
}

}  // namespace

TForm6::TForm6(QWidget* parent, const QString& path)
    // A dialog frame with a title and no buttons in it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), highscore_(this, path) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Highscore"));
  setFixedSize(kClientSize);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(QRect(QPoint(0, 0), kClientSize));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/highscore.png")));  // none yet: the plain form

  for (int i = 0; i < kHighscorePlaces; ++i) {
    const QString number = QString::number(i + 1);
    Label[i] = MakeLabel(this, QStringLiteral("Label") + number, number + QLatin1Char('.'),
                         QRect(112, kRowTop[i], 22, kRowHeight), 24, Qt::AlignLeft | Qt::AlignTop);
    // DejaVu Sans runs wider than the designed face: semi-condensed, "5."
    // fits the designed 22 pixels at the full 24-pixel height.
    QFont narrow = Label[i]->font();
    narrow.setStretch(QFont::SemiCondensed);
    Label[i]->setFont(narrow);
    QPalette red = Label[i]->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label[i]->setPalette(red);
    n[i] = MakeLabel(this, QStringLiteral("n") + number, QStringLiteral("(leer)"), QRect(136, kRowTop[i], 137, kRowHeight),
                     21, Qt::AlignLeft | Qt::AlignBottom);
    p[i] = MakeLabel(this, QStringLiteral("p") + number, QStringLiteral("0"), QRect(278, kRowTop[i], 100, kRowHeight),
                     24, Qt::AlignRight | Qt::AlignTop);
  }

  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QStringLiteral("OK"));
  SpeedButton1->setGeometry(424, 328, 49, 25);
  SpeedButton1->setAutoRaise(true);  // flat
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  SpeedButton1->setFont(BoldFont(13));
  QPalette white = SpeedButton1->palette();
  white.setColor(QPalette::ButtonText, Qt::white);
  white.setColor(QPalette::WindowText, Qt::white);
  SpeedButton1->setPalette(white);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
}

void TForm6::FormActivate() {
  highscore_.LoadFiveRecords();
  const HighscoreTable& table = highscore_.table();
  for (int i = 0; i < kHighscorePlaces; ++i) {
    n[i]->setText(table[i].displayName());
    p[i]->setText(QString::number(table[i].score));
  }
}

void TForm6::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // the window system showing it again
  try {
    FormActivate();
  } catch (const HighscoreError& e) {
    // Shown once the dialog is up, from its own event loop, as the
    // application's error handler would.
    const QString text = QString::fromUtf8(e.what());
    QTimer::singleShot(0, this, [this, text] { ShowMessage(this, MessageType::Error, text); });
  }
}

void TForm6::SpeedButton1Click() { accept(); }

void ShowHighscoreDialog(QWidget* parent, const QString& path) {
  TForm6 form(parent, path);
  CentreOnScreen(form, parent);
  form.exec();
}

}  // namespace quadrilla
