#include "shell/programinfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "shell/layout.h"
#include "shell/pictures.h"
#include "shell/windowplacement.h"
#include "shell/windowzoom.h"

namespace quadrilla {

namespace {
constexpr QSize kDialogSize(449, 391);
}

ProgramInfoDialog::ProgramInfoDialog(QWidget* parent)
    // A dialog frame with a title and no border icons at all.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("ProgramInfoDialog");
  setWindowTitle(QCoreApplication::translate("ProgramInfo", "Programminfo"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  picture = new QLabel(this);
  picture->setObjectName("picture");
  picture->setGeometry(0, 0, kDialogSize.width(), 328);
  picture->setAlignment(Qt::AlignCenter);

  okButton = new QPushButton(QCoreApplication::translate("ProgramInfo", "OK"), this);
  okButton->setObjectName("okButton");
  okButton->setGeometry(187, 360, 75, 25);
  okButton->setDefault(true);
  // The button keeps the light face of a dialog button on the black dialog.
  okButton->setPalette(QGuiApplication::palette());
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

  // On a scaled desktop at whole device pixels, and whole on the screen.
  const qreal zoom = ZoomOnScreen(kDialogSize, parent);
  ZoomChildren(*this, zoom);
  setFixedSize(ClientSizeAt(zoom, devicePixelRatioF(), kDialogSize));
  picture->setPixmap(LoadPicture(WindowPicture::ProgramInfo, zoom));
}

namespace {

// Runs a call once, after the first paint of the widget it watches has
// reached the screen.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* watched, std::function<void()> call) : QObject(watched), call_(std::move(call)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && call_) {
      watched->removeEventFilter(this);
      // Queued: the painted picture is shown first.
      QMetaObject::invokeMethod(this, std::exchange(call_, {}), Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> call_;
};

}  // namespace

void ShowProgramInfoDialog(QWidget* parent, std::function<void()> afterFirstPaint) {
  ProgramInfoDialog dialog(parent);
  if (afterFirstPaint) new AfterFirstPaint(&dialog, std::move(afterFirstPaint));
  // The main window may not be shown yet, so centre on the screen itself.
  CentreOnScreen(dialog, nullptr);
  dialog.exec();
}

}  // namespace quadrilla
