#include "shell/highscore/dialog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include "shell/fonts.h"
#include "shell/highscore/format.h"
#include "shell/highscore/store.h"
#include "shell/layout.h"
#include "shell/messageboxes.h"
#include "shell/pictures.h"
#include "shell/windowplacement.h"
#include "shell/windowzoom.h"

namespace quadrilla {
namespace {

constexpr QSize kDialogSize(481, 363);
constexpr int kRowTop[kHighscorePlaces] = {136, 176, 216, 256, 296};
constexpr int kRowHeight = 29;

// The name a place shows until the file is read (the names read are shown
// as they stand in the file, untranslated).
QString DesignedName() { return QCoreApplication::translate("Highscore", "(leer)"); }

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool ClosesTheList(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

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

HighscoreDialog::HighscoreDialog(QWidget* parent, HighscoreStore& store)
    // A dialog frame with a title and no buttons in it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store) {
  setObjectName(QStringLiteral("HighscoreDialog"));
  setWindowTitle(QCoreApplication::translate("Highscore", "Highscore"));
  background = new QLabel(this);
  background->setObjectName(QStringLiteral("background"));
  background->setGeometry(QRect(QPoint(0, 0), kDialogSize));
  background->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  for (int i = 0; i < kHighscorePlaces; ++i) {
    const QString number = QString::number(i + 1);
    QLabel* place = MakeLabel(this, QStringLiteral("place") + number, number + QLatin1Char('.'),
                              QRect(112, kRowTop[i], 22, kRowHeight), 24, Qt::AlignLeft | Qt::AlignTop);
    // DejaVu Sans runs wider than the designed face: semi-condensed, "5."
    // fits the designed 22 pixels at the full 24-pixel height.
    QFont narrow = place->font();
    narrow.setStretch(QFont::SemiCondensed);
    place->setFont(narrow);
    QPalette red = place->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    place->setPalette(red);
    placeLabels[i] = place;
    nameLabels[i] = MakeLabel(this, QStringLiteral("name") + number, QString(),
                              QRect(136, kRowTop[i], 137, kRowHeight), 21, Qt::AlignLeft | Qt::AlignBottom);
    ShowName(i, DesignedName());
    scoreLabels[i] = MakeLabel(this, QStringLiteral("score") + number, QStringLiteral("0"),
                               QRect(278, kRowTop[i], 100, kRowHeight), 24, Qt::AlignRight | Qt::AlignTop);
  }

  okButton = new QToolButton(this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setText(QCoreApplication::translate("Highscore", "OK"));
  okButton->setGeometry(424, 328, 49, 25);
  okButton->setAutoRaise(true);  // flat
  okButton->setFocusPolicy(Qt::NoFocus);
  okButton->setFont(BoldFont(13));
  QPalette white = okButton->palette();
  white.setColor(QPalette::ButtonText, Qt::white);
  white.setColor(QPalette::WindowText, Qt::white);
  okButton->setPalette(white);
  connect(okButton, &QToolButton::clicked, this, &QDialog::accept);

  // On a scaled desktop at whole device pixels, and whole on the screen.
  const qreal zoom = ZoomOnScreen(kDialogSize, parent);
  ZoomChildren(*this, zoom);
  setFixedSize(ClientSizeAt(zoom, devicePixelRatioF(), kDialogSize));
  background->setPixmap(LoadPicture(WindowPicture::HighScores, zoom));
}

void HighscoreDialog::ReadAndShow() {
  store_.Read();
  const HighscoreTable& table = store_.table();
  for (int i = 0; i < kHighscorePlaces; ++i) {
    ShowName(i, table[i].displayName());
    scoreLabels[i]->setText(QString::number(table[i].score));
  }
}

void HighscoreDialog::ShowName(int place, const QString& name) {
  QLabel* label = nameLabels[place];
  label->setText(QFontMetrics(label->font()).elidedText(name, Qt::ElideRight, label->contentsRect().width()));
  label->setAccessibleName(name);
}

void HighscoreDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // the window system showing it again
  // Qt does not support exceptions that leave an event handler, so a failed read has to be caught
  // here.
  try {
    ReadAndShow();
  } catch (const HighscoreError& e) {
    // Shown once the dialog is up, from its own event loop, as the
    // application's error handler would.
    const QString text = QString::fromUtf8(e.what());
    // The text is captured by value because the exception is gone when the timer fires. With the
    // dialog as context object, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this, text] { ShowMessage(this, MessageType::Error, text); });
  }
}

void HighscoreDialog::keyPressEvent(QKeyEvent* event) {
  if (!ClosesTheList(event->key())) return QDialog::keyPressEvent(event);
  // A second closing key takes the place of the first: with Enter held and Space then pressed,
  // only the release of Space closes the list.
  closingKey_ = event->key();
  event->accept();
}

void HighscoreDialog::keyReleaseEvent(QKeyEvent* event) {
  // A held key can also send releases while it repeats; these must not close the list before the
  // key is really let go.
  if (event->isAutoRepeat() || event->key() != closingKey_) return QDialog::keyReleaseEvent(event);
  closingKey_ = 0;
  event->accept();
  okButton->click();
}

void ShowHighscoreDialog(QWidget* parent, HighscoreStore& store) {
  HighscoreDialog dialog(parent, store);
  // Positioned before exec shows it, so the dialog does not appear elsewhere and then jump.
  CentreOnScreen(dialog, parent);
  dialog.exec();
}

}  // namespace quadrilla
