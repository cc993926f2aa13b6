// The item that opens the application's preferences. Its handler is the
// registered one; the item has no action of its own on this platform.
#pragma once

#include "framework/gui/MenuItem.h"

class PrefsMenuItem : public MenuItem {
 public:
  bool Action() override { return false; }
};
