// The help window: the German help text built into the program, shown in a
// window of its own beside the game. It is not modal, stays open while the
// game goes on and is closed by the main window when the program ends.
#pragma once

#include <QRect>
#include <QWidget>

class QTextBrowser;

namespace quadrilla {

// Where the help window goes, frame included, given the screen's available
// area and the main window's frame: beside the main window in the free width
// on its right, else on its left, narrowed to that width down to a readable
// 300 pixels. Only where neither side has that much room does it lie over
// the main window, and then over the logo in its bottom right corner, clear
// of the play field and the threat column.
QRect HelpWindowPlace(const QRect& screen, const QRect& mainFrame);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own with its own taskbar entry: it has no parent, and
  // whoever opens it deletes it.
  HelpWindow();

  // Shows the contents page, brings the window to the front and places it
  // beside `mainWindow` when it is opened for the first time.
  void ShowContents(const QWidget* mainWindow);

  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceBeside(const QWidget& mainWindow);

  QTextBrowser* browser_;
  bool placed_ = false;
};

}  // namespace quadrilla
