// Makes the toolkit's menus from a MenuBar tree. Each window gets its own
// actions; choosing one calls choose with the item.
#pragma once

#include <functional>

#include "framework/gui/MenuBar.h"

class QMenuBar;
class QWidget;

using MenuChooser = std::function<void(const MenuItemPtr&)>;

// A visible menu bar with every menu and item of bar.
QMenuBar* BuildMenuBar(const MenuBar& bar, const MenuChooser& choose);
// The items' keyboard shortcuts, without a visible menu, for a window that
// shows no menu bar of its own.
void AddMenuShortcuts(QWidget* window, const MenuBar& bar, const MenuChooser& choose);
