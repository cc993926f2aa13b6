/*
 * Turns a MenuBar tree into toolkit menus: BuildMenuBar walks the top items, FillMenu recurses
 * into submenus, and MakeAction makes each leaf a QAction whose trigger calls the chooser with
 * that item. AddMenuShortcuts walks the same tree but adds an action to the window for each item
 * with a shortcut, so its keys work with no menu shown. Each item's Name becomes the object name
 * of its action or menu, and Quit, Prefs and Apple items get the toolkit's matching menu roles.
 */
#include "framework/gui/qt/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "framework/core/Text.h"
#include "framework/gui/AppleMenuItem.h"
#include "framework/gui/PrefsMenuItem.h"
#include "framework/gui/QuitMenuItem.h"
#include "framework/gui/qt/QtText.h"

namespace {
QKeySequence Shortcut(const std::string& text) {
  // Shortcuts are written with Mac words and mapped to the portable names: "Cmd+Option+S" becomes
  // "Ctrl+Alt+S".
  std::string portable = ReplaceAll(ReplaceAll(text, "Cmd+", "Ctrl+"), "Option+", "Alt+");
  return QKeySequence::fromString(ToQString(portable), QKeySequence::PortableText);
}

QAction::MenuRole Role(const MenuItem& item) {
  // The first matching type wins; any other item gets no special role.
  if (dynamic_cast<const QuitMenuItem*>(&item)) return QAction::QuitRole;
  if (dynamic_cast<const PrefsMenuItem*>(&item)) return QAction::PreferencesRole;
  if (dynamic_cast<const AppleMenuItem*>(&item)) return QAction::AboutRole;
  return QAction::NoRole;
}

QAction* MakeAction(QObject* parent, const MenuItemPtr& item, const MenuChooser& choose) {
  auto action = new QAction(ToQString(item->Text), parent);
  action->setObjectName(ToQString(item->Name));
  action->setShortcut(Shortcut(item->KeyboardShortcut));
  action->setMenuRole(Role(*item));
  // The lambda keeps its own item pointer and a copy of the chooser, so the action can fire after
  // this call's arguments are gone.
  QObject::connect(action, &QAction::triggered, [item, choose] { choose(item); });
  return action;
}

void FillMenu(QMenu* menu, const MenuItem& parent, const MenuChooser& choose) {
  for (int i = 0; i < parent.Count(); ++i) {
    MenuItemPtr item = parent.Item(i);
    // An item with children becomes a submenu and is never itself an action; childless,
    // non-separator items become actions.
    if (item->IsSeparator()) {
      menu->addSeparator()->setObjectName(ToQString(item->Name));
    } else if (item->Count() > 0) {
      QMenu* submenu = menu->addMenu(ToQString(item->Text));
      submenu->menuAction()->setObjectName(ToQString(item->Name));
      FillMenu(submenu, *item, choose);
    } else {
      menu->addAction(MakeAction(menu, item, choose));
    }
  }
}

void AddShortcuts(QWidget* window, const MenuItem& parent, const MenuChooser& choose) {
  for (int i = 0; i < parent.Count(); ++i) {
    MenuItemPtr item = parent.Item(i);
    // Recurses into every item, separators included, so shortcuts of nested items are found too.
    if (!item->KeyboardShortcut.empty() && !item->IsSeparator())
      window->addAction(MakeAction(window, item, choose));
    AddShortcuts(window, *item, choose);
  }
}
}  // namespace

QMenuBar* BuildMenuBar(const MenuBar& bar, const MenuChooser& choose) {
  auto menuBar = new QMenuBar;
  // The bar is drawn inside the window instead of being handed to the platform's global menu bar.
  menuBar->setNativeMenuBar(false);
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItemPtr top = bar.Item(i);
    QMenu* menu = menuBar->addMenu(ToQString(top->Text));
    menu->setObjectName(ToQString(top->Name));
    // Both the menu and its title action carry the name, so either can be found by it.
    menu->menuAction()->setObjectName(ToQString(top->Name));
    FillMenu(menu, *top, choose);
  }
  return menuBar;
}

void AddMenuShortcuts(QWidget* window, const MenuBar& bar, const MenuChooser& choose) {
  AddShortcuts(window, bar, choose);
}
