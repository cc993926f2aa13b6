/*
 * Backs a Listbox with a ListTable, a table widget built from the settings when the maker
 * registered in the constructor runs. The table's callbacks forward cell clicks, double clicks,
 * cell background painting and editor keys to the Listbox events, and the destructor clears them.
 * Every other method reads or changes the table, and does nothing or returns "", 0 or -1 while
 * there is no table. Rows, cells, tags and the selection live only in the table; the control
 * itself keeps only LastIndex.
 */
#include "framework/gui/Listbox.h"

#include <QHeaderView>

#include "framework/gui/qt/CellDelegate.h"
#include "framework/gui/qt/ListTable.h"
#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"

namespace {
ListTable* Table(const Listbox& list) { return static_cast<ListTable*>(NativeWidget(list)); }

ListTable* MakeTable(const Listbox::Settings& settings, QWidget* parent) {
  // A ColumnCount of 0 or less still gives a table with one column.
  auto table = new ListTable(std::max(1, settings.ColumnCount), parent);
  QHeaderView* header = table->horizontalHeader();
  header->setVisible(settings.HasHeading);
  // The heading text holds one label per column, separated by tabs; for example "Name\tSize"
  // labels columns 0 and 1.
  if (settings.HasHeading) table->setHorizontalHeaderLabels(ToQString(settings.Text).split('\t'));
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setSectionResizeMode(settings.ColumnsResizable ? QHeaderView::Interactive
                                                         : QHeaderView::Fixed);
  // The last column stretches to fill whatever width the others leave.
  header->setStretchLastSection(true);
  table->verticalHeader()->hide();
  table->setShowGrid(false);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // SelectionType 0 allows one row at a time; any other value lets the user extend the selection
  // over several rows.
  table->setSelectionMode(settings.SelectionType == 0 ? QAbstractItemView::SingleSelection
                                                      : QAbstractItemView::ExtendedSelection);
  // Cells never open an editor on their own; only EditCell opens one.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);  // Tab moves on to the next control
  table->setVerticalScrollBarPolicy(settings.ScrollBarVertical ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(settings.ScrollBarHorizontal ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
  table->SetColumnWidths(ToQString(settings.ColumnWidths));
  table->SetDragReorder(settings.EnableDragReorder);
  return table;
}
}  // namespace

Listbox::Listbox(Settings settings) : RectControl(settings) {
  // The maker runs when NativeAccess::Attach attaches the control, so the table and these
  // callbacks exist only from then on; they capture this, which the destructor has to undo.
  NativeAccess::SetWidgetMaker(*this, [this, settings](QWidget* parent) {
    auto table = MakeTable(settings, parent);
    // The handler's result passes back to the table.
    table->onCellClick = [this](int row, int column, int x, int y) {
      return CellClick.Raise(row, column, x, y);
    };
    table->onDoubleClick = [this] { DoubleClick.Raise(); };
    table->Delegate().onPaintBackground = [this](Graphics& g, int row, int column) {
      return CellBackgroundPaint.Raise(g, row, column);
    };
    table->Delegate().onKey = [this](int row, int column, const std::string& key) {
      return CellKeyDown.Raise(row, column, key);
    };
    return table;
  });
}

// The table may outlive the control by a moment; it then calls nothing here.
Listbox::~Listbox() {
  if (auto table = Table(*this)) {
    table->onCellClick = nullptr;
    table->onDoubleClick = nullptr;
    table->Delegate().onPaintBackground = nullptr;
    table->Delegate().onKey = nullptr;
  }
}

void Listbox::AddRow(const std::string& text) {
  auto table = Table(*this);
  if (!table) return;
  // The row goes after the last one; with 3 rows it becomes row 3, and LastIndex becomes 3.
  int row = table->rowCount();
  table->insertRow(row);
  // Every column gets an item, the first holding text and the rest empty, so Cell, SetCell and
  // RowTag find an item in any column of the new row.
  for (int column = 0; column < table->columnCount(); ++column)
    table->setItem(row, column, new QTableWidgetItem(column == 0 ? ToQString(text) : QString()));
  mLastIndex = row;
}

void Listbox::RemoveRow(int row) {
  auto table = Table(*this);
  // A row out of range is ignored.
  if (table && row >= 0 && row < table->rowCount()) table->removeRow(row);
}

void Listbox::DeleteAllRows() {
  // Removes every row; LastIndex keeps its value.
  if (auto table = Table(*this)) table->setRowCount(0);
}

int Listbox::ListCount() const {
  auto table = Table(*this);
  return table ? table->rowCount() : 0;
}

int Listbox::ColumnCount() const {
  auto table = Table(*this);
  return table ? table->columnCount() : 0;
}

std::string Listbox::Heading(int column) const {
  auto table = Table(*this);
  auto item = table ? table->horizontalHeaderItem(column) : nullptr;
  return item ? FromQString(item->text()) : std::string();
}

std::string Listbox::List(int index) const { return Cell(index, 0); }

std::string Listbox::Cell(int row, int column) const {
  auto table = Table(*this);
  if (!table) return {};
  // While this cell's editor is open, the editor's text is returned in place of the item's, which
  // may still hold the earlier text.
  if (table->Delegate().IsEditing(row, column)) return FromQString(table->Delegate().EditorText());
  auto item = table->item(row, column);
  return item ? FromQString(item->text()) : std::string();
}

void Listbox::SetCell(int row, int column, const std::string& text) {
  auto table = Table(*this);
  if (!table || row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
    return;
  // A cell without an item gets a new one; cells of rows added by AddRow already have one.
  if (auto item = table->item(row, column))
    item->setText(ToQString(text));
  else
    table->setItem(row, column, new QTableWidgetItem(ToQString(text)));
}

int Listbox::ListIndex() const {
  auto table = Table(*this);
  if (!table) return -1;
  // Rows are scanned from the top, so with rows 2 and 5 selected the result is 2.
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->selectionModel()->isRowSelected(row)) return row;
  return -1;
}

void Listbox::SetListIndex(int row) {
  auto table = Table(*this);
  if (!table) return;
  // Any row outside 0 to count-1, -1 included, clears the selection.
  if (row < 0 || row >= table->rowCount()) {
    table->clearSelection();
    return;
  }
  // The current index moves to the row's first cell and the whole selection is replaced by that
  // row.
  table->selectionModel()->setCurrentIndex(
      table->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Listbox::LastIndex() const { return mLastIndex; }

// The tag rides on the row's first cell, which a drag moves with the row.
Variant Listbox::RowTag(int row) const {
  auto table = Table(*this);
  auto item = table ? table->item(row, 0) : nullptr;
  // The tag is stored under Qt::UserRole; a missing item, or one never given a tag, yields an
  // empty Variant.
  return item ? item->data(Qt::UserRole).value<Variant>() : Variant();
}

void Listbox::SetRowTag(int row, const Variant& tag) {
  auto table = Table(*this);
  // A row without a first-cell item, including a row out of range, keeps no tag.
  if (auto item = table ? table->item(row, 0) : nullptr)
    item->setData(Qt::UserRole, QVariant::fromValue(tag));
}

bool Listbox::Selected(int row) const {
  auto table = Table(*this);
  return table && table->selectionModel()->isRowSelected(row);
}

void Listbox::SetSelected(int row, bool selected) {
  auto table = Table(*this);
  if (!table || row < 0 || row >= table->rowCount()) return;
  auto flags = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
               QItemSelectionModel::Rows;
  // Changes only that row; other selected rows stay as they are.
  table->selectionModel()->select(table->model()->index(row, 0), flags);
}

void Listbox::EditCell(int row, int column) {
  auto table = Table(*this);
  if (!table || row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
    return;
  // Any open editor is committed and closed first, so its text stays in its cell before another
  // editor opens.
  table->Delegate().CommitAndClose();
  QModelIndex index = table->model()->index(row, column);
  table->doItemsLayout();  // the scroll range takes in rows added just now
  // The cell is scrolled into view before the editor opens on it.
  table->scrollTo(index);
  table->edit(index);
}
