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
// The game in that client area, at its designed size.
QRect Game(const QRect& main) { return QRect(Client(main), QSize(631, 434)); }

// The parts of the game the help must never cover, the play field and the
// column "Bedroht:" with its label, and the logo it may cover, where `game`
// draws them: enlarged by the whole factor its width tells.
QRect Scaled(const QRect& game, QRect designed) {
  const int scale = game.width() / 631;
  return QRect(game.topLeft() + designed.topLeft() * scale, designed.size() * scale);
}
QRect PlayField(const QRect& game) { return Scaled(game, QRect(0, 0, 360, 360)); }
QRect ThreatColumn(const QRect& game) { return Scaled(game, QRect(522, 8, 53, 313)); }
QRect Logo(const QRect& game) { return Scaled(game, QRect(277, 364, 350, 64)); }

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void placeOnTheScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("game");
    QTest::addColumn<QRect>("help");
    // A window of the designed size, its game unscaled.
    const auto windowed = [](const char* name, QRect screen, QRect main, QRect help) {
      QTest::newRow(name) << screen << main << Game(main) << help;
    };
    const QRect s1280(0, 0, 1280, 1024), s1920(0, 0, 1920, 1080);
    // About 320 pixels free each side: the help narrows to the right one.
    windowed("1280x1024, centred", s1280, CentredMain(s1280.size()), QRect(967, 272, 313, 560));
    windowed("1920x1080, centred", s1920, CentredMain(s1920.size()), QRect(1287, 300, 440, 560));
    windowed("1280x1024, at the left edge", s1280, QRect(0, 0, 639, 480), QRect(647, 0, 440, 560));
    windowed("1280x1024, at the right edge", s1280, QRect(641, 100, 639, 480), QRect(193, 100, 440, 560));
    windowed("300 free on the right", s1280, QRect(333, 0, 639, 480), QRect(980, 0, 300, 560));
    windowed("299 free on the right, left then", s1280, QRect(334, 0, 639, 480), QRect(0, 0, 326, 560));
    windowed("low on the screen: moved up", s1280, QRect(0, 900, 639, 480), QRect(647, 464, 440, 560));
    windowed("a panel above, a screen to the left", QRect(1920, 32, 1280, 992), QRect(2240, 300, 639, 480),
             QRect(2887, 300, 313, 560));
    // Too small for both side by side: over the logo, out to the screen's
    // edges, and beside the play field as high as reading needs.
    windowed("1024x768, centred", QRect(0, 0, 1024, 768), CentredMain({1024, 768}), QRect(584, 468, 440, 300));
    windowed("800x600, centred", QRect(0, 0, 800, 600), CentredMain({800, 600}), QRect(452, 300, 348, 300));
    windowed("800x600, main at the right edge", QRect(0, 0, 800, 600), QRect(161, 0, 639, 480),
             QRect(442, 402, 358, 198));
    windowed("low under the logo, high enough", QRect(0, 0, 1100, 1300), QRect(230, 500, 639, 480),
             QRect(660, 906, 440, 394));
    // Full screen and maximised: the whole screen is the main window, the
    // game enlarged by the largest whole factor that fits below a 22-pixel
    // menu bar (and a 24-pixel caption when maximised), centred. The help
    // lies over the enlarged logo, right of the enlarged play field.
    QTest::newRow("1920x1080, full screen, scale 2")
        << s1920 << s1920 << QRect(329, 117, 1262, 868) << QRect(1480, 780, 440, 300);
    QTest::newRow("1280x1024, full screen, scale 2")
        << s1280 << s1280 << QRect(9, 89, 1262, 868) << QRect(840, 724, 440, 300);
    QTest::newRow("1920x1080 below a panel, maximised, scale 2")
        << QRect(0, 32, 1920, 1048) << QRect(0, 32, 1920, 1048) << QRect(329, 145, 1262, 868)
        << QRect(1480, 780, 440, 300);
    QTest::newRow("1366x768, maximised, scale 1 centred")
        << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 768) << QRect(367, 190, 631, 434)
        << QRect(926, 468, 440, 300);
  }
  void placeOnTheScreen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QRect, game);
    QFETCH(QRect, help);
    const QRect placed = HelpWindowPlace(screen, main, game);
    QCOMPARE(placed, help);
    QVERIFY(screen.contains(placed));
    QVERIFY(placed.width() >= 300);
    // A few paragraphs to read, unless only the field's side is free and too narrow.
    QVERIFY(placed.height() >= 300 || screen.right() - PlayField(game).right() < 300 + 8);
    QVERIFY(!placed.intersects(PlayField(game)));
    // It overlaps the main window only where there is no room beside it:
    // over the logo, and over the clue only where the logo leaves too little.
    if (placed.intersects(main)) {
      QVERIFY(placed.intersects(Logo(game)));
      if (placed.intersects(ThreatColumn(game))) QVERIFY(Logo(game).top() > screen.bottom() + 1 - 300);
    } else {
      QVERIFY(!placed.intersects(ThreatColumn(game)));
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
    help.ShowContents(&main, main.geometry());
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QRect screen = main.screen()->availableGeometry();
    QCOMPARE(help.frameGeometry(), HelpWindowPlace(screen, main.frameGeometry(), main.geometry()));
    QVERIFY(!help.frameGeometry().intersects(main.frameGeometry()));
  }

  // A top-level window of its own, so the desktop gives it a taskbar entry:
  // no parent, no tool window, no transient owner. Esc closes it.
  void standsAloneAndEscCloses() {
    QWidget main;
    main.show();
    HelpWindow help;
    help.ShowContents(&main, main.geometry());
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.windowType(), Qt::Window);
    QVERIFY(help.parentWidget() == nullptr);
    QVERIFY(help.windowHandle()->transientParent() == nullptr);
    QVERIFY(!help.browser()->toPlainText().isEmpty());

    QTest::keyClick(help.browser(), Qt::Key_Escape);
    QVERIFY(!help.isVisible());
    // Opened again, it comes back.
    help.ShowContents(&main, main.geometry());
    QVERIFY(help.isVisible());
  }

  // At its narrowest the text wraps: nothing to scroll sideways.
  void textWrapsAtTheNarrowestWidth() {
    HelpWindow help;
    help.ShowContents(nullptr, QRect());
    help.resize(300, 500);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTRY_COMPARE(help.browser()->width(), 300);
    QCOMPARE(help.browser()->horizontalScrollBar()->maximum(), 0);
    QVERIFY(help.browser()->verticalScrollBar()->maximum() > 0);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "test_helpwindow.moc"
