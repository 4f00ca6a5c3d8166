// The help window: where it goes beside the game on screens of every size,
// and how it behaves as a window of its own (Esc, taskbar, wrapping text).
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "shell/helpwindow.h"

using quadrilla::HelpWindow;
using quadrilla::HelpWindowPlace;

namespace {

// The main window's frame, 639×480, in the middle of a screen of `size`.
QRect CentredMain(QSize size) {
  QRect main(0, 0, 639, 480);
  main.moveCenter(QRect(QPoint(0, 0), size).center());
  return main;
}

// The client area's top left inside a 639×480 frame: 4-pixel borders, the
// caption and the menu bar above.
QPoint Client(const QRect& main) { return main.topLeft() + QPoint(4, 42); }

// The parts of the main window the help must never cover, the play field and
// the column "Bedroht:" with its label, and the logo it may cover.
QRect PlayField(const QRect& main) { return QRect(Client(main), QSize(360, 360)); }
QRect ThreatColumn(const QRect& main) { return QRect(Client(main) + QPoint(522, 8), QSize(53, 313)); }
QRect Logo(const QRect& main) { return QRect(Client(main) + QPoint(277, 364), QSize(350, 64)); }

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void placeOnTheScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("help");
    const QRect s1280(0, 0, 1280, 1024), s1920(0, 0, 1920, 1080);
    // About 320 pixels free each side: the help narrows to the right one.
    QTest::newRow("1280x1024, centred") << s1280 << CentredMain(s1280.size()) << QRect(967, 272, 313, 560);
    QTest::newRow("1920x1080, centred") << s1920 << CentredMain(s1920.size()) << QRect(1287, 300, 440, 560);
    QTest::newRow("1280x1024, at the left edge") << s1280 << QRect(0, 0, 639, 480) << QRect(647, 0, 440, 560);
    QTest::newRow("1280x1024, at the right edge")
        << s1280 << QRect(641, 100, 639, 480) << QRect(193, 100, 440, 560);
    QTest::newRow("300 free on the right") << s1280 << QRect(333, 0, 639, 480) << QRect(980, 0, 300, 560);
    QTest::newRow("299 free on the right, left then")
        << s1280 << QRect(334, 0, 639, 480) << QRect(0, 0, 326, 560);
    QTest::newRow("low on the screen: moved up") << s1280 << QRect(0, 900, 639, 480) << QRect(647, 464, 440, 560);
    QTest::newRow("a panel above, a screen to the left")
        << QRect(1920, 32, 1280, 992) << QRect(2240, 300, 639, 480) << QRect(2887, 300, 313, 560);
    // Too small for both side by side: over the logo, out to the screen's
    // edges, and beside the play field as high as reading needs.
    QTest::newRow("1024x768, centred") << QRect(0, 0, 1024, 768) << CentredMain({1024, 768})
                                       << QRect(584, 468, 440, 300);
    QTest::newRow("800x600, centred") << QRect(0, 0, 800, 600) << CentredMain({800, 600})
                                      << QRect(456, 300, 344, 300);
    QTest::newRow("800x600, main at the right edge")
        << QRect(0, 0, 800, 600) << QRect(161, 0, 639, 480) << QRect(446, 406, 354, 194);
    QTest::newRow("low under the logo, high enough")
        << QRect(0, 0, 1100, 1300) << QRect(230, 500, 639, 480) << QRect(660, 910, 440, 390);
  }
  void placeOnTheScreen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QRect, help);
    const QRect placed = HelpWindowPlace(screen, main);
    QCOMPARE(placed, help);
    QVERIFY(screen.contains(placed));
    QVERIFY(placed.width() >= 300);
    // A few paragraphs to read, unless only the field's side is free and too narrow.
    QVERIFY(placed.height() >= 300 || screen.right() - PlayField(main).right() < 300 + 8);
    QVERIFY(!placed.intersects(PlayField(main)));
    // It overlaps the main window only where there is no room beside it:
    // over the logo, and over the clue only where the logo leaves too little.
    if (placed.intersects(main)) {
      QVERIFY(placed.intersects(Logo(main)));
      if (placed.intersects(ThreatColumn(main))) QVERIFY(Logo(main).top() > screen.bottom() + 1 - 300);
    } else {
      QVERIFY(!placed.intersects(ThreatColumn(main)));
    }
  }

  // On the offscreen screen (800×600) a small window at the left edge leaves
  // room on its right: the help opens there, touching nothing of it.
  void opensBesideTheMainWindow() {
    QWidget main;
    main.setGeometry(0, 0, 300, 400);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    HelpWindow help;
    help.ShowContents(&main);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QRect screen = main.screen()->availableGeometry();
    QCOMPARE(help.frameGeometry(), HelpWindowPlace(screen, main.frameGeometry()));
    QVERIFY(!help.frameGeometry().intersects(main.frameGeometry()));
  }

  // A top-level window of its own, so the desktop gives it a taskbar entry:
  // no parent, no tool window, no transient owner. Esc closes it.
  void standsAloneAndEscCloses() {
    QWidget main;
    main.show();
    HelpWindow help;
    help.ShowContents(&main);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.windowType(), Qt::Window);
    QVERIFY(help.parentWidget() == nullptr);
    QVERIFY(help.windowHandle()->transientParent() == nullptr);
    QVERIFY(!help.browser()->toPlainText().isEmpty());

    QTest::keyClick(help.browser(), Qt::Key_Escape);
    QVERIFY(!help.isVisible());
    // Opened again, it comes back.
    help.ShowContents(&main);
    QVERIFY(help.isVisible());
  }

  // At its narrowest the text wraps: nothing to scroll sideways.
  void textWrapsAtTheNarrowestWidth() {
    HelpWindow help;
    help.ShowContents(nullptr);
    help.resize(300, 500);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTRY_COMPARE(help.browser()->width(), 300);
    QCOMPARE(help.browser()->horizontalScrollBar()->maximum(), 0);
    QVERIFY(help.browser()->verticalScrollBar()->maximum() > 0);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "test_helpwindow.moc"
