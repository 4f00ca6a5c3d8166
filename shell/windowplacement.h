// Where a top-level window opens.
#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace quadrilla {

// Places a top-level window, frame included, in the middle of the available
// area of the parent's screen, or of the primary screen without a parent.
// The window takes its own size first. Its controls stay drawn into the
// window's own surface: none is made a native window of its own (on Wayland
// such a control is a surface that misses the window's repaints).
void CentreOnScreen(QWidget& window, QWidget* parent);

// The screen's size in device pixels: a desktop scaled by 2 shows half as
// many logical pixels each way on the same screen. Empty without a screen.
QSize ScreenPixels(const QScreen* screen);

}  // namespace quadrilla
