// The Sources window: the main window's source list as a table of name,
// URL and Referer, edited in place. OK writes it back and has the main
// window save and reload "sources.txt" (a list that cannot be saved stays
// as edited); Cancel discards the edits. Modal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/gui/Listbox.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"

class winSources : public Window {
 public:
  // Row and column of the cell clicked last; row 0, column 0 before any.
  std::array<int32_t, 2> ClickedCell{0, 0};

  std::shared_ptr<StaticText> StaticText1;
  std::shared_ptr<Listbox> Listbox1;
  std::shared_ptr<PushButton> PushButton1;
  std::shared_ptr<PushButton> PushButton2;
  std::shared_ptr<PushButton> PushButton3;
  std::shared_ptr<PushButton> PushButton4;

  bool Listbox1_CellBackgroundPaint(Graphics& g, int32_t row, int32_t column);
  bool Listbox1_CellKeyDown(int32_t row, int32_t column, const std::string& key);
  bool Listbox1_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
  void Listbox1_DoubleClick();
  void PushButton1_Action();  // OK
  void PushButton2_Action();  // Cancel
  void PushButton3_Action();  // Add
  void PushButton4_Action();  // Delete

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void CreateControls0();
  std::string Field(int32_t row, int32_t column) const;
  int32_t LineIndex(int32_t row, size_t lineCount) const;
};

// The open Sources window, or a new one built and opened now.
std::shared_ptr<winSources> winSources();
