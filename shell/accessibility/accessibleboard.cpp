#include "shell/accessibility/accessibleboard.h"

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include "shell/accessibility/accessiblefactory.h"

namespace quadrilla::a11y {
namespace {

class BoardTable;

// One square of the board: a table cell without an object of its own.
class BoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  BoardCell(BoardTable* table, const BoardAccessibility* board, int index)
      : table_(table), board_(board), index_(index) {}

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
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return index_ % kBoardSize; }
  int rowIndex() const override { return index_ / kBoardSize; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  Square Place() const { return BoardAccessibility::SquareAt(index_); }

  BoardTable* table_;
  const BoardAccessibility* board_;
  int index_;
};

// The play field's widget as an 8 x 8 table named "Spielfeld".
class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  BoardTable(QWidget* field, const BoardAccessibility* board)
      : QAccessibleWidget(field, QAccessible::Table), board_(board) {}
  ~BoardTable() override {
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
    if (id == 0) id = QAccessible::registerAccessibleInterface(new BoardCell(const_cast<BoardTable*>(this), board_, index));
    return QAccessible::accessibleInterface(id);
  }
  // The cell as a new object: a screen reader takes a cell's new name as
  // news only from an object it has not yet spoken.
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
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTableInterface: a grid without headers, nothing selectable.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || column < 0 || row >= kBoardSize || column >= kBoardSize) return nullptr;
    return child(row * kBoardSize + column);
  }
  int columnCount() const override { return kBoardSize; }
  int rowCount() const override { return kBoardSize; }
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  static constexpr int kCells = kBoardSize * kBoardSize;
  const BoardAccessibility* board_;
  mutable std::array<QAccessible::Id, kCells> cellIds_{};
};

QAccessibleInterface* BoardCell::parent() const { return table_; }
QAccessibleInterface* BoardCell::table() const { return table_; }

}  // namespace

BoardAccessibility::BoardAccessibility(QWidget* field, CellNames names, HasFocus hasFocus)
    : QObject(field), field_(field), cellNames_(std::move(names)), hasFocus_(std::move(hasFocus)) {
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) names_[i] = cellNames_(SquareAt(i));
}

BoardAccessibility* BoardAccessibility::Install(QWidget* field, CellNames names, HasFocus hasFocus) {
  auto* board = new BoardAccessibility(field, std::move(names), std::move(hasFocus));
  InstallFactory(field, [board](QWidget* widget) -> QAccessibleInterface* { return new BoardTable(widget, board); });
  return board;
}

bool BoardAccessibility::BoardHasFocus() const {
  if (hasFocus_) return hasFocus_();
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == field_ || focus == field_->window());
}

void BoardAccessibility::Notify(int index, QAccessible::Event type) {
  if (!sink_ && !QAccessible::isActive()) return;  // nobody listens
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(field_);
  if (!table) return;
  QAccessibleEvent event(table->child(index), type);
  if (sink_) {
    sink_(&event);
  } else {
    QAccessible::updateAccessibility(&event);
  }
}

void BoardAccessibility::Refresh(std::optional<Square> focusTo) {
  const Square target = focusTo.value_or(focused_);
  const bool moving = target != focused_;
  focused_ = target;
  bool targetRenamed = false;
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
    QString name = cellNames_(SquareAt(i));
    if (name == names_[i]) continue;
    names_[i] = std::move(name);
    if (i == IndexOf(target)) {
      targetRenamed = true;  // told below, with the focus
    } else {
      Notify(i, QAccessible::NameChanged);
    }
  }
  if (!BoardHasFocus()) {
    if (targetRenamed) Notify(IndexOf(target), QAccessible::NameChanged);
    return;
  }
  if (!moving && targetRenamed) {
    // Orca speaks no name change of a table cell, even the focused one; it
    // does speak a newly focused cell.
    if (auto* table = dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(field_)))
      table->RenewCell(IndexOf(target));
  }
  if (moving || targetRenamed) Notify(IndexOf(target), QAccessible::Focus);
}

void BoardAccessibility::Focus(Square square) {
  focused_ = square;
  if (BoardHasFocus()) Notify(IndexOf(square), QAccessible::Focus);
}

}  // namespace quadrilla::a11y
