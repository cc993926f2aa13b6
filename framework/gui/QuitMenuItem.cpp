/*
 * Quits the application and reports the choice as handled.
 */
#include "framework/gui/QuitMenuItem.h"

#include "framework/gui/Application.h"

bool QuitMenuItem::Action() {
  Quit();
  return true;
}
