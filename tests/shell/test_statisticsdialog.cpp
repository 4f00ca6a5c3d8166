// "Statistik" in the real window: a game played to its end shows in its
// options' column and as a point of the chart; clearing asks first, and
// only Ja clears.
#include <QChart>
#include <QChartView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXYSeries>

#include "shell/gamekeeper.h"
#include "shell/statistics.h"
#include "shell/statisticsdialog.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

namespace {

const QString kClearQuestion = "Bestätigung|Sollen alle Statistiken wirklich gelöscht werden?";

// The column of the table headed by `caption`'s first line, -1 if none.
int ColumnOf(const QTableWidget& table, const QString& firstLine) {
  for (int c = 0; c < table.columnCount(); ++c)
    if (table.horizontalHeaderItem(c)->text().startsWith(firstLine)) return c;
  return -1;
}

QString Cell(const QTableWidget& table, const QString& row, int column) {
  for (int r = 0; r < table.rowCount(); ++r)
    if (table.verticalHeaderItem(r)->text() == row) return table.item(r, column)->text();
  return "no row " + row;
}

}  // namespace

class StatisticsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }

  void aPlayedGameShowsAndClearingAsksFirst() {
    QTemporaryDir dir;
    FakeTicks ticks{100000};
    ScriptedRandom random;
    RecordingSound sound;
    HighscoreStore highscores(dir.filePath("Highscore.qdl"));
    GameKeeper keeper(dir.filePath(kKeptGameFileName));
    Statistics statistics(dir.filePath(kStatisticsFileName));
    ImmediateDealer dealer;  // each deal at once
    MainWindow window({ticks, random, sound, highscores, &dealer, &keeper, &statistics});
    random.refill = [&] { return DealDraws(DealOf(window.game().state().options.sets)); };
    Start(window);
    Action(window, "geniusDurationAction").trigger();
    StartGame(window);
    BoxScript boxes({});
    // Each round one right mark and five wrong ones; the name asked, the new game declined.
    LoseAllLives(window, boxes, {BoxScript::Input("Ines"), BoxScript::Answer("&Ja"), BoxScript::Answer("&Nein")});
    const std::int32_t score = window.game().state().score;

    QStringList shown;
    bool cleared = false;
    bool bothAnswered = false;
    auto inspect = [&](QWidget* box) {
      auto* table = box->findChild<QTableWidget*>("statisticsTable");
      auto* chart = box->findChild<QChartView*>("scoreChart");
      if (!table || !chart) return false;
      const int column = ColumnOf(*table, "150 sec.");
      shown << QString::number(table->columnCount()) << QString::number(column)
            << Cell(*table, "Spiele", column) << Cell(*table, "Runden gespielt", column)
            << Cell(*table, "Figuren gefunden", column) << Cell(*table, "Explosionen: fünf Fehler", column)
            << Cell(*table, "Bestes Spiel", column);
      auto* scores = qobject_cast<QXYSeries*>(chart->chart()->series().value(0));
      shown << QString::number(scores ? scores->count() : -1)
            << QString::number(scores && scores->count() ? scores->at(0).y() : 0);
      // Clearing, once the script is free to answer its question: Nein
      // keeps everything, Ja empties the table and the chart.
      boxes.Expect(BoxScript::Answer("&Nein"));
      boxes.Expect(BoxScript::Answer("&Ja"));
      QTimer::singleShot(0, box, [&, box, table, chart] {
        auto* clear = box->findChild<QPushButton*>("clearStatisticsButton");
        // The question, asked from the dialog's loop, answered and gone.
        const qsizetype before = boxes.seen.size();
        auto answered = [&](qsizetype questions) {
          return QTest::qWaitFor([&] {
            return boxes.seen.size() == before + questions &&
                   !QApplication::activeModalWidget()->inherits("QMessageBox");
          });
        };
        clear->click();
        bothAnswered = answered(1);
        shown << QString::number(table->columnCount());
        clear->click();
        bothAnswered = answered(2) && bothAnswered;
        cleared = table->columnCount() == 0 &&
                  qobject_cast<QXYSeries*>(chart->chart()->series().value(0))->count() == 0;
        static_cast<QDialog*>(box)->accept();
      });
      return true;
    };
    boxes.Expect(BoxScript::Custom(inspect));
    Action(window, "showStatisticsAction").trigger();
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    QCOMPARE(shown, (QStringList{"1", "0", "1", QString::number(kLives), QString::number(kLives),
                                 QString::number(kLives), QString::number(score), "1", QString::number(score), "1"}));
    QVERIFY(boxes.Shown().contains(kClearQuestion));
    QVERIFY(bothAnswered);
    QVERIFY(cleared);
    QVERIFY(Statistics(statistics.path()).tallies().empty());
    boxes.Expect(BoxScript::Answer("&Ja"));
    window.close();
  }
};

QTEST_MAIN(StatisticsDialogTest)
#include "test_statisticsdialog.moc"
