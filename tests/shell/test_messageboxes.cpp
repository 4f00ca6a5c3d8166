// The modal boxes answered as a player answers them: titles, icons and
// buttons of the four kinds, only "&Ja" counting as yes, and the input box
// with its 255-character field and "Abbrechen".
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "shell/messageboxes.h"
#include "box_script.h"

using quadrilla::AskYesNo;
using quadrilla::InputBox;
using quadrilla::MessageType;
using quadrilla::ShowMessage;
using namespace quadrilla::testing;

// The data tables store their cells by metatype, so the type is declared here. The macro
// specialises a Qt template and therefore has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(MessageType)

namespace {

// The key is captured by value because the lambda runs later, while the box is open, when this
// call has long returned.
BoxScript::Step PressKey(Qt::Key key) {
  return BoxScript::Custom([key](QWidget* box) {
    QTest::keyClick(box, key);
    return true;
  });
}

// Hands on the result of close(), so a box that refuses to close makes the step return false.
BoxScript::Step CloseBox() {
  return BoxScript::Custom([](QWidget* box) { return box->close(); });
}

// Shared by the question and the message tests, so both are held to the same title and icon for a
// kind. The icon travels as an int and is compared as one.
void AddKinds() {
  QTest::addColumn<MessageType>("type");
  QTest::addColumn<QString>("title");
  QTest::addColumn<int>("icon");
  QTest::newRow("confirmation") << MessageType::Confirmation << QStringLiteral("Bestätigung") << int(QMessageBox::Question);
  QTest::newRow("warning") << MessageType::Warning << QStringLiteral("Warnung") << int(QMessageBox::Warning);
  QTest::newRow("information") << MessageType::Information << QStringLiteral("Information")
                               << int(QMessageBox::Information);
  QTest::newRow("error") << MessageType::Error << QStringLiteral("Fehler") << int(QMessageBox::Critical);
}

}  // namespace

// QTest finds the private slots through the meta-object and runs each "_data" slot first, then its
// namesake once per row. Q_OBJECT in a .cpp file needs the moc include at the end.
class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void questionOfEachKind_data() { AddKinds(); }
  void questionOfEachKind() {
    QFETCH(MessageType, type);
    QFETCH(QString, title);
    QFETCH(int, icon);
    // The script has to exist before the call under test: AskYesNo returns only once the box is
    // answered, so nothing after it could press the button.
    BoxScript script({BoxScript::Answer(QStringLiteral("&Ja"))});
    QVERIFY(AskYesNo(nullptr, type, QStringLiteral("Programm beenden?")));
    // Comes before the reads of seen[0], because a failing QVERIFY2 leaves the function and
    // reports the script's own message first.
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(script.seen[0].title, title);
    QCOMPARE(int(script.seen[0].icon), icon);
    QCOMPARE(script.seen[0].text, QStringLiteral("Programm beenden?"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(script.seen[0].buttons, (QStringList{"&Ja", "&Nein"}));
  }

  void onlyYesCountsAsYes_data() {
    QTest::addColumn<int>("how");  // index into the answers below
    QTest::addColumn<bool>("yes");
    QTest::newRow("&Ja") << 0 << true;
    QTest::newRow("Enter takes the default, &Ja") << 1 << true;
    QTest::newRow("Alt+J") << 2 << true;
    QTest::newRow("&Nein") << 3 << false;
    QTest::newRow("Alt+N") << 4 << false;
    QTest::newRow("Escape") << 5 << false;
    QTest::newRow("close box") << 6 << false;
  }
  void onlyYesCountsAsYes() {
    QFETCH(int, how);
    QFETCH(bool, yes);
    // Every row builds all seven steps but plays one, so the order must match the numbers in the
    // table: how = 4 picks Alt+N, which has to give false.
    const BoxScript::Step answers[] = {
        BoxScript::Answer(QStringLiteral("&Ja")),
        PressKey(Qt::Key_Return),
        BoxScript::Custom([](QWidget* box) {
          // The ampersand in "&Ja" makes J the button's mnemonic, which is what Alt+J triggers.
          QTest::keyClick(box, Qt::Key_J, Qt::AltModifier);
          return true;
        }),
        BoxScript::Answer(QStringLiteral("&Nein")),
        BoxScript::Custom([](QWidget* box) {
          QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
          return true;
        }),
        PressKey(Qt::Key_Escape),
        CloseBox(),
    };
    BoxScript script({answers[how]});
    QCOMPARE(AskYesNo(nullptr, MessageType::Confirmation, QStringLiteral("Weiter?")), yes);
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
  }

  void messageOfEachKind_data() { AddKinds(); }
  void messageOfEachKind() {
    QFETCH(MessageType, type);
    QFETCH(QString, title);
    QFETCH(int, icon);
    BoxScript script({BoxScript::Answer(QStringLiteral("OK"))});
    ShowMessage(nullptr, type, QStringLiteral("Zu wenig Speicherplatz"));
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(script.seen[0].title, title);
    QCOMPARE(int(script.seen[0].icon), icon);
    QCOMPARE(script.seen[0].text, QStringLiteral("Zu wenig Speicherplatz"));
    QCOMPARE(script.seen[0].buttons, QStringList{"OK"});
  }

  // A player's name in a question is shown as typed, not as markup.
  void textIsPlain() {
    // Filled in by the step while AskYesNo is still running. It stays empty if the step never
    // runs, and then the final comparison fails.
    QString shownFormat;
    BoxScript script({BoxScript::Custom([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      shownFormat = message != nullptr && message->textFormat() == Qt::PlainText ? "plain" : "other";
      // The cast gives null for a box that is not a QMessageBox; the step then returns false
      // without clicking.
      return message != nullptr && ClickButton(box, QStringLiteral("&Nein"));
    })});
    // With Qt's default automatic text format the tags would be taken as markup and the name drawn
    // bold.
    QVERIFY(!AskYesNo(nullptr, MessageType::Confirmation, QStringLiteral("\"<b>Bo</b>\" übernehmen?")));
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(shownFormat, QStringLiteral("plain"));
  }

  void inputBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("how");  // 0 OK, 1 Enter, 2 Abbrechen, 3 Escape, 4 close box
    QTest::addColumn<QString>("result");
    // Two letters show which end is cut: left(255) keeps all 150 x and the first 105 y.
    const QString long300 = QString(150, u'x') + QString(150, u'y');
    QTest::newRow("OK") << QStringLiteral("Hans") << 0 << QStringLiteral("Hans");
    QTest::newRow("Enter") << QStringLiteral("Hans") << 1 << QStringLiteral("Hans");
    QTest::newRow("umlauts and euro") << QStringLiteral("Jürgen €") << 0 << QStringLiteral("Jürgen €");
    QTest::newRow("300 typed, 255 taken") << long300 << 0 << long300.left(255);
    // QString compares null and empty as equal, so OK on an empty field and a cancelled box give
    // the caller the same result.
    QTest::newRow("nothing typed") << QString() << 0 << QString();
    QTest::newRow("Abbrechen") << QStringLiteral("Hans") << 2 << QString();
    QTest::newRow("Escape") << QStringLiteral("Hans") << 3 << QString();
    QTest::newRow("close box") << QStringLiteral("Hans") << 4 << QString();
  }
  void inputBox() {
    QFETCH(QString, typed);
    QFETCH(int, how);
    QFETCH(QString, result);
    // Indexed by the "how" column, so the order is fixed. Return and Escape are sent to the line
    // edit, as when a player is typing; it passes both on to the dialog.
    const BoxScript::Step answers[] = {
        BoxScript::Input(typed, QStringLiteral("OK")),
        BoxScript::Custom([typed](QWidget* box) {
          TypeText(box->findChild<QLineEdit*>(), typed);
          QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
          return true;
        }),
        BoxScript::Input(typed, QStringLiteral("Abbrechen")),
        BoxScript::Custom([typed](QWidget* box) {
          TypeText(box->findChild<QLineEdit*>(), typed);
          QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Escape);
          return true;
        }),
        BoxScript::Custom([typed](QWidget* box) {
          TypeText(box->findChild<QLineEdit*>(), typed);
          return box->close();
        }),
    };
    BoxScript script({answers[how]});
    QCOMPARE(InputBox(nullptr, QStringLiteral("Highscoreeintrag"), QStringLiteral("Bitte Name angeben")), result);
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QCOMPARE(script.seen[0].title, QStringLiteral("Highscoreeintrag"));
    QCOMPARE(script.seen[0].buttons, (QStringList{"OK", "Abbrechen"}));
    if (script.seen[0].kind == QStringLiteral("input")) {
      QCOMPARE(script.seen[0].text, QStringLiteral("Bitte Name angeben"));
      // Holds for the rows that type "Hans" too, so the record must show the field as it was
      // before the answer was typed.
      QCOMPARE(script.seen[0].fieldText, QString());
      QCOMPARE(script.seen[0].maxLength, 255);
      QCOMPARE(script.seen[0].fieldName, QStringLiteral("Bitte Name angeben"));
      // Allows two pixels in all, since manhattanLength adds both axes and integer centres round:
      // an offset of (1,1) passes, (2,1) does not.
      const QPoint offCentre =
          script.seen[0].frame.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
      QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }
  }

  // A box shown before the main window is placed (a start-up that fails)
  // stands in the middle of the screen, not over where that window lies.
  void boxBeforeTheMainWindowIsPlacedIsCentred_data() {
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("question");
    QTest::newRow("message, no parent") << false << false;
    QTest::newRow("message, main window not shown") << true << false;
    QTest::newRow("question, main window not shown") << true << true;
  }
  void boxBeforeTheMainWindowIsPlacedIsCentred() {
    QFETCH(bool, withParent);
    QFETCH(bool, question);
    QWidget mainWindow;
    // Never shown. Its centre is (315,216), so a box placed over it would miss the middle of any
    // larger screen by far more than the tolerance.
    mainWindow.setGeometry(0, 0, 631, 434);
    QWidget* parent = withParent ? &mainWindow : nullptr;
    // The button must exist in the box opened below: a question has "&Nein", a message only "OK".
    BoxScript script({BoxScript::Answer(question ? QStringLiteral("&Nein") : QStringLiteral("OK"))});
    const QString text = QStringLiteral("Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von "
                                        "mindestens 800 x 600 Pixel.");
    if (question)
      AskYesNo(parent, MessageType::Confirmation, text);
    else
      ShowMessage(parent, MessageType::Error, text);
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    const QPoint offCentre =
        script.seen[0].frame.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
  }

  // The round clock and the frame loop are timers: they go on while a box
  // waits in its own event loop.
  void timersTickWhileABoxWaits() {
    int ticks = 0;
    // Declared after the counter, so it is destroyed first and its lambda cannot touch a dead
    // variable.
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(5);
    // Stays at -1 unless the step runs, which the check for >= 0 detects.
    int ticksWhenShown = -1;
    BoxScript script({BoxScript::Custom([&](QWidget* box) {
      ticksWhenShown = ticks;
      // The step returns at once and the click follows 100 ms later, which leaves the box's own
      // event loop running. At 5 ms that is room for about 20 ticks. With the box as context, the
      // click is dropped if the box is gone by then.
      QTimer::singleShot(100, box, [box] { ClickButton(box, QStringLiteral("&Ja")); });
      return true;
    })});
    QVERIFY(AskYesNo(nullptr, MessageType::Confirmation, QStringLiteral("Weiter?")));
    QVERIFY2(script.Problems().isEmpty(), qPrintable(script.Problems()));
    QVERIFY(ticksWhenShown >= 0);
    // One tick is enough, so a slow machine that delivers far fewer than 20 still passes.
    QVERIFY2(ticks > ticksWhenShown, qPrintable(QStringLiteral("%1 -> %2").arg(ticksWhenShown).arg(ticks)));
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "test_messageboxes.moc"
