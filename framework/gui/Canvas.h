// A rectangle that the window paints itself and that reports mouse clicks.
// One that takes the focus (AcceptFocus) is pressed from the keyboard too:
// Return, Enter or Space, or assistive technology's press action, raise
// MouseDown as a click at its centre would.
#pragma once

#include "framework/gui/RectControl.h"

class Graphics;

class Canvas : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{.Focusable = true}>;
  explicit Canvas(Settings settings = {});
  ~Canvas() override;

  Event<Graphics&> Paint;
  // A press of the mouse button, at x, y within the canvas.
  Event<int, int> MouseDown;
};
