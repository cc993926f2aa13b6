// A label: one line, or several (broken at line ends and wrapped) when it is
// multi-line; left-aligned, centred or right-aligned. A label may name the
// control that it labels (LabelFor), which assistive technology then reads
// with it.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class StaticText : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{
      .Text = true, .Multiline = true, .TextAlign = true, .LabelFor = true}>;
  explicit StaticText(Settings settings = {});

  // The text as shown, its line ends as LF.
  std::string Text() const;
  void SetText(const std::string& text);

 private:
  void ControlsBuilt(const Window& window) override;
  std::string mLabelFor;
};
