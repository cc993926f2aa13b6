/*
 * Tries the front window's handler, then the application's, then the item's own Action, stopping
 * at the first that returns true.
 */
#include "framework/gui/MenuChoice.h"

#include "framework/core/UnhandledException.h"
#include "framework/gui/Application.h"
#include "framework/gui/Window.h"

bool ChooseMenuItem(Window* frontWindow, MenuItem& item) {
  try {
    if (frontWindow && frontWindow->HandleMenuItem(item.Name)) return true;
    auto app = GetAppObject();
    if (app && app->HandleMenuItem(item.Name)) return true;
    return item.Action();
  } catch (...) {
    ReportUnhandledException(std::current_exception());
    return true;
  }
}
