#include "shell/helpwindow.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace quadrilla {

namespace {
const QUrl kContents("qrc:/help/quadrilla_help.html");

// The size the help takes where there is room, and the least it is
// narrowed or shortened to.
constexpr int kWidth = 440, kHeight = 560;
constexpr int kMinWidth = 300;
// The least height that shows a few paragraphs: where the logo leaves less,
// the help rises beside the play field.
constexpr int kReadableHeight = 300;
// Space left between the help and the main window.
constexpr int kGap = 8;
// The logo's top left corner, counted back from the bottom right corner of
// the main window's client area (631×434, the logo at 277, 364).
constexpr int kLogoFromRight = 631 - 277, kLogoFromBottom = 434 - 364;
// The play field's bottom right corner, counted back the same way.
constexpr int kFieldFromRight = 631 - 360, kFieldFromBottom = 434 - 360;
}  // namespace

QRect HelpWindowPlace(const QRect& screen, const QRect& main) {
  const int height = std::min(std::max(kHeight, main.height()), screen.height());
  // Level with the main window, moved up as far as the screen's bottom needs.
  const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height);
  const int freeRight = screen.right() - main.right() - kGap;
  if (freeRight >= kMinWidth) return QRect(main.right() + 1 + kGap, top, std::min(kWidth, freeRight), height);
  const int freeLeft = main.left() - screen.left() - kGap;
  if (freeLeft >= kMinWidth) {
    const int width = std::min(kWidth, freeLeft);
    return QRect(main.left() - kGap - width, top, width, height);
  }
  // No room beside it: over the logo to the screen's bottom right, and
  // higher where that is too low to read, then right of the play field.
  // Where the play field leaves too little width for that, it stays below
  // the field, however low.
  QRect over(QPoint(main.right() + 1 - kLogoFromRight, main.bottom() + 1 - kLogoFromBottom),
             screen.bottomRight());
  over.setLeft(std::clamp(over.left(), screen.right() + 1 - kWidth, screen.right() + 1 - kMinWidth));
  const int fieldBottom = main.bottom() + 1 - kFieldFromBottom;
  const int readableTop = screen.bottom() + 1 - std::min(kReadableHeight, screen.height());
  const int besideField = std::max(over.left(), main.right() + 1 - kFieldFromRight + kGap);
  if (readableTop < over.top()) {
    if (readableTop >= fieldBottom) {
      over.setTop(readableTop);
    } else if (screen.right() + 1 - besideField >= kMinWidth) {
      over.setTop(readableTop);
      over.setLeft(besideField);
    } else {
      over.setTop(std::max(fieldBottom, screen.top()));
    }
  }
  return over.intersected(screen);
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName("HelpWindow");
  setWindowTitle("Quadrilla - Hilfe");
  // The help never keeps the program alive on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setLineWrapMode(QTextEdit::WidgetWidth);
  layout->addWidget(browser_);
  resize(kWidth, kHeight);
}

void HelpWindow::ShowContents(const QWidget* mainWindow) {
  browser_->setSource(kContents);
  if (!placed_ && mainWindow) {
    placed_ = true;
    PlaceBeside(*mainWindow);
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::PlaceBeside(const QWidget& mainWindow) {
  const QScreen* screen = mainWindow.screen();
  if (!screen) return;
  const QRect mainFrame = mainWindow.frameGeometry();
  const QRect frame = HelpWindowPlace(screen->availableGeometry(), mainFrame);
  // The window manager frames the help as it framed the main window; the
  // size set here is the one inside that frame, the place the frame's own.
  const QRect mainInside = mainWindow.geometry();
  const QMargins border(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                        mainFrame.right() - mainInside.right(), mainFrame.bottom() - mainInside.bottom());
  resize(frame.size().shrunkBy(border));
  move(frame.topLeft());
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    close();
  else
    QWidget::keyPressEvent(event);
}

}  // namespace quadrilla
