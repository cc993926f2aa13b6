#include "framework/gui/qt/AccessibleWindow.h"

#include "framework/gui/qt/WindowWidget.h"

AccessibleWindow::AccessibleWindow(WindowWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

// Read afresh: the interface may be made before the window's layout gives
// its role.
QAccessible::Role AccessibleWindow::role() const {
  return static_cast<const WindowWidget*>(widget())->AccessibleRole();
}
