// The item that shows the application's About box; only a registered
// handler gives it an action.
#pragma once

#include "framework/gui/MenuItem.h"

class AppleMenuItem : public MenuItem {
 public:
  bool Action() override { return false; }
};
