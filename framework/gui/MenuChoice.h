// Carries out the choice of a menu item: the front window's handler for the
// item's Name, else the application's, else the item's own Action.
#pragma once

#include "framework/gui/MenuItem.h"

class Window;

// True when something handled the choice.
bool ChooseMenuItem(Window* frontWindow, MenuItem& item);
