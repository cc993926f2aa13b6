// The toolkit widgets behind windows and controls, for framework code and
// for tests that drive real widgets. Window.h and RectControl.h befriend
// NativeAccess without naming the toolkit. Program code does not use this:
// without Qt's headers, which it does not see, a widget is of no use to it.
#pragma once

#include <functional>
#include <memory>

class ControlRow;
class QWidget;
class RectControl;
class Window;

// Makes a control's widget, by the control's settings, as a child of parent.
using WidgetMaker = std::function<QWidget*(QWidget* parent)>;

struct NativeAccess {
  static QWidget* Widget(const Window& window);
  static QWidget* Widget(const RectControl& control);
  // Each control's constructor gives the maker of its widget.
  static void SetWidgetMaker(RectControl& control, WidgetMaker maker);
  // Builds the control of a layout row inside parent: its widget, then its
  // name, font, bounds and states; box is the enclosing group box, or Nil.
  static void Attach(RectControl& control, QWidget* parent, const ControlRow& row,
                     std::shared_ptr<RectControl> box);
};

// The widget behind a window or a control; null once it has gone.
inline QWidget* NativeWidget(const Window& window) { return NativeAccess::Widget(window); }
inline QWidget* NativeWidget(const RectControl& control) { return NativeAccess::Widget(control); }
