// The high-score dialog TForm6: its layout, what it shows from the file, and
// its designed captions with an error box when the file cannot be read.
#include <memory>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "shell/highscoredialog.h"
#include "test_highscore_support.h"

using quadrilla::ShowHighscoreDialog;
using quadrilla::TForm6;
using namespace quadrilla::testing;

namespace {

void CheckFont(const QWidget* widget, int pixelSize) {
  QCOMPARE(widget->font().family(), QStringLiteral("DejaVu Sans"));
  QCOMPARE(widget->font().pixelSize(), pixelSize);
  QVERIFY(widget->font().bold());
}

QStringList Texts(const std::array<QLabel*, 5>& labels) {
  QStringList texts;
  for (const QLabel* label : labels) texts << label->text();
  return texts;
}

const QStringList kDesignedNames(5, QStringLiteral("(leer)"));
const QStringList kDesignedScores(5, QStringLiteral("0"));

}  // namespace

class HighscoreDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString path_;

 private slots:
  void init() {
    path_ = FreshHighscorePath(dir_);
    QVERIFY(!path_.isEmpty());
  }

  void layout() {
    TForm6 form(nullptr, path_);
    QCOMPARE(form.objectName(), QStringLiteral("Form6"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Highscore"));
    QCOMPARE(form.minimumSize(), QSize(481, 363));
    QCOMPARE(form.maximumSize(), QSize(481, 363));
    QVERIFY(form.windowFlags() & Qt::WindowTitleHint);
    QVERIFY(!(form.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(form.Image1->geometry(), QRect(0, 0, 481, 363));
    const QPixmap background = form.Image1->pixmap();
    QCOMPARE(background.deviceIndependentSize().toSize(), QSize(480, 360));

    const int tops[] = {136, 176, 216, 256, 296};
    for (int i = 0; i < 5; ++i) {
      const QString number = QString::number(i + 1);
      QLabel* place = form.Label[i];
      QCOMPARE(place->objectName(), "Label" + number);
      QCOMPARE(place->text(), number + ".");
      QCOMPARE(place->geometry(), QRect(112, tops[i], 22, 29));
      QCOMPARE(place->palette().color(QPalette::WindowText), QColor(Qt::red));
      CheckFont(place, 24);
      // The whole "n." is drawn inside the label.
      QVERIFY(QFontMetrics(place->font()).boundingRect(place->text()).right() < place->width());

      QLabel* name = form.n[i];
      QCOMPARE(name->objectName(), "n" + number);
      QCOMPARE(name->text(), QStringLiteral("(leer)"));
      QCOMPARE(name->geometry(), QRect(136, tops[i], 137, 29));
      QCOMPARE(name->alignment(), Qt::AlignLeft | Qt::AlignBottom);
      QCOMPARE(name->textFormat(), Qt::PlainText);
      CheckFont(name, 21);

      QLabel* score = form.p[i];
      QCOMPARE(score->objectName(), "p" + number);
      QCOMPARE(score->text(), QStringLiteral("0"));
      QCOMPARE(score->geometry(), QRect(278, tops[i], 100, 29));
      QCOMPARE(score->alignment(), Qt::AlignRight | Qt::AlignTop);
      CheckFont(score, 24);

      for (const QLabel* label : {place, name, score}) QVERIFY(!label->autoFillBackground());
    }

    QToolButton* ok = form.SpeedButton1;
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->geometry(), QRect(424, 328, 49, 25));
    QVERIFY(ok->autoRaise());
    QCOMPARE(ok->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(Qt::white));
    CheckFont(ok, 13);
  }

  void showsTheFileAndClosesOnOk() {
    WriteBytes(path_, Record("J\xFC" "rgen", 123456, "long remnant") + Record("", 400) + Record("<b>fett</b>", 300) +
                          Record("A&B", 0) + Record("Minus", -75));
    TForm6 form(nullptr, path_);
    BoxScript script({});
    form.show();
    QCOMPARE(Texts(form.n), (QStringList{"Jürgen", "", "<b>fett</b>", "A&B", "Minus"}));
    QCOMPARE(Texts(form.p), (QStringList{"123456", "400", "300", "0", "-75"}));
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
  }

  // Each showing reads the file anew.
  void readsTheFileEachTimeItIsShown() {
    WriteBytes(path_, DefaultFile());
    TForm6 form(nullptr, path_);
    form.show();
    QCOMPARE(Texts(form.n), kDesignedNames);
    form.hide();
    WriteBytes(path_, Join(RankedRecords()));
    form.show();
    QCOMPARE(Texts(form.n), (QStringList{"Anna", "Bert", "Carl", "Dora", "Emil"}));
    QCOMPARE(Texts(form.p), (QStringList{"500", "400", "300", "200", "100"}));
  }

  void moreThanFiveRecordsShowsTheFirstFive() {
    WriteBytes(path_, Join(RankedRecords()) + Record("Sixt", 999));
    TForm6 form(nullptr, path_);
    form.show();
    QCOMPARE(Texts(form.n), (QStringList{"Anna", "Bert", "Carl", "Dora", "Emil"}));
  }

  // Showing only reads, so a read-only list is still shown.
  void readOnlyFileIsShown() {
    WriteBytes(path_, Join(RankedRecords()));
    QVERIFY(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    TForm6 form(nullptr, path_);
    BoxScript script({});
    form.show();
    QTest::qWait(50);
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(Texts(form.p), (QStringList{"500", "400", "300", "200", "100"}));
  }

  // A file that does not hold five whole records: an error box over the
  // dialog, which stays open with its designed captions.
  void unreadableFileKeepsTheDesignedCaptions_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    const QByteArray five = Join(RankedRecords());
    QTest::newRow("three records") << five.left(780) << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("cut in the last record") << five.left(1299)
                                            << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("missing") << QByteArray("<missing>") << QStringLiteral("Datei nicht gefunden");
  }
  void unreadableFileKeepsTheDesignedCaptions() {
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    if (content != "<missing>") WriteBytes(path_, content);
    TForm6 form(nullptr, path_);
    BoxScript script({BoxScript::Answer(QStringLiteral("OK"))});
    form.show();
    QTRY_VERIFY(script.Finished());
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(script.seen[0].title, QStringLiteral("Fehler"));
    QCOMPARE(script.seen[0].text, text);
    QCOMPARE(script.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(script.seen[0].buttons, QStringList{"OK"});
    QVERIFY(form.isVisible());
    QCOMPARE(Texts(form.n), kDesignedNames);
    QCOMPARE(Texts(form.p), kDesignedScores);
  }

  // The menu command: a modal dialog, its frame in the middle of the screen, gone
  // once "OK" is clicked.
  void showHighscoreDialog() {
    WriteBytes(path_, Join(RankedRecords()));
    QStringList shownNames;
    bool modal = false;
    QPoint centre;
    BoxScript script({BoxScript::Custom([&](QWidget* box) {
      auto* form = qobject_cast<TForm6*>(box);
      if (form == nullptr) return false;
      modal = form->isModal();
      centre = form->frameGeometry().center();
      shownNames = Texts(form->n);
      form->SpeedButton1->click();
      return true;
    })});
    ShowHighscoreDialog(nullptr, path_);
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].kind, QStringLiteral("Form6"));
    QCOMPARE(script.seen[0].title, QStringLiteral("Highscore"));
    QVERIFY(modal);
    QCOMPARE(shownNames, (QStringList{"Anna", "Bert", "Carl", "Dora", "Emil"}));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
  }
};

QTEST_MAIN(HighscoreDialogTest)
#include "test_highscore_dialog.moc"
