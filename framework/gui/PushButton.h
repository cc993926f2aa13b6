// A push button. The window's Default button is pressed by Return, its Cancel
// button by Escape.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class PushButton : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{.Text = true, .ButtonRoles = true}>;
  explicit PushButton(Settings settings = {});
  ~PushButton() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Default() const;
  bool Cancel() const;
  // Presses the button, as a click does.
  void Push();

  Event<> Action;
};
