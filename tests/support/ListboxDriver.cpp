/*
 * Every helper reaches the table through Table and works in the viewport's coordinates, taken from
 * a cell's visualRect. Clicks and drags are sent with QTest to the viewport. Readers grab the
 * viewport's pixels, capture its painted text through PaintedText, or send it a tooltip help
 * event. None of them changes the list's data except through those user actions.
 */
#include "tests/support/ListboxDriver.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPoint>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <algorithm>

#include "framework/gui/Listbox.h"
#include "framework/gui/qt/Native.h"
#include "tests/support/PaintedText.h"

namespace ListboxDriver {

// The Listbox's native widget must be a QTableWidget, since the cast does not check.
QTableWidget& Table(Listbox& list) { return *static_cast<QTableWidget*>(NativeWidget(list)); }

namespace {

// The middle of a cell, in the coordinates of the table's viewport.
QPoint CellCenter(Listbox& list, int row, int column) {
  QTableWidget& table = Table(list);
  return table.visualRect(table.model()->index(row, column)).center();
}

}  // namespace

void ClickCell(Listbox& list, int row, int column) {
  QTest::mouseClick(Table(list).viewport(), Qt::LeftButton, {}, CellCenter(list, row, column));
}

void DoubleClickCell(Listbox& list, int row, int column) {
  // A single click at the same point comes first, because a real double click starts with one.
  QPoint at = CellCenter(list, row, column);
  QTest::mouseClick(Table(list).viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(Table(list).viewport(), Qt::LeftButton, {}, at);
}

void DragRow(Listbox& list, int from, int toBefore) {
  QTableWidget& table = Table(list);
  QWidget* viewport = table.viewport();
  QPoint start = CellCenter(list, from, 0);
  QPoint end;
  // Example: a target row with top 60 and height 20 gives an end y of 65, in its upper quarter, so
  // the drop lands above that row; for toBefore equal to rowCount, the end is half a row below the
  // last row's bottom.
  if (toBefore < table.rowCount()) {
    QRect target = table.visualRect(table.model()->index(toBefore, 0));
    end = {start.x(), target.top() + target.height() / 4};
  } else {
    QRect last = table.visualRect(table.model()->index(table.rowCount() - 1, 0));
    end = {start.x(), last.bottom() + last.height() / 2};
  }
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  // With start y 10 and end y 50 the pointer moves to 20, 30, 40 and 50, so the view sees the
  // movement in steps while the button is held rather than as one jump.
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(viewport, start + (end - start) * step / 4);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

QLineEdit* Editor(Listbox& list) {
  // The first visible line edit among the viewport's children counts as the open editor; hidden
  // ones are skipped.
  for (auto edit : Table(list).viewport()->findChildren<QLineEdit*>())
    if (edit->isVisible()) return edit;
  return nullptr;
}

std::pair<int, int> EditedCell(Listbox& list) {
  QLineEdit* edit = Editor(list);
  if (!edit) return {-1, -1};
  // The editor's geometry is in viewport coordinates, so its centre maps straight to the cell it
  // covers.
  QModelIndex index = Table(list).indexAt(edit->geometry().center());
  return {index.row(), index.column()};
}

QColor CellColor(Listbox& list, int row, int column) {
  QTableWidget& table = Table(list);
  QRect cell = table.visualRect(table.model()->index(row, column));
  QImage image = table.viewport()->grab().toImage();
  // The pixel 8 to the left of the cell's right edge, at mid-height, is read; for a cell spanning
  // x 0 to 99 that is x 91.
  return image.pixelColor(cell.right() - 8, cell.center().y());
}

std::map<std::pair<int, int>, QString> ShownTexts(Listbox& list) {
  QTableWidget& table = Table(list);
  // A line of text may reach the engine in several items (one per script
  // or font), each placed where it starts; a cell's are joined left to right.
  std::map<std::pair<int, int>, std::vector<PaintedTextItem>> cells;
  for (PaintedTextItem& item : PaintedText(*table.viewport())) {
    // The item's start point, rounded to whole pixels, decides its cell; items that start outside
    // every cell are dropped.
    QModelIndex index = table.indexAt(item.at.toPoint());
    if (index.isValid()) cells[{index.row(), index.column()}].push_back(std::move(item));
  }
  std::map<std::pair<int, int>, QString> texts;
  for (auto& [cell, items] : cells) {
    // The stable sort keeps drawing order among items that start at the same x.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.at.x() < b.at.x(); });
    for (const PaintedTextItem& item : items) texts[cell] += item.text;
  }
  return texts;
}

QString ShownText(Listbox& list, int row, int column) {
  auto texts = ShownTexts(list);
  auto found = texts.find({row, column});
  // A cell that painted no text gives an empty string.
  return found == texts.end() ? QString() : found->second;
}

QString ToolTip(Listbox& list, int row, int column) {
  // A tooltip that is still going away would be taken for this cell's.
  QToolTip::hideText();
  static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  QWidget* viewport = Table(list).viewport();
  QPoint at = CellCenter(list, row, column);
  // The help event carries both the local point and its global position, as a real hover does.
  QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
  if (!QToolTip::isVisible()) return "";
  QString text = QToolTip::text();  // read as the tooltip's label reads it
  // Rich tooltip text is turned into its plain text, while plain text is returned unchanged.
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

}  // namespace ListboxDriver
