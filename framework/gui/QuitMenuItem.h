// The item that quits the application.
#pragma once

#include "framework/gui/MenuItem.h"

class QuitMenuItem : public MenuItem {
 public:
  bool Action() override;
};
