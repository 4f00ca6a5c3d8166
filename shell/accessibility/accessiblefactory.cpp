/*
 * Passes Qt's factory call on to the maker stored for that object's address; for an object without
 * one the null result lets Qt try its other factories.
 */
#include "shell/accessibility/accessiblefactory.h"

#include <QAccessible>
#include <QHash>
#include <QWidget>

namespace quadrilla::a11y {
namespace {

QHash<QObject*, MakeInterface>& Makers() {
  static QHash<QObject*, MakeInterface> makers;
  return makers;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  const auto it = Makers().constFind(object);
  return it == Makers().constEnd() ? nullptr : (*it)(static_cast<QWidget*>(object));
}

}  // namespace

void InstallFactory(QWidget* widget, MakeInterface make) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  Makers().insert(widget, std::move(make));
  // Drops the entry with the widget, lest a later object at the same address get this maker.
  QObject::connect(widget, &QObject::destroyed, [widget] { Makers().remove(widget); });
}

}  // namespace quadrilla::a11y
