#include "framework/gui/qt/AccessibleWindow.h"

#include "framework/gui/qt/WindowWidget.h"

namespace {
QAccessibleInterface* MakeAccessibleWindow(const QString&, QObject* object) {
  auto window = dynamic_cast<WindowWidget*>(object);
  return window ? new AccessibleWindow(window) : nullptr;
}
}  // namespace

AccessibleWindow::AccessibleWindow(WindowWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

// Read afresh: the interface may be made before the window's layout gives
// its role.
QAccessible::Role AccessibleWindow::role() const {
  return static_cast<const WindowWidget*>(widget())->AccessibleRole();
}

void InstallAccessibleWindow() {
  static const bool installed = (QAccessible::installFactory(MakeAccessibleWindow), true);
  static_cast<void>(installed);
}
