// A label: one line, or several (broken at line ends and wrapped) when it is
// multi-line; left-aligned, centred or right-aligned.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class StaticText : public RectControl {
 public:
  // The text as shown, its line ends as LF.
  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  QWidget* CreateWidget(QWidget* parent, const ControlSettings& settings) override;
};
