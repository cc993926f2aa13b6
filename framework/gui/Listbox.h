// A list of rows that the user can select.
#pragma once

#include <string>

#include "framework/gui/RectControl.h"

class Listbox : public RectControl {
 public:
  void AddRow(const std::string& text);
  void DeleteAllRows();
  int ListCount() const;
  // The text of the first cell of row index.
  std::string List(int index) const;
  bool Selected(int row) const;
  void SetSelected(int row, bool selected);

 protected:
  QWidget* CreateWidget(QWidget* parent, const ControlSettings& settings) override;
};
