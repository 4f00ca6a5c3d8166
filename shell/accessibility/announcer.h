// Sentences for the screen reader that need no move of the focus: a tiny
// notification that shows itself anew with each sentence, which a screen
// reader speaks as it shows. It draws nothing and takes neither the mouse
// nor the focus, so nothing changes for the eye. It stays hidden until its
// first sentence: a screen reader would speak an empty notification.
#pragma once

#include <QWidget>

namespace quadrilla::a11y {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // The sentence becomes the notification's name and the notification
  // shows again; an empty sentence is not said.
  void Say(const QString& sentence);
  QString LastSentence() const { return accessibleName(); }
};

}  // namespace quadrilla::a11y
