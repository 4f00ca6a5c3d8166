// The program info dialog: the title picture and an "OK" button, shown
// modally once at start and again on "&Programminfo" (F2).
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace quadrilla {

class ProgramInfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProgramInfoDialog(QWidget* parent = nullptr);

  QLabel* picture = nullptr;
  QPushButton* okButton = nullptr;
};

// Creates the dialog, shows it modally in the middle of the screen and
// frees it when it closes. afterFirstPaint, when given, runs once the
// dialog has first been painted, while it waits for the player.
void ShowProgramInfoDialog(QWidget* parent, std::function<void()> afterFirstPaint = {});

}  // namespace quadrilla
