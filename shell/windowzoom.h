// How large a window of fixed design opens on a scaled desktop: at whole
// device pixels per designed pixel (layout.h), its designed size on an
// unscaled desktop, smaller where the logical screen is too small for it.
#pragma once

#include <QMargins>
#include <QSize>
#include <QtGlobal>

class QScreen;
class QWidget;

namespace quadrilla {

// The room a window has on `screen`: its free area less the window's frame
// (`frame`, or a title bar and borders as most desktops draw them while the
// window system has not told it yet).
QSize RoomOnScreen(const QScreen& screen, QMargins frame = {});

// The zoom a window of `designed` logical pixels opens at on `screen`
// (the parent's, or the primary one without a parent).
qreal ZoomOnScreen(QSize designed, const QWidget* parent);

// Every child of `window` placed and lettered at `zoom`: the geometries
// from their designed ones on the screen's pixel grid, the fonts enlarged
// or reduced by the zoom. Nothing changes at a zoom of 1.
void ZoomChildren(QWidget& window, qreal zoom);

}  // namespace quadrilla
