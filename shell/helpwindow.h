// The help window: the German help text built into the program, shown in a
// window of its own beside the game. It is not modal, stays open while the
// game goes on and is closed by the main window when the program ends.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace quadrilla {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the contents page, brings the window to the front and places it
  // beside `mainWindow` when it is opened for the first time.
  void ShowContents(const QWidget* mainWindow);

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  bool placed_ = false;
};

}  // namespace quadrilla
