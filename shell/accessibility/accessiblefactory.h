// Accessible interfaces of our own for single widgets: Qt asks one factory
// for every object; this one answers for the widgets given to it.
#pragma once

#include <functional>

class QAccessibleInterface;
class QWidget;

namespace quadrilla::a11y {

using MakeInterface = std::function<QAccessibleInterface*(QWidget*)>;

// From now on a screen reader asking for `widget` gets what `make` builds,
// until the widget is destroyed. Install before the widget is first asked
// for: Qt keeps the interface it made first.
void InstallFactory(QWidget* widget, MakeInterface make);

}  // namespace quadrilla::a11y
