// A window's design-time properties, applied by Window::ApplyLayout.
#pragma once

#include <string>

struct WindowLayout {
  std::string Title{};
  int Width = 300, Height = 300;
  int MinWidth = 64, MinHeight = 64;
  int MaxWidth = 32000, MaxHeight = 32000;
  int Placement = 0;  // 0: where the system puts new windows; else centred on the screen
  int Frame = 0;      // 0: document window; else a dialog
  bool Resizeable = true;
  bool CloseButton = true;
  bool MinimizeButton = true;
  bool MaximizeButton = false;
  bool Visible = true;  // shown as soon as the window is built
  // Announced to assistive technology as a dialog, as every window whose
  // Frame is a dialog's is; else as a frame.
  bool AccessibleDialog = false;
};
