#include "shell/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quadrilla {
namespace {

// QWidget::create() is protected; a member pointer taken through a subclass
// reaches it on any widget. winId() would create the window too, but it
// marks the window native, and a native top-level makes its controls native.
struct WindowCreator : QWidget {
  static void Create(QWidget& window) { (window.*(&WindowCreator::create))(0, true, true); }
};

}  // namespace

void CentreOnScreen(QWidget& window, QWidget* parent) {
  QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window.adjustSize();
  WindowCreator::Create(window);  // the window system's window knows its frame, so the frame is centred
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

QSize ScreenPixels(const QScreen* screen) {
  if (screen == nullptr) return {};
  return (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
}

}  // namespace quadrilla
