// The program info dialog: the title picture and an "OK" button, shown
// modally once at start and again on "&Programminfo" (F2).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quadrilla {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void Button1Click();
};

// Creates the dialog, shows it modally in the middle of the screen and
// frees it when it closes.
void ShowProgramInfo(QWidget* parent);

}  // namespace quadrilla
