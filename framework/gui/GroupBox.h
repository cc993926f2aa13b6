// A captioned frame around a group of controls. The controls inside keep
// window coordinates; the box only draws behind them.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class GroupBox : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{.Text = true}>;
  explicit GroupBox(Settings settings = {});

  std::string Caption() const;
  void SetCaption(const std::string& caption);
};
