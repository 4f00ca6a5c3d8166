#include "shell/helpwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/layout.h"

namespace quadrilla {

namespace {
// In the program's language, which the default locale follows.
QUrl Contents() {
  return QUrl(QLocale().language() == QLocale::English ? QStringLiteral("qrc:/help/en/quadrilla_help.html")
                                                       : QStringLiteral("qrc:/help/quadrilla_help.html"));
}

// The size the help takes where there is room, and the least it is
// narrowed or shortened to.
constexpr int kWidth = 440, kHeight = 560;
constexpr int kMinWidth = 300;
// The least height that shows a few paragraphs: where the logo leaves less,
// the help rises beside the play field.
constexpr int kReadableHeight = 300;
// Space left between the help and the main window.
constexpr int kGap = 8;
}  // namespace

QRect HelpWindowPlace(const QRect& screen, const QRect& main, const QRect& game) {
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
  // the field, however low. The logo and the field are where the game draws
  // them, which in full screen or a maximised window is far from where they
  // are at the designed size.
  const qreal zoom = static_cast<qreal>(game.width()) / kClientSize.width();
  const QRect logo = ScaledRect(Control::TitleLogo, zoom, game.topLeft());
  const QRect field = ScaledRect(Control::PlayField, zoom, game.topLeft());
  QRect over(logo.topLeft(), screen.bottomRight());
  over.setLeft(std::clamp(over.left(), screen.right() + 1 - kWidth, screen.right() + 1 - kMinWidth));
  const int fieldBottom = field.bottom() + 1;
  const int readableTop = screen.bottom() + 1 - std::min(kReadableHeight, screen.height());
  const int besideField = std::max(over.left(), field.right() + 1 + kGap);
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
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Quadrilla - Hilfe"));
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

void HelpWindow::ShowContents(const QWidget* mainWindow, const QRect& game) {
  browser_->setSource(Contents());
  if (!placed_ && mainWindow) {
    placed_ = true;
    PlaceBeside(*mainWindow, game);
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::PlaceBeside(const QWidget& mainWindow, const QRect& game) {
  const QScreen* screen = mainWindow.screen();
  if (!screen) return;
  const QRect mainFrame = mainWindow.frameGeometry();
  const QRect frame = HelpWindowPlace(screen->availableGeometry(), mainFrame, game);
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
