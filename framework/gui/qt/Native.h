// The toolkit widgets behind windows and controls, for framework code and
// tests that drive real widgets. Program code does not use this.
#pragma once

class QWidget;
class Window;
class RectControl;

QWidget* NativeWidget(const Window& window);
QWidget* NativeWidget(const RectControl& control);
