// The high-score dialog: the five places over the background picture, with
// an "OK" button. Each time it is shown it has the store read the file and
// shows the store's table.
#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "shell/highscore/table.h"

class QLabel;
class QToolButton;

namespace quadrilla {

class HighscoreStore;

class HighscoreDialog : public QDialog {
  Q_OBJECT
 public:
  HighscoreDialog(QWidget* parent, HighscoreStore& store);

  // Has the store read exactly five records and shows its table. The labels
  // change only once all five are read, so on failure they keep what they
  // showed ("(leer)" and "0" as designed). Throws HighscoreError.
  void ReadAndShow();

  QLabel* background = nullptr;
  std::array<QLabel*, kHighscorePlaces> placeLabels{};  // "1." ... "5."
  // A name too wide for its label ends in "…"; the whole name is the
  // label's accessible name.
  std::array<QLabel*, kHighscorePlaces> nameLabels{};
  std::array<QLabel*, kHighscorePlaces> scoreLabels{};
  QToolButton* okButton = nullptr;

 protected:
  // A modal dialog becomes the active window exactly when it is shown, so the
  // file is read then. A failure is shown in an error box over the dialog,
  // which stays open with its labels as they were.
  void showEvent(QShowEvent* event) override;
  // Enter and Space close the list as "OK" does, on their release, so that
  // the release does not reach the window below; only a key pressed here
  // counts.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void ShowName(int place, const QString& name);

  HighscoreStore& store_;
  int closingKey_ = 0;  // the Enter or Space pressed here, 0 if none
};

// "&Highscore anzeigen": the dialog over the store's file, shown modally in
// the middle of the screen and freed when it closes.
void ShowHighscoreDialog(QWidget* parent, HighscoreStore& store);

}  // namespace quadrilla
