#include "framework/gui/Listbox.h"

#include <QHeaderView>
#include <QTableWidget>

#include "framework/gui/qt/QtText.h"

namespace {
QTableWidget* Table(QWidget* widget) { return static_cast<QTableWidget*>(widget); }
}  // namespace

QWidget* Listbox::CreateWidget(QWidget* parent, const ControlSettings&) {
  auto table = new QTableWidget(0, 1, parent);
  table->horizontalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return table;
}

void Listbox::AddRow(const std::string& text) {
  if (!Widget()) return;
  auto table = Table(Widget());
  int row = table->rowCount();
  table->insertRow(row);
  table->setItem(row, 0, new QTableWidgetItem(ToQString(text)));
}

void Listbox::DeleteAllRows() {
  if (Widget()) Table(Widget())->setRowCount(0);
}

int Listbox::ListCount() const { return Widget() ? Table(Widget())->rowCount() : 0; }

std::string Listbox::List(int index) const {
  auto item = Widget() ? Table(Widget())->item(index, 0) : nullptr;
  return item ? FromQString(item->text()) : std::string();
}

bool Listbox::Selected(int row) const {
  auto item = Widget() ? Table(Widget())->item(row, 0) : nullptr;
  return item && item->isSelected();
}

void Listbox::SetSelected(int row, bool selected) {
  auto item = Widget() ? Table(Widget())->item(row, 0) : nullptr;
  if (item) item->setSelected(selected);
}
