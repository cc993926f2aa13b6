// A window as assistive technology sees it: a frame or a dialog, as its
// widget says, named by its title.
#pragma once

#include <QAccessibleWidget>

class WindowWidget;

class AccessibleWindow : public QAccessibleWidget {
 public:
  explicit AccessibleWindow(WindowWidget* window);

  QAccessible::Role role() const override;
};
