/*
 * Shows the statistics as a table, one column per set of options played, above a chart of the last
 * scores. The constructor builds the widgets once; Fill() puts the numbers in and runs again after
 * the player clears them, so it has to replace what it showed before. ShowStatisticsDialog() is
 * the way in: it reports a problem with reading the file before the dialog opens, and one with
 * writing it after the dialog closes.
 */
#include "shell/statisticsdialog.h"

#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "game/scoring.h"
#include "shell/messageboxes.h"
#include "shell/statistics.h"
#include "shell/windowplacement.h"

namespace quadrilla {
namespace {

// One line per option, for a column header: three lines, or four when "Ohne Raten" is on.
QString OptionsCaption(const PlayedOptions& o) {
  const QString sets = o.sets == FigureSets::One ? QCoreApplication::translate("StatisticsDialog", "1 Figurensatz")
                                                 : QCoreApplication::translate("StatisticsDialog", "2 Figurensätze");
  QStringList lines{QCoreApplication::translate("StatisticsDialog", "%1 sec.").arg(RoundSeconds(o.duration)), sets};
  lines << (o.protectedArea ? QCoreApplication::translate("StatisticsDialog", "Geschützter Bereich") : QCoreApplication::translate("StatisticsDialog", "ohne Schutz"));
  if (o.noGuessing) lines << QCoreApplication::translate("StatisticsDialog", "Ohne Raten");
  return lines.join('\n');
}

QString Count(std::int64_t n) { return QString::number(n); }
// A dash tells "none yet" from a best of 0.
QString Best(const std::optional<std::int64_t>& n) { return n ? QString::number(*n) : QStringLiteral("–"); }

// The table's rows: a caption and what a tally shows in it.
struct Row {
  // The German source text, only marked for translation; Fill() translates it, so the static rows
  // below hold no language fixed.
  const char* caption;
  std::function<QString(const Tally&)> text;
};

// Built at the first call and shared from then on. A new row needs only an entry here, since
// Fill() takes the row count, captions and texts from this list.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Spiele"), [](const Tally& t) { return Count(t.games); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Runden gespielt"), [](const Tally& t) { return Count(t.rounds); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Runden gewonnen"), [](const Tally& t) { return Count(t.roundsWon); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Figuren gefunden"),
       [](const Tally& t) { return Count(t.figuresFound); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Explosionen: versteckte Figur"),
       [](const Tally& t) { return Count(t.explodedOnFigure); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Explosionen: fünf Fehler"),
       [](const Tally& t) { return Count(t.explodedByErrors); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Explosionen: Zeit abgelaufen"),
       [](const Tally& t) { return Count(t.explodedByTime); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Bestes Spiel"),
       [](const Tally& t) { return Best(t.bestGame ? std::optional<std::int64_t>(*t.bestGame) : std::nullopt); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Beste Runde"), [](const Tally& t) { return Best(t.bestRound); }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Durchschnitt je Spiel"),
       [](const Tally& t) {
         // Without the check, no games would mean 0 / 0. The mean is rounded to whole points: 1000
         // over 3 games shows 333.
         return t.games == 0 ? QStringLiteral("–") : QString::number(static_cast<double>(t.scoreSum) / t.games, 'f', 0);
       }},
      {QT_TRANSLATE_NOOP("StatisticsDialog", "Spiele mit Tipp"), [](const Tally& t) { return Count(t.gamesWithHint); }},
  };
  return rows;
}

}  // namespace

// The widgets belong to the dialog through their parent, so nothing here is deleted by hand.
StatisticsDialog::StatisticsDialog(QWidget* parent, Statistics& statistics)
    : QDialog(parent), statistics_(statistics) {
  setObjectName("statisticsDialog");
  setWindowTitle(QCoreApplication::translate("StatisticsDialog", "Statistik"));
  auto* layout = new QVBoxLayout(this);
  table = new QTableWidget(this);
  table->setObjectName("statisticsTable");
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table);

  chart = new QChartView(this);
  chart->setObjectName("scoreChart");
  chart->setRenderHint(QPainter::Antialiasing);
  chart->setMinimumSize(600, 280);
  // The stretch of 1 gives the chart the extra height when the dialog grows; the table keeps to
  // its rows.
  layout->addWidget(chart, 1);

  auto* buttons = new QDialogButtonBox(this);
  clearButton = buttons->addButton(QCoreApplication::translate("StatisticsDialog", "Statistik &löschen"), QDialogButtonBox::ResetRole);
  clearButton->setObjectName("clearStatisticsButton");
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("okButton");
  // Enter presses OK unless another button has the focus, so clearing is not the default answer.
  ok->setDefault(true);
  // The question opens from the dialog's own loop once the click is over,
  // not inside whatever sent the click.
  connect(clearButton, &QPushButton::clicked, this, &StatisticsDialog::AskAndClear, Qt::QueuedConnection);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(buttons);
  // Last, because it needs both the table and the chart view in place.
  Fill();
}

void StatisticsDialog::Fill() {
  const std::map<PlayedOptions, Tally>& tallies = statistics_.tallies();
  // Drops cells and headers but not the dimensions, which are set next. After clearing the
  // statistics there are no columns left, only the row captions.
  table->clear();
  // The rows must exist before their captions are set, as the table labels only rows it has.
  table->setRowCount(static_cast<int>(Rows().size()));
  table->setColumnCount(static_cast<int>(tallies.size()));
  QStringList rowCaptions;
  for (const Row& row : Rows()) rowCaptions << QCoreApplication::translate("StatisticsDialog", row.caption);
  table->setVerticalHeaderLabels(rowCaptions);
  int column = 0;
  // The map's order is that of PlayedOptions::Key(): by duration, then figure sets, then protected
  // area, then no guessing, with off before on.
  for (const auto& [options, tally] : tallies) {
    // The table takes over the header and cell items and deletes them when it is cleared.
    table->setHorizontalHeaderItem(column, new QTableWidgetItem(OptionsCaption(options)));
    for (int row = 0; row < static_cast<int>(Rows().size()); ++row) {
      auto* item = new QTableWidgetItem(Rows()[static_cast<std::size_t>(row)].text(tally));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, column, item);
    }
    ++column;
  }
  // The whole table shows without scrolling, up to a few option sets side by side.
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  const int frame = 2 * table->frameWidth();
  // Has to follow the resizing above, as length() adds up the row heights. With a header of 60, 11
  // rows of 24 and a frame of 2 in all, the table needs 60 + 264 + 2 = 326.
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Wide enough for all columns up to 900 pixels; beyond that the table may scroll sideways.
  table->setMinimumWidth(
      std::min(900, table->verticalHeader()->width() + table->horizontalHeader()->length() + frame + 4));

  auto* scores = new QLineSeries();
  scores->setName(QCoreApplication::translate("StatisticsDialog", "Punkte der letzten %1 Spiele").arg(kGamesCharted));
  // A single game draws no line, so its point has to be visible.
  scores->setPointsVisible(true);
  // Hinted games get a second point at the same place as on the line, which marks them without
  // breaking it.
  auto* hinted = new QScatterSeries();
  hinted->setName(QCoreApplication::translate("StatisticsDialog", "Spiel mit Tipp"));
  hinted->setColor(QColor(230, 120, 0));
  hinted->setMarkerSize(11);
  int n = 0;
  // Starting values that keep 0 in view and the range from being empty: scores of 40 and 70 give 0
  // to 100, while a score of -30 moves the lower end to -30.
  double least = 0, most = 100;
  for (const ChartedGame& game : statistics_.lastGames()) {
    ++n;
    scores->append(n, game.score);
    if (game.hintUsed) hinted->append(n, game.score);
    least = std::min(least, static_cast<double>(game.score));
    most = std::max(most, static_cast<double>(game.score));
  }
  auto* plot = new QChart();
  plot->addSeries(scores);
  plot->addSeries(hinted);
  auto* x = new QValueAxis();
  // With no game or one, the range would be 1 to 0 or 1 to 1; at least 2 keeps it a real span.
  x->setRange(1, std::max(n, 2));
  x->setLabelFormat("%d");
  x->setTickType(QValueAxis::TicksDynamic);
  // Ticks count from game 1, not from 0: with a step of 5 they stand at 1, 6, 11 and so on.
  x->setTickAnchor(1);
  // n / 10 rounded up, for about ten labels at most: 50 games give 59 / 10 = 5, 11 games give 2.
  // No games give 0, which max() lifts to 1.
  x->setTickInterval(std::max(1, (n + 9) / 10));
  x->setTitleText(QCoreApplication::translate("StatisticsDialog", "Spiel"));
  auto* y = new QValueAxis();
  y->setRange(least, most);
  // Widens the range just set to round ends, so it must come after setRange().
  y->applyNiceNumbers();
  y->setLabelFormat("%d");
  y->setTitleText(QCoreApplication::translate("StatisticsDialog", "Punkte"));
  // The axes join the chart before the series attach to them; attachAxis() works only with an axis
  // the chart already has.
  plot->addAxis(x, Qt::AlignBottom);
  plot->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : plot->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  // setChart() hands the previous chart back to the caller, so it is deleted here, and only once
  // the view has let go of it. At the first Fill() that is the empty chart the view was made with.
  QChart* old = chart->chart();
  chart->setChart(plot);
  delete old;
}

void StatisticsDialog::AskAndClear() {
  if (!AskYesNo(this, MessageType::Confirmation, QCoreApplication::translate("StatisticsDialog", "Sollen alle Statistiken wirklich gelöscht werden?"))) return;
  // If writing the cleared statistics fails, the dialog still shows them empty; the message waits
  // in Statistics until the dialog closes.
  statistics_.Clear();
  Fill();
}

void ShowStatisticsDialog(QWidget* parent, Statistics& statistics) {
  // The comma makes tallies() read the file first, so that a problem with it is there to be taken.
  // Otherwise the dialog itself would cause the reading, and the message would come only after it
  // closed.
  if (const std::optional<QString> problem = (statistics.tallies(), statistics.TakeProblem()))
    ShowMessage(parent, MessageType::Error, *problem);
  StatisticsDialog dialog(parent, statistics);
  CentreOnScreen(dialog, parent);
  dialog.exec();
  if (const std::optional<QString> problem = statistics.TakeProblem()) ShowMessage(parent, MessageType::Error, *problem);
}

}  // namespace quadrilla
