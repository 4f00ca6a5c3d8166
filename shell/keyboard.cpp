#include "shell/keyboard.h"

#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "playfield/playfield.h"
#include "shell/keyrelease.h"

namespace quadrilla {
namespace {

std::optional<Direction> DirectionOfKey(int key) {
  switch (key) {
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    default: return std::nullopt;
  }
}

}  // namespace

Keyboard::Keyboard(QWidget& window, PlayField& field) : QObject(&window), field_(field) {
  new KeyReleaseFilter(&window, [this](int key) { Released(key); }, ReleaseWaitForThisPlatform());
  window.installEventFilter(this);
}

bool Keyboard::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: return MarkCursorKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::ActivationChange:
      // The keys that were down when the window lost the keyboard are released elsewhere.
      if (auto* window = qobject_cast<QWidget*>(parent()); window && !window->isActiveWindow())
        markKeysDown_.clear();
      return false;
    default: return false;
  }
}

// The cursor keys act on every press, so a held key walks the cursor on;
// a mark needs a new press.
bool Keyboard::MarkCursorKey(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_I: return MoveMarkCursor(0, -1);
    case Qt::Key_J: return MoveMarkCursor(-1, 0);
    case Qt::Key_K: return MoveMarkCursor(0, 1);
    case Qt::Key_L: return MoveMarkCursor(1, 0);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:  // on the keypad
      // A held key repeats as presses, on X11 not flagged by Qt: a mark key
      // counts again once the key filter has passed on its real release.
      if (event.isAutoRepeat() || !markKeysDown_.insert(key).second) return true;
      // A hidden cursor is shown first: no mark on a square the player cannot see.
      if (field_.MarkCursorShown()) {
        emit mark(field_.MarkCursorSquare());
      } else {
        MoveMarkCursor(0, 0);  // a screen reader follows it there
      }
      return true;
    default: return false;
  }
}

bool Keyboard::MoveMarkCursor(int columns, int rows) {
  field_.MoveMarkCursor(columns, rows);
  emit markCursorMoved();
  return true;
}

void Keyboard::Released(int key) {
  markKeysDown_.erase(key);
  if (const std::optional<Direction> direction = DirectionOfKey(key)) {
    emit move(*direction);
  } else if (key == Qt::Key_W) {
    emit continueRound();
  }
}

}  // namespace quadrilla
