// A menu or a menu item. Handlers are registered by the item's Name; the Text
// marks its access key with "&", and "-" makes a separator. The shortcut is
// written "Cmd+Q", Cmd being the platform's primary modifier.
#pragma once

#include <memory>
#include <string>
#include <vector>

class MenuItem;
using MenuItemPtr = std::shared_ptr<MenuItem>;

class MenuItem {
 public:
  MenuItem() = default;
  virtual ~MenuItem() = default;

  std::string Name;
  std::string Text;
  std::string KeyboardShortcut;
  bool AutoEnable = true;

  bool IsSeparator() const { return Text == "-"; }

  void Append(MenuItemPtr item);
  // The appended item of that Name, or Nil.
  MenuItemPtr Child(const std::string& name) const;
  int Count() const;
  MenuItemPtr Item(int index) const;

  // What the item does when no registered handler took the choice; true
  // when that handled it. The Edit items act on the focused text field.
  virtual bool Action();

 private:
  std::vector<MenuItemPtr> mItems;
};
