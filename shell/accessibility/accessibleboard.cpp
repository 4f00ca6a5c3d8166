#include "shell/accessibility/accessibleboard.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include "shell/accessibility/accessiblefactory.h"

namespace quadrilla::a11y {
namespace {

class BoardPanel;

// One square of the board: a cell without an object of its own. It belongs
// to no table: a screen reader that moves into another row of a table reads
// the whole row first (Orca does, by default), and the player wants the one
// square the queen or the cursor went to. The names say where each cell is.
class BoardCell : public QAccessibleInterface {
 public:
  BoardCell(BoardPanel* panel, const BoardAccessibility* board, int index)
      : panel_(panel), board_(board), index_(index) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? board_->NameOf(Place()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QWidget* field = board_->field();
    const int w = field->width() / kBoardSize, h = field->height() / kBoardSize;
    const Square s = Place();
    return QRect(field->mapToGlobal(QPoint((s.col - 1) * w, (s.row - 1) * h)), QSize(w, h));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.focusable = true;
    st.focused = board_->FocusedSquare() == Place() && board_->BoardHasFocus();
    st.invisible = !board_->field()->isVisible();
    return st;
  }

 private:
  Square Place() const { return BoardAccessibility::SquareAt(index_); }

  BoardPanel* panel_;
  const BoardAccessibility* board_;
  int index_;
};

// The play field's widget as a panel named "Spielfeld" of 64 cells, the
// top row first.
class BoardPanel : public QAccessibleWidget {
 public:
  BoardPanel(QWidget* field, const BoardAccessibility* board)
      : QAccessibleWidget(field, QAccessible::Grouping), board_(board) {}
  ~BoardPanel() override {
    for (QAccessible::Id id : cellIds_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QCoreApplication::translate("ScreenReader", "Spielfeld");
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.focusable = true;
    st.focused = false;  // the focus is on a cell
    return st;
  }
  int childCount() const override { return kCells; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kCells) return nullptr;
    QAccessible::Id& id = cellIds_[index];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new BoardCell(const_cast<BoardPanel*>(this), board_, index));
    return QAccessible::accessibleInterface(id);
  }
  // The cell as a new object: a screen reader speaks the focus arriving on
  // a cell only when it comes from another object.
  void RenewCell(int index) {
    if (cellIds_[index] != 0) QAccessible::deleteAccessibleInterface(cellIds_[index]);
    cellIds_[index] = 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kCells; ++i)
      if (cellIds_[i] != 0 && QAccessible::accessibleInterface(cellIds_[i]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    if (!widget()->rect().contains(local)) return nullptr;
    const int col = local.x() * kBoardSize / std::max(1, widget()->width());
    const int row = local.y() * kBoardSize / std::max(1, widget()->height());
    return child(row * kBoardSize + col);
  }
  QAccessibleInterface* focusChild() const override {
    return board_->BoardHasFocus() ? child(BoardAccessibility::IndexOf(board_->FocusedSquare())) : nullptr;
  }

 private:
  static constexpr int kCells = kBoardSize * kBoardSize;
  const BoardAccessibility* board_;
  mutable std::array<QAccessible::Id, kCells> cellIds_{};
};

QAccessibleInterface* BoardCell::parent() const { return panel_; }

}  // namespace

BoardAccessibility::BoardAccessibility(QWidget* field, CellNames names, HasFocus hasFocus)
    : QObject(field), field_(field), cellNames_(std::move(names)), hasFocus_(std::move(hasFocus)) {
  // Takes the starting names, so that the first Refresh() reports only real changes. The names
  // callback is therefore called during Install() and must be ready by then.
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) names_[i] = cellNames_(SquareAt(i));
}

BoardAccessibility* BoardAccessibility::Install(QWidget* field, CellNames names, HasFocus hasFocus) {
  auto* board = new BoardAccessibility(field, std::move(names), std::move(hasFocus));
  InstallFactory(field, [board](QWidget* widget) -> QAccessibleInterface* { return new BoardPanel(widget, board); });
  return board;
}

bool BoardAccessibility::BoardHasFocus() const {
  // A given callback decides alone; the keyboard focus is looked at only without one.
  if (hasFocus_) return hasFocus_();
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == field_ || focus == field_->window());
}

void BoardAccessibility::Notify(int index, QAccessible::Event type) {
  if (!sink_ && !QAccessible::isActive()) return;  // nobody listens
  QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(field_);
  if (!panel) return;
  QAccessibleEvent event(panel->child(index), type);
  if (sink_) {
    sink_(&event);
  } else {
    QAccessible::updateAccessibility(&event);
  }
}

bool BoardAccessibility::Refresh(std::optional<Square> focusTo) {
  const Square target = focusTo.value_or(focused_);
  const bool focusMoves = target != focused_ && BoardHasFocus();
  focused_ = target;
  bool renamedInPlace = false;
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
    QString name = cellNames_(SquareAt(i));
    if (name == names_[i]) continue;
    names_[i] = std::move(name);
    if (i != IndexOf(target)) {
      Notify(i, QAccessible::NameChanged);
    } else if (!focusMoves) {
      // A screen reader speaks no change of a cell's name, not even of the
      // focused cell's (Orca does not); the caller decides whether to.
      Notify(i, QAccessible::NameChanged);
      renamedInPlace = true;
    }  // else told below, once, as the focus arrives
  }
  if (focusMoves) Notify(IndexOf(target), QAccessible::Focus);
  return renamedInPlace;
}

void BoardAccessibility::FocusAnew(Square square) {
  focused_ = square;
  if (!BoardHasFocus()) return;
  if (auto* panel = dynamic_cast<BoardPanel*>(QAccessible::queryAccessibleInterface(field_)))
    panel->RenewCell(IndexOf(square));
  Notify(IndexOf(square), QAccessible::Focus);
}

// Sends the event even if the square is already the focused one, and does not read the names
// again; changed names need Refresh().
void BoardAccessibility::Focus(Square square) {
  focused_ = square;
  if (BoardHasFocus()) Notify(IndexOf(square), QAccessible::Focus);
}

}  // namespace quadrilla::a11y
