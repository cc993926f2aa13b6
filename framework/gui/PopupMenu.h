// A drop-down list of text rows, one of them selected.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class PopupMenu : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{}>;
  explicit PopupMenu(Settings settings = {});

  void AddRow(const std::string& text);
  void DeleteAllRows();
  int ListCount() const;
  // The selected row, 0-based; -1 when none is.
  int ListIndex() const;
  void SetListIndex(int index);
  // The text of row index.
  std::string List(int index) const;
  // The text of the selected row; "" when none is selected.
  std::string Text() const;
};
