#include "framework/gui/PopupMenu.h"

#include <QComboBox>

#include "framework/gui/qt/QtText.h"

namespace {
QComboBox* Combo(QWidget* widget) { return static_cast<QComboBox*>(widget); }
}  // namespace

PopupMenu::PopupMenu(Settings settings) : RectControl(settings) {}

QWidget* PopupMenu::CreateWidget(QWidget* parent) {
  return new QComboBox(parent);
}

void PopupMenu::AddRow(const std::string& text) {
  if (Widget()) Combo(Widget())->addItem(ToQString(text));
}

void PopupMenu::DeleteAllRows() {
  if (Widget()) Combo(Widget())->clear();
}

int PopupMenu::ListCount() const { return Widget() ? Combo(Widget())->count() : 0; }

int PopupMenu::ListIndex() const { return Widget() ? Combo(Widget())->currentIndex() : -1; }

void PopupMenu::SetListIndex(int index) {
  if (Widget() && index >= -1 && index < ListCount()) Combo(Widget())->setCurrentIndex(index);
}

std::string PopupMenu::List(int index) const {
  return Widget() ? FromQString(Combo(Widget())->itemText(index)) : std::string();
}

std::string PopupMenu::Text() const {
  return Widget() ? FromQString(Combo(Widget())->currentText()) : std::string();
}
