// A window's or the application's menu bar: its items are the top-level menus.
#pragma once

#include <memory>

#include "framework/gui/MenuItem.h"

class MenuBar : public MenuItem {};

using MenuBarPtr = std::shared_ptr<MenuBar>;
