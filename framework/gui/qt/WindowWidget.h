// The toolkit window behind a Window: an optional menu bar across the top
// and the content area below it, in which controls sit at absolute places.
// Assistive technology announces it as a frame or a dialog, named by its
// title (see AccessibleWindow).
#pragma once

#include <QAccessible>
#include <QWidget>
#include <functional>

class QMenuBar;

class WindowWidget : public QWidget {
 public:
  WindowWidget();

  QWidget* Content() const { return mContent; }
  void SetMenuBarWidget(QMenuBar* bar);

  QSize ContentSize() const;
  void SetContentSize(QSize size);
  void SetContentLimits(QSize minimum, QSize maximum);

  // QAccessible::Window (a frame) or QAccessible::Dialog.
  QAccessible::Role AccessibleRole() const { return mAccessibleRole; }
  void SetAccessibleRole(QAccessible::Role role) { mAccessibleRole = role; }

  // Called when the user closes the window, and after every resize.
  std::function<void()> onClose;
  std::function<void()> onResize;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int MenuBarHeight() const;
  void PlaceChildren();

  QWidget* mContent;
  QMenuBar* mMenuBar = nullptr;
  QSize mMinimum{0, 0}, mMaximum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  QAccessible::Role mAccessibleRole = QAccessible::Window;
};
