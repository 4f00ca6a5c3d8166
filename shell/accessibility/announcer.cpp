#include "shell/accessibility/announcer.h"

#include <QAccessibleWidget>

#include "shell/accessibility/accessiblefactory.h"

namespace quadrilla::a11y {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // One pixel in the corner: big enough to count as showing, too small and
  // too clear to be seen.
  setGeometry(0, 0, 1, 1);
  hide();  // not shown with its window
  InstallFactory(this, [](QWidget* widget) { return new QAccessibleWidget(widget, QAccessible::Notification); });
}

void Announcer::Say(const QString& sentence) {
  if (sentence.isEmpty()) return;
  setAccessibleName(sentence);  // the name's change goes out by itself
  // Shown anew, so that a screen reader presents the notification.
  hide();
  show();
}

}  // namespace quadrilla::a11y
