// The help window: the German help text built into the program, shown in a
// window of its own beside the game. It is not modal, stays open while the
// game goes on and is closed by the main window when the program ends.
#pragma once

#include <QRect>
#include <QWidget>

class QTextBrowser;

namespace quadrilla {

// Where the help window goes, frame included, given the screen's available
// area, the main window's frame and the game's rectangle on the screen, as
// it is drawn: scaled and centred in the client area. The help goes beside
// the main window in the free width on its right, else on its left, narrowed
// to that width down to a readable 300 pixels. Only where neither side has
// that much room does it lie over the main window, and then over the logo in
// the game's bottom right corner, clear of the play field and the threat
// column.
QRect HelpWindowPlace(const QRect& screen, const QRect& mainFrame, const QRect& game);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own with its own taskbar entry: it has no parent, and
  // whoever opens it deletes it.
  HelpWindow();

  // Shows the contents page, brings the window to the front and places it
  // beside `mainWindow`, whose game is drawn at `game` on the screen, when it
  // is opened for the first time.
  void ShowContents(const QWidget* mainWindow, const QRect& game);

  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceBeside(const QWidget& mainWindow, const QRect& game);

  QTextBrowser* browser_;
  bool placed_ = false;
};

}  // namespace quadrilla
