// "Statistik": one column per set of options played with its counts, a
// chart of the last games' scores (Qt Charts; games with a hint marked),
// and a button that clears the statistics after asking.
#pragma once

#include <QDialog>

class QTableWidget;
class QPushButton;

class QChartView;

namespace quadrilla {

class Statistics;

class StatisticsDialog : public QDialog {
  Q_OBJECT
 public:
  StatisticsDialog(QWidget* parent, Statistics& statistics);

  QTableWidget* table = nullptr;
  QChartView* chart = nullptr;
  QPushButton* clearButton = nullptr;

 private:
  void Fill();
  void AskAndClear();

  Statistics& statistics_;
};

// The dialog shown modally in the middle of the screen. A file that could
// not be read is said first, in the error box.
void ShowStatisticsDialog(QWidget* parent, Statistics& statistics);

}  // namespace quadrilla
