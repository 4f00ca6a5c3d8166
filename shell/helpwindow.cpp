#include "shell/helpwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quadrilla {

namespace {
const QUrl kContents("qrc:/help/quadrilla_help.html");
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpWindow");
  setWindowTitle("Quadrilla - Hilfe");
  // The help never keeps the program alive on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  layout->addWidget(browser_);
  resize(440, 520);
}

void HelpWindow::ShowContents(const QWidget* mainWindow) {
  browser_->setSource(kContents);
  if (!placed_ && mainWindow) {
    placed_ = true;
    const QRect main = mainWindow->frameGeometry();
    QRect area(QPoint(0, 0), size());
    if (QScreen* screen = mainWindow->screen()) area = screen->availableGeometry();
    // Right of the game if there is room, else left of it, else where it fits.
    int x = main.right() + 8;
    if (x + width() > area.right()) x = main.left() - 8 - width();
    if (x < area.left()) x = area.right() - width();
    move(qMax(area.left(), x), qMax(area.top(), main.top()));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace quadrilla
