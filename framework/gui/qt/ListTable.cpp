/*
 * Implements the list table: a CellDelegate draws the cells, row height follows the font, and
 * column widths are recomputed from the stored entries on every resize. A press goes first to
 * onCellClick; with drag reordering on, a left press on a cell records its row, moving past the
 * drag distance turns the gesture into a drag that scrolls near the edges, tracks the drop slot
 * and paints a line there, and release moves the row. The mouse handlers share mPressedRow,
 * mPressPos, mDragging and mDropAt, and release clears them.
 */
#include "framework/gui/qt/ListTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "framework/gui/qt/CellDelegate.h"

ListTable::ListTable(int columns, QWidget* parent)
    : QTableWidget(0, columns, parent), mDelegate(new CellDelegate(this)) {
  setItemDelegate(mDelegate);
  // One line per cell; the delegate shortens a text to its cell.
  setWordWrap(false);
  FitRowHeight();
}

void ListTable::FitRowHeight() {
  // Text height plus an 8-pixel margin: a 15-pixel font gives 23-pixel rows; the minimum keeps
  // rows from being made shorter than that.
  int height = fontMetrics().height() + 8;
  verticalHeader()->setMinimumSectionSize(height);
  verticalHeader()->setDefaultSectionSize(height);
}

void ListTable::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  // Re-fits the rows when the table's font changes, so rows follow the new text height.
  if (event->type() == QEvent::FontChange) FitRowHeight();
}

void ListTable::SetColumnWidths(const QString& widths) {
  // Empty entries are skipped, so "20%,,40%" gives widths to the first and second columns only.
  mWidths = widths.split(',', Qt::SkipEmptyParts);
  ApplyColumnWidths();
}

// Percent entries are taken of the viewport's width at the time of the call, which is why
// resizeEvent calls this again.
void ListTable::ApplyColumnWidths() {
  int available = viewport()->width();
  std::vector<int> widths(static_cast<size_t>(columnCount()), -1);
  int taken = 0, open = 0;
  for (int column = 0; column < columnCount(); ++column) {
    QString entry = column < mWidths.size() ? mWidths[column].trimmed() : QString();
    bool ok = false;
    // Example: a 400-pixel viewport, four columns and "25%,100" give 100 and 100 to the first two,
    // and the other two share the remaining 200 as 100 each; an entry that does not parse or is
    // negative leaves its column open.
    int width = entry.endsWith('%') ? qRound(available * entry.chopped(1).toDouble(&ok) / 100)
                                    : entry.toInt(&ok);
    if (ok && width >= 0) {
      widths[static_cast<size_t>(column)] = width;
      taken += width;
    } else {
      ++open;
    }
  }
  // When fixed widths already exceed the viewport, open columns get 0 instead of a negative width.
  int share = open > 0 ? std::max(0, available - taken) / open : 0;
  for (int column = 0; column < columnCount(); ++column) {
    int width = widths[static_cast<size_t>(column)];
    setColumnWidth(column, width >= 0 ? width : share);
  }
}

void ListTable::MoveRow(int from, int to) {
  int count = rowCount();
  if (from < 0 || from >= count || to < 0 || to > count) return;
  // Removing the row first shifts the later rows up by one, so a target below the source is one
  // less: moving row 1 to before row 4 puts it at index 3.
  int destination = to > from ? to - 1 : to;
  if (destination != from) {
    QList<QTableWidgetItem*> cells;
    // takeItem detaches the cells so that removeRow does not delete them; they go back into the
    // new row.
    for (int column = 0; column < columnCount(); ++column) cells.append(takeItem(from, column));
    removeRow(from);
    insertRow(destination);
    for (int column = 0; column < columnCount(); ++column) setItem(destination, column, cells[column]);
  }
  // Selects the row even when it stayed in place, so a drop onto its own slot still leaves it
  // current and selected.
  selectionModel()->setCurrentIndex(model()->index(destination, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListTable::mousePressEvent(QMouseEvent* event) {
  QPoint pos = event->position().toPoint();
  QModelIndex index = indexAt(pos);
  // The hook runs before any drag bookkeeping; when it returns true, neither drag tracking nor the
  // table's selection happens.
  if (index.isValid() && onCellClick) {
    QRect cell = visualRect(index);
    if (onCellClick(index.row(), index.column(), pos.x() - cell.x(), pos.y() - cell.y())) return;
  }
  bool startsDrag = mDragReorder && event->button() == Qt::LeftButton && index.isValid();
  // Only a left press on a cell with reordering enabled arms a drag; otherwise -1.
  mPressedRow = startsDrag ? index.row() : -1;
  mPressPos = pos;
  mDragging = false;
  QTableWidget::mousePressEvent(event);
}

// Once the pointer has moved far enough with the row held, the table shows
// where the row would go instead of selecting the rows it passes.
void ListTable::mouseMoveEvent(QMouseEvent* event) {
  QPoint pos = event->position().toPoint();
  if (mPressedRow >= 0 && (event->buttons() & Qt::LeftButton)) {
    if (!mDragging && (pos - mPressPos).manhattanLength() >= QApplication::startDragDistance())
      mDragging = true;
    if (mDragging) {
      QScrollBar* bar = verticalScrollBar();
      // Scroll zone of half a row at the top and bottom edges, or 8 pixels when rowHeight(0) is 0
      // (no rows).
      int margin = rowHeight(0) > 0 ? rowHeight(0) / 2 : 8;
      if (pos.y() < margin) bar->setValue(bar->value() - bar->singleStep());
      if (pos.y() > viewport()->height() - margin) bar->setValue(bar->value() + bar->singleStep());
      mDropAt = DropPosition(pos);
      viewport()->update();
      return;
    }
  }
  QTableWidget::mouseMoveEvent(event);
}

void ListTable::mouseReleaseEvent(QMouseEvent* event) {
  bool dropped = mDragging;
  // Copies the gesture's state before clearing it, so MoveRow gets this drag's values while the
  // next paint no longer draws the drop line.
  int from = mPressedRow, to = mDropAt;
  mPressedRow = mDropAt = -1;
  mDragging = false;
  QTableWidget::mouseReleaseEvent(event);
  if (dropped) {
    viewport()->update();
    MoveRow(from, to);
  }
}

// The second press of a double click counts as a click, then the double
// click follows.
void ListTable::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  if (onDoubleClick) onDoubleClick();
}

void ListTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  // Percent widths depend on the viewport width, so they are recomputed after every resize.
  ApplyColumnWidths();
}

void ListTable::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  // The drop line is drawn over the finished table, and only during a drag with a slot chosen.
  if (!mDragging || mDropAt < 0) return;
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  int y = DropLineY();
  painter.drawLine(0, y, viewport()->width(), y);
}

// The row before which a row dropped at pos goes: the one under the upper
// half of which pos lies, else the next one.
int ListTable::DropPosition(QPoint pos) const {
  int row = rowAt(pos.y());
  // Above the first row the drop goes to 0; below the last row, or in empty space under it, to the
  // end.
  if (row < 0) return pos.y() < 0 ? 0 : rowCount();
  return pos.y() < rowViewportPosition(row) + rowHeight(row) / 2 ? row : row + 1;
}

int ListTable::DropLineY() const {
  // mDropAt equal to rowCount() means after the last row, so the line sits at that row's bottom
  // edge; an empty table draws it at 0.
  if (mDropAt < rowCount()) return rowViewportPosition(mDropAt);
  int last = rowCount() - 1;
  return last < 0 ? 0 : rowViewportPosition(last) + rowHeight(last);
}
