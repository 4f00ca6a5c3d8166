// The play field as a screen reader sees it: a panel named "Spielfeld" of
// 64 cells, row by row from the top left, each named by the window (see
// boardwords.h), so that a screen reader speaks the one focused cell alone.
// The window installs it once and then only tells it that the names may
// have changed, and which cell has the focus.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "game/types.h"

class QAccessibleEvent;
class QWidget;

namespace quadrilla::a11y {

class BoardAccessibility : public QObject {
  Q_OBJECT

 public:
  using CellNames = std::function<QString(Square)>;
  using HasFocus = std::function<bool()>;
  using EventSink = std::function<void(QAccessibleEvent*)>;

  // Gives `field` its accessible board, named by `names`; owned by the
  // field. Install it before a screen reader first asks for the field.
  // The board counts as focused while `hasFocus` says so; by default while
  // the field or its window holds the keyboard focus (the window takes the
  // keys for the board).
  static BoardAccessibility* Install(QWidget* field, CellNames names, HasFocus hasFocus = {});

  // Reads every cell's name again; the screen reader hears of each that
  // changed. With `focusTo` the focus moves to that cell at the same time,
  // so that its new name is spoken once, as the focus arrives. True when
  // the cell that keeps the focus was renamed: a screen reader does not
  // speak that by itself (FocusAnew does).
  bool Refresh(std::optional<Square> focusTo = std::nullopt);
  // The cell the player is at (the queen's after a move, the mark cursor's
  // after I, J, K or L). While the board has the focus the screen reader is
  // told, and speaks the cell's name.
  void Focus(Square square);
  // The focus arrives at the cell as if from elsewhere, even if it is
  // there: the queen's cell when a round begins, which the screen reader
  // speaks even where she already stands.
  void FocusAnew(Square square);

  // Where the events go: to the screen reader (through Qt, while one
  // listens) unless a test catches them here.
  void SetEventSink(EventSink sink) { sink_ = std::move(sink); }

  Square FocusedSquare() const { return focused_; }
  bool BoardHasFocus() const;
  QString NameOf(Square square) const { return names_[IndexOf(square)]; }
  QWidget* field() const { return field_; }

  // Cells are counted row by row from the top left.
  static int IndexOf(Square square) { return (square.row - 1) * kBoardSize + (square.col - 1); }
  static Square SquareAt(int index) { return {index % kBoardSize + 1, index / kBoardSize + 1}; }

 private:
  BoardAccessibility(QWidget* field, CellNames names, HasFocus hasFocus);
  // Tells the screen reader about one cell.
  void Notify(int index, QAccessible::Event type);

  QWidget* field_;
  CellNames cellNames_;
  HasFocus hasFocus_;
  EventSink sink_;
  std::array<QString, kBoardSize * kBoardSize> names_;
  Square focused_ = kStartSquare;
};

}  // namespace quadrilla::a11y
