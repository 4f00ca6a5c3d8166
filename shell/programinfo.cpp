#include "shell/programinfo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "shell/pictures.h"

namespace quadrilla {

namespace {
constexpr QSize kClientSize(449, 391);
}

TForm2::TForm2(QWidget* parent)
    // A dialog frame with a title and no border icons at all.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Form2");
  setWindowTitle("Programminfo");
  setFixedSize(kClientSize);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, kClientSize.width(), 328);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(LoadPicture(":/pictures/programminfo.png"));

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(187, 360, 75, 25);
  Button1->setDefault(true);
  // The button keeps the light face of a dialog button on the black form.
  Button1->setPalette(QGuiApplication::palette());
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::Button1Click() { accept(); }

void ShowProgramInfo(QWidget* parent) {
  TForm2 form(parent);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The main window may not be shown yet, so centre on the screen itself.
    const QRect area = screen->availableGeometry();
    form.move(area.center() - QPoint(kClientSize.width() / 2, kClientSize.height() / 2));
  }
  form.exec();
}

}  // namespace quadrilla
