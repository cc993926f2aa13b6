/*
 * Keeps a menu's items in the order appended and finds them by index or by Name; an item's default
 * Action hands its Name to ApplyTextCommand.
 */
#include "framework/gui/MenuItem.h"

#include "framework/gui/qt/TextCommands.h"

void MenuItem::Append(MenuItemPtr item) { mItems.push_back(std::move(item)); }

MenuItemPtr MenuItem::Child(const std::string& name) const {
  // With duplicate Names, the item appended first is returned.
  for (auto& item : mItems)
    if (item->Name == name) return item;
  return nullptr;
}

int MenuItem::Count() const { return static_cast<int>(mItems.size()); }

MenuItemPtr MenuItem::Item(int index) const {
  return index >= 0 && index < Count() ? mItems[index] : nullptr;
}

bool MenuItem::Action() { return ApplyTextCommand(Name); }
