// A label: one line, or several (broken at line ends and wrapped) when it is
// multi-line; left-aligned, centred or right-aligned.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class StaticText : public RectControl {
 public:
  using Settings =
      ControlSettings<SettingsTaken{.Text = true, .Multiline = true, .TextAlign = true}>;
  explicit StaticText(Settings settings = {});

  // The text as shown, its line ends as LF.
  std::string Text() const;
  void SetText(const std::string& text);
};
