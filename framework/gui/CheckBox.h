// A check box with a caption. Action is raised when the user changes the
// check, by mouse or keyboard; setting Value from code raises nothing.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class CheckBox : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{.Text = true}>;
  explicit CheckBox(Settings settings = {});
  ~CheckBox() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool checked);

  Event<> Action;
};
