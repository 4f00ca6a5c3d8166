// The game's keys on the window: a held key acts once, on its real release
// (the arrows move the queen, W goes on); I, J, K and L walk the mark cursor
// on every press, and Space or Enter mark its square once per press.
#pragma once

#include <QObject>
#include <set>

#include "game/types.h"

class QKeyEvent;

namespace quadrilla {

class PlayField;

class Keyboard : public QObject {
  Q_OBJECT

 public:
  // Takes the key events that reach `window`; `field` shows the mark cursor.
  Keyboard(QWidget& window, PlayField& field);

 signals:
  void move(quadrilla::Direction direction);
  void continueRound();
  void mark(quadrilla::Square square);
  // I, J, K or L moved (or showed) the mark cursor.
  void markCursorMoved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MarkCursorKey(const QKeyEvent& event);
  bool MoveMarkCursor(int columns, int rows);
  void Released(int key);

  PlayField& field_;
  std::set<int> markKeysDown_;  // mark keys pressed and not yet really released
};

}  // namespace quadrilla
