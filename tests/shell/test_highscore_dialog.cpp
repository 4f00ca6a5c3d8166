// The high-score dialog: its layout, what it shows from the file through the
// store, and its designed captions with an error box when the file cannot be
// read; long names, and the keys that close it.
#include <memory>
#include <optional>

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "shell/highscore/dialog.h"
#include "shell/highscore/store.h"
#include "box_script.h"
#include "test_highscore_support.h"

using quadrilla::HighscoreDialog;
using quadrilla::HighscoreStore;
using quadrilla::ShowHighscoreDialog;
using namespace quadrilla::testing;

namespace {

// A failed QCOMPARE or QVERIFY leaves only the function it stands in. A wrong font is therefore
// still recorded as a failure, but the calling test goes on to its next line.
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

// The names as a screen reader reads them.
QStringList AccessibleNames(const std::array<QLabel*, 5>& labels) {
  QStringList names;
  for (const QLabel* label : labels) names << label->accessibleName();
  return names;
}

// What the labels say before a file has been read. The failing reads below must leave exactly
// these captions, and a default file gives the same names.
const QStringList kDesignedNames(5, QStringLiteral("(leer)"));
const QStringList kDesignedScores(5, QStringLiteral("0"));

}  // namespace

// Most tests follow one path: write exact bytes to path_, build a dialog over store_, show it, and
// compare the labels. Showing is what triggers the read, so the file must be in place before
// show(), and so must the BoxScript that watches for error boxes.
class HighscoreDialogTest : public QObject {
  Q_OBJECT

 private:
  // Owns the folder that path_ points into. Replacing it deletes the folder with its files, so
  // nothing a test wrote reaches the next one.
  std::unique_ptr<QTemporaryDir> dir_;
  QString path_;
  std::unique_ptr<HighscoreStore> store_;

 private slots:
  // Qt Test runs this before every test function and again before every data row, so each starts
  // with no high-score file and a new store.
  void init() {
    path_ = FreshHighscorePath(dir_);
    // An empty path means the temporary folder could not be made. Failing here makes Qt Test skip
    // the test function, which would otherwise run without a usable file.
    QVERIFY(!path_.isEmpty());
    store_ = std::make_unique<HighscoreStore>(path_);
  }

  void layout() {
    // The dialog is not shown in this test and no file exists yet, so the captions checked below
    // are those it is built with.
    HighscoreDialog dialog(nullptr, *store_);
    QCOMPARE(dialog.objectName(), QStringLiteral("HighscoreDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Highscore"));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog, which the fixed
    // label positions below rely on.
    QCOMPARE(dialog.minimumSize(), QSize(481, 363));
    QCOMPARE(dialog.maximumSize(), QSize(481, 363));
    QVERIFY(dialog.windowFlags() & Qt::WindowTitleHint);
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(dialog.background->geometry(), QRect(0, 0, 481, 363));
    const QPixmap background = dialog.background->pixmap();
    // The size is taken in device-independent pixels, so the check also holds where the screen
    // scale gives the pixmap more real pixels.
    QCOMPARE(background.deviceIndependentSize().toSize(), QSize(480, 360));

    // Upper edges of the five rows, 40 pixels apart. Labels are 29 high, so row 1 covers 136 to
    // 164 and 11 pixels stay free before row 2 at 176.
    const int tops[] = {136, 176, 216, 256, 296};
    for (int i = 0; i < 5; ++i) {
      const QString number = QString::number(i + 1);
      QLabel* place = dialog.placeLabels[i];
      QCOMPARE(place->objectName(), "place" + number);
      QCOMPARE(place->text(), number + ".");
      QCOMPARE(place->geometry(), QRect(112, tops[i], 22, 29));
      QCOMPARE(place->palette().color(QPalette::WindowText), QColor(Qt::red));
      CheckFont(place, 24);
      // The whole "n." is drawn inside the label.
      QVERIFY(QFontMetrics(place->font()).boundingRect(place->text()).right() < place->width());

      QLabel* name = dialog.nameLabels[i];
      QCOMPARE(name->objectName(), "name" + number);
      QCOMPARE(name->text(), QStringLiteral("(leer)"));
      QCOMPARE(name->geometry(), QRect(136, tops[i], 137, 29));
      QCOMPARE(name->alignment(), Qt::AlignLeft | Qt::AlignBottom);
      QCOMPARE(name->textFormat(), Qt::PlainText);
      CheckFont(name, 21);

      QLabel* score = dialog.scoreLabels[i];
      QCOMPARE(score->objectName(), "score" + number);
      QCOMPARE(score->text(), QStringLiteral("0"));
      QCOMPARE(score->geometry(), QRect(278, tops[i], 100, 29));
      QCOMPARE(score->alignment(), Qt::AlignRight | Qt::AlignTop);
      CheckFont(score, 24);

      for (const QLabel* label : {place, name, score}) QVERIFY(!label->autoFillBackground());
    }

    QToolButton* ok = dialog.okButton;
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->geometry(), QRect(424, 328, 49, 25));
    QVERIFY(ok->autoRaise());
    // Without focus on the button, key presses are not taken by it. The keyboard test below
    // accordingly sends its keys to the dialog itself.
    QCOMPARE(ok->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(Qt::white));
    CheckFont(ok, 13);
  }

  void showsTheFileAndClosesOnOk() {
    // Each record tests a different risk: a byte above 127 (0xFC is "ü" in Windows-1252) with
    // leftover text that must not appear, an empty name with a score, markup and an ampersand that
    // must be shown literally, and a negative score.
    WriteBytes(path_, Record("J\xFC" "rgen", 123456, "long remnant") + Record("", 400) + Record("<b>fe</b>", 300) +
                          Record("A&B", 0) + Record("Minus", -75));
    HighscoreDialog dialog(nullptr, *store_);
    // An empty script expects no box at all, so one that appears is reported by Problems().
    BoxScript script({});
    dialog.show();
    const QStringList names{"Jürgen", "", "<b>fe</b>", "A&B", "Minus"};
    QCOMPARE(Texts(dialog.nameLabels), names);
    QCOMPARE(AccessibleNames(dialog.nameLabels), names);
    QCOMPARE(Texts(dialog.scoreLabels), (QStringList{"123456", "400", "300", "0", "-75"}));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
  }

  // Each showing reads the file anew.
  void readsTheFileEachTimeItIsShown() {
    WriteBytes(path_, DefaultFile());
    HighscoreDialog dialog(nullptr, *store_);
    dialog.show();
    // These names would also appear without a read, since the default file matches the built-in
    // captions. The proof is the second showing, where the same dialog must pick up the new file.
    QCOMPARE(Texts(dialog.nameLabels), kDesignedNames);
    dialog.hide();
    WriteBytes(path_, Join(RankedRecords()));
    dialog.show();
    QCOMPARE(Texts(dialog.nameLabels), (QStringList{"Anna", "Bert", "Carl", "Dora", "Emil"}));
    QCOMPARE(Texts(dialog.scoreLabels), (QStringList{"500", "400", "300", "200", "100"}));
  }

  void moreThanFiveRecordsShowsTheFirstFive() {
    // "Sixt" has the highest score of all, so it would come first if the dialog sorted the records
    // or looked beyond the fifth.
    WriteBytes(path_, Join(RankedRecords()) + Record("Sixt", 999));
    HighscoreDialog dialog(nullptr, *store_);
    dialog.show();
    QCOMPARE(Texts(dialog.nameLabels), (QStringList{"Anna", "Bert", "Carl", "Dora", "Emil"}));
  }

  // Showing only reads, so a read-only list is still shown.
  void readOnlyFileIsShown() {
    WriteBytes(path_, Join(RankedRecords()));
    // The permissions change only after the write, because WriteBytes has to open the file for
    // writing.
    QVERIFY(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    HighscoreDialog dialog(nullptr, *store_);
    BoxScript script({});
    dialog.show();
    // Runs the event loop for a moment, so that a box opened slightly after show() is still caught
    // by the check that none came.
    QTest::qWait(50);
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(Texts(dialog.scoreLabels), (QStringList{"500", "400", "300", "200", "100"}));
  }

  // A file that does not hold five whole records: an error box over the
  // dialog, which stays open with its designed captions.
  void unreadableFileKeepsTheDesignedCaptions_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    const QByteArray five = Join(RankedRecords());
    // A record takes 260 bytes: a length byte, 255 name bytes and a 4-byte score. So 780 bytes are
    // exactly three records, and 1299 in the next row is one byte short of five.
    QTest::newRow("three records") << five.left(780) << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("cut in the last record") << five.left(1299)
                                            << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    // A marker, not file content: the test then writes nothing and path_ stays without a file. The
    // "empty" row does create a file, of 0 bytes, and so expects a different text.
    QTest::newRow("missing") << QByteArray("<missing>") << QStringLiteral("Datei nicht gefunden");
  }
  void unreadableFileKeepsTheDesignedCaptions() {
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    if (content != "<missing>") WriteBytes(path_, content);
    HighscoreDialog dialog(nullptr, *store_);
    BoxScript script({BoxScript::Answer(QStringLiteral("OK"))});
    dialog.show();
    // Waits in the event loop until the box has been answered. Only after that may seen[0] be
    // read.
    QTRY_VERIFY(script.Finished());
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(script.seen[0].title, QStringLiteral("Fehler"));
    QCOMPARE(script.seen[0].text, text);
    QCOMPARE(script.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(script.seen[0].buttons, QStringList{"OK"});
    QVERIFY(dialog.isVisible());
    QCOMPARE(Texts(dialog.nameLabels), kDesignedNames);
    QCOMPARE(Texts(dialog.scoreLabels), kDesignedScores);
  }

  // A name wider than its label ends in "…" after as much of it as fits;
  // a screen reader reads it whole. A name that fits is shown as it is.
  void longNameEndsInAnEllipsisAndIsReadWhole() {
    // 255 bytes is the longest name a record can hold, as its length is stored in one byte.
    const QByteArray widest(255, 'W');
    const QByteArray spaced("Wolfgang Amadeus Mozart");
    WriteBytes(path_, Record(widest, 500) + Record(spaced, 400) + Record("Ida", 300) + DefaultRecord().repeated(2));
    HighscoreDialog dialog(nullptr, *store_);
    dialog.show();
    for (const QByteArray& whole : {widest, spaced}) {
      const QLabel* label = dialog.nameLabels[whole == widest ? 0 : 1];
      const QFontMetrics metrics(label->font());
      const QString name = QString::fromLatin1(whole);
      // Guards the test itself: if the name fitted in this font, there would be nothing to shorten
      // and the checks below would not apply.
      QVERIFY2(metrics.horizontalAdvance(name) > label->width(), "the name is to be too wide");
      const QString shown = label->text();
      QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
      // An ellipsis alone is not enough; at least one character of the name must come before it.
      QVERIFY(shown.size() > 1);
      // chopped(1) takes off the ellipsis, which is one QChar. What remains must be an unchanged
      // beginning of the name.
      QVERIFY2(name.startsWith(shown.chopped(1)), qPrintable(shown));
      QVERIFY(metrics.horizontalAdvance(shown) <= label->contentsRect().width());
      QCOMPARE(label->accessibleName(), name);
      // Asks through the interface a screen reader uses, so the test covers what is really read
      // out and not just the label's property. Qt keeps the interface in its own cache, so it is
      // not deleted here.
      QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
      QVERIFY(readable != nullptr);
      QCOMPARE(readable->text(QAccessible::Name), name);
    }
    QCOMPARE(dialog.nameLabels[2]->text(), QStringLiteral("Ida"));
    QCOMPARE(dialog.nameLabels[2]->accessibleName(), QStringLiteral("Ida"));
  }

  // Enter (either key) and Space close the list as "OK" does, on the release
  // of a press made here: a release whose press went elsewhere (the key
  // that opened the list) leaves it open. Other keys do nothing.
  void enterAndSpaceCloseTheList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
  }
  void enterAndSpaceCloseTheList() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    WriteBytes(path_, DefaultFile());
    HighscoreDialog dialog(nullptr, *store_);
    BoxScript script({});
    dialog.show();
    const auto pressed = Qt::Key(key);
    const auto held = Qt::KeyboardModifiers(modifiers);
    // A release with no press before it, as when the key that opened the list is let go over the
    // dialog. It must not close it.
    QTest::keyRelease(&dialog, pressed, held);
    QVERIFY(dialog.isVisible());
    QTest::keyPress(&dialog, pressed, held);
    QVERIFY(dialog.isVisible());
    QTest::keyRelease(&dialog, pressed, held);
    // Only this release, following a press in the dialog, may close it. For "A" the dialog must
    // still be visible.
    QCOMPARE(dialog.isVisible(), !closes);
    if (closes) QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
  }

  // The dialog reads into the store's one table. After it showed a whole
  // list, a file cut to three records keeps places 4 and 5 as the dialog
  // showed them: a showing that fails changes nothing, and a score entered
  // over the short file moves those two.
  void theDialogShowsTheStoresOneTable() {
    const QList<QByteArray> ranked = RankedRecords();
    WriteBytes(path_, Join(ranked));
    {
      // The dialog ends with this block while store_ lives on, so the table it read is still there
      // for the steps below.
      HighscoreDialog dialog(nullptr, *store_);
      dialog.show();
      for (int i = 0; i < 5; ++i) {
        QCOMPARE(store_->table()[i].displayName(), dialog.nameLabels[i]->accessibleName());
        QCOMPARE(QString::number(store_->table()[i].score), dialog.scoreLabels[i]->text());
      }
      QCOMPARE(store_->table()[3].displayName(), QStringLiteral("Dora"));
    }

    const QByteArray three = Record("Xena", 900) + Record("Yves", 800) + Record("Zoe", 700);
    WriteBytes(path_, three);
    {
      HighscoreDialog dialog(nullptr, *store_);
      BoxScript script({BoxScript::Answer(QStringLiteral("OK"))});
      dialog.show();
      QTRY_VERIFY(script.Finished());
      QCOMPARE(script.seen[0].text, QStringLiteral("Versuch hinter dem Dateiende zu lesen"));
      // The new dialog falls back to its built-in captions and does not show the older table that
      // the store still holds.
      QCOMPARE(Texts(dialog.nameLabels), kDesignedNames);
    }

    // The three short records supply 900, 800 and 700; places 4 and 5 are still Dora's 200 and
    // Emil's 100 from the first showing. 150 is below 200 but above 100, so it takes place 5.
    const std::optional<quadrilla::HighscorePlace> place = store_->PlaceReached(150);
    QVERIFY(place.has_value());
    store_->Enter(*place, QStringLiteral("Ida"));
    // The file is whole again: the three new records, Dora's unchanged, and Ida's written over
    // Emil's. A name replaces only its own bytes, so the "l" of "Emil" stays behind "Ida" in the
    // field.
    QCOMPARE(ReadBytes(path_), three + ranked[3] + Overwritten(ranked[4], "Ida", 150));
  }

  // The menu command: a modal dialog, its frame in the middle of the screen, gone
  // once "OK" is clicked.
  void showHighscoreDialog() {
    WriteBytes(path_, Join(RankedRecords()));
    QStringList shownNames;
    bool modal = false;
    QPoint centre;
    // ShowHighscoreDialog returns only after the dialog has closed, so its state is copied out
    // here while it is open. The click on "OK" is what lets the call return.
    BoxScript script({BoxScript::Custom([&](QWidget* box) {
      auto* dialog = qobject_cast<HighscoreDialog*>(box);
      if (dialog == nullptr) return false;
      modal = dialog->isModal();
      // The frame includes the title bar and borders, so its middle differs from that of the
      // dialog's contents.
      centre = dialog->frameGeometry().center();
      shownNames = Texts(dialog->nameLabels);
      dialog->okButton->click();
      return true;
    })});
    ShowHighscoreDialog(nullptr, *store_);
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].kind, QStringLiteral("HighscoreDialog"));
    QCOMPARE(script.seen[0].title, QStringLiteral("Highscore"));
    QVERIFY(modal);
    QCOMPARE(shownNames, (QStringList{"Anna", "Bert", "Carl", "Dora", "Emil"}));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distance is the horizontal plus the vertical offset. Integer centres are rounded, so
    // being one pixel off in both directions, 1 + 1 = 2, still passes.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
  }
};

// Creates a QApplication before the tests run, which widgets, fonts and the screen query need.
QTEST_MAIN(HighscoreDialogTest)
#include "test_highscore_dialog.moc"
