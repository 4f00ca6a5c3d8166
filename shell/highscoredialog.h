// The high-score dialog: the five places over the background picture, with
// an "OK" button. It reads the file each time it is shown.
#pragma once

#include <array>

#include <QDialog>

#include "shell/highscore.h"

class QLabel;
class QToolButton;

namespace quadrilla {

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr, const QString& path = QString::fromLatin1(kHighscoreFileName));

  // Reads exactly five records and shows their names and scores. The labels
  // change only once all five are read, so on failure they keep what they
  // showed ("(leer)" and "0" as designed). Throws HighscoreError.
  void FormActivate();

  QLabel* Image1 = nullptr;
  std::array<QLabel*, kHighscorePlaces> Label{};  // "1." ... "5.", objects Label1 ... Label5
  std::array<QLabel*, kHighscorePlaces> n{};      // the names, objects n1 ... n5
  std::array<QLabel*, kHighscorePlaces> p{};      // the scores, objects p1 ... p5
  QToolButton* SpeedButton1 = nullptr;

 protected:
  // A modal dialog becomes the active window exactly when it is shown, so the
  // file is read then. A failure is shown in an error box over the dialog,
  // which stays open with its labels as they were.
  void showEvent(QShowEvent* event) override;

 private:
  void SpeedButton1Click();

  Highscore highscore_;
};

}  // namespace quadrilla
