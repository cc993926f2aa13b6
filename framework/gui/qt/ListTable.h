// The table behind a Listbox: cells in columns under optional headings,
// column widths given in percent or pixels and kept on resize, a click
// hook ahead of the table's own handling, and rows that the user moves by
// dragging them within the list (no drag and drop to other places). Rows
// are one line of text high, with a small margin, in the list's font; a
// text wider than its cell is shortened in its middle (see CellDelegate).
#pragma once

#include <QTableWidget>
#include <functional>

class CellDelegate;

class ListTable : public QTableWidget {
 public:
  ListTable(int columns, QWidget* parent);

  CellDelegate& Delegate() const { return *mDelegate; }
  // "20%,40%": each entry a percentage of the list's width or pixels; the
  // columns without an entry share what is left.
  void SetColumnWidths(const QString& widths);
  void SetDragReorder(bool enabled) { mDragReorder = enabled; }

  // A press on a cell, x and y within the cell; true skips the table's own
  // handling (selection).
  std::function<bool(int row, int column, int x, int y)> onCellClick;
  std::function<void()> onDoubleClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyColumnWidths();
  // Moves row from to the place before row to (rowCount(): the end) and
  // selects it there.
  void MoveRow(int from, int to);
  void FitRowHeight();
  int DropPosition(QPoint pos) const;
  int DropLineY() const;

  CellDelegate* mDelegate;
  QStringList mWidths;
  bool mDragReorder = false;
  int mPressedRow = -1;
  QPoint mPressPos;
  bool mDragging = false;
  int mDropAt = -1;
};
