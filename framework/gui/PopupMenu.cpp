/*
 * Backs a PopupMenu with a QComboBox made by the maker registered in the constructor; each method
 * passes straight to the combo box and returns 0, -1 or "" while there is none.
 */
#include "framework/gui/PopupMenu.h"

#include <QComboBox>

#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"

namespace {
QComboBox* Combo(const PopupMenu& menu) { return static_cast<QComboBox*>(NativeWidget(menu)); }
}  // namespace

PopupMenu::PopupMenu(Settings settings) : RectControl(settings) {
  NativeAccess::SetWidgetMaker(*this, [](QWidget* parent) { return new QComboBox(parent); });
}

void PopupMenu::AddRow(const std::string& text) {
  if (auto combo = Combo(*this)) combo->addItem(ToQString(text));
}

void PopupMenu::DeleteAllRows() {
  if (auto combo = Combo(*this)) combo->clear();
}

int PopupMenu::ListCount() const {
  auto combo = Combo(*this);
  return combo ? combo->count() : 0;
}

int PopupMenu::ListIndex() const {
  auto combo = Combo(*this);
  return combo ? combo->currentIndex() : -1;
}

void PopupMenu::SetListIndex(int index) {
  auto combo = Combo(*this);
  // Only -1, meaning no row, up to the last row is accepted; any other index leaves the selection
  // unchanged.
  if (combo && index >= -1 && index < ListCount()) combo->setCurrentIndex(index);
}

std::string PopupMenu::List(int index) const {
  auto combo = Combo(*this);
  // An index outside the rows yields an empty string.
  return combo ? FromQString(combo->itemText(index)) : std::string();
}

std::string PopupMenu::Text() const {
  auto combo = Combo(*this);
  return combo ? FromQString(combo->currentText()) : std::string();
}
