// The high-score dialog: the five places over the background picture, with
// an "OK" button. It reads the file each time it is shown.
#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "shell/highscoretable.h"

class QLabel;
class QToolButton;

namespace quadrilla {

class HighscoreDialog : public QDialog {
  Q_OBJECT
 public:
  HighscoreDialog(QWidget* parent, QString path);

  // Reads exactly five records and shows their names and scores. The labels
  // change only once all five are read, so on failure they keep what they
  // showed ("(leer)" and "0" as designed). Throws HighscoreError.
  void ShowFile();

  QLabel* background = nullptr;
  std::array<QLabel*, kHighscorePlaces> placeLabels{};  // "1." ... "5."
  std::array<QLabel*, kHighscorePlaces> nameLabels{};
  std::array<QLabel*, kHighscorePlaces> scoreLabels{};
  QToolButton* okButton = nullptr;

 protected:
  // A modal dialog becomes the active window exactly when it is shown, so the
  // file is read then. A failure is shown in an error box over the dialog,
  // which stays open with its labels as they were.
  void showEvent(QShowEvent* event) override;

 private:
  QString path_;
};

// "&Highscore anzeigen": the dialog for the file at `path`, shown modally in
// the middle of the screen and freed when it closes.
void ShowHighscoreDialog(QWidget* parent, const QString& path);

}  // namespace quadrilla
