// A single-line field that shows its text masked; its text cannot be copied
// or cut out of it.
#pragma once

#include "framework/gui/qt/LineTextEditor.h"

class PasswordTextEditor : public LineTextEditor {
 public:
  explicit PasswordTextEditor(QWidget* parent);
};
