// A rectangle that the window paints itself and that reports mouse clicks.
#pragma once

#include "framework/gui/RectControl.h"

class Graphics;

class Canvas : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{}>;
  explicit Canvas(Settings settings = {});
  ~Canvas() override;

  Event<Graphics&> Paint;
  // A press of the mouse button, at x, y within the canvas.
  Event<int, int> MouseDown;
};
