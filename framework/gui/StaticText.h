// A one-line label.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class StaticText : public RectControl {
 public:
  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  QWidget* CreateWidget(QWidget* parent, const ControlSettings& settings) override;
};
