// A list of rows in one or more columns, under optional headings. Cells are
// edited in place only when the program opens the editor on one (EditCell).
// Rows and columns count from 0.
#pragma once

#include <string>

#include "framework/core/Event.h"
#include "framework/core/Variant.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/RectControl.h"

class Listbox : public RectControl {
 public:
  using Settings =
      ControlSettings<SettingsTaken{.Text = true, .ScrollBars = true, .Columns = true}>;
  explicit Listbox(Settings settings = {});
  ~Listbox() override;

  // Appends a row whose first cell holds text and the others nothing; the
  // new row becomes LastIndex.
  void AddRow(const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  int ColumnCount() const;
  std::string Heading(int column) const;
  // The text of the first cell of row index.
  std::string List(int index) const;
  // A cell's text; the text in an open editor counts as its cell's.
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  // The selected row (the first, when several are), -1 when none is.
  int ListIndex() const;
  // Selects that row alone; -1 selects none.
  void SetListIndex(int row);
  // The row that AddRow added last, -1 before any.
  int LastIndex() const;
  // A value the program keeps with a row; it moves with the row when the
  // user drags it. Nil until set, and for a row that does not exist.
  Variant RowTag(int row) const;
  void SetRowTag(int row, const Variant& tag);
  bool Selected(int row) const;
  void SetSelected(int row, bool selected);
  // Opens the in-place editor on a cell, closing any other editor (its text
  // kept); a cell that does not exist gets none.
  void EditCell(int row, int column);

  // g is one cell; true: the handler drew the whole background.
  HandledEvent<Graphics&, int, int> CellBackgroundPaint;
  // A key typed in the in-place editor; true: handled, the editor ignores it.
  HandledEvent<int, int, const std::string&> CellKeyDown;
  // A press on a cell (x, y within it); true: the list does not select it.
  HandledEvent<int, int, int, int> CellClick;
  Event<> DoubleClick;

 private:
  int mLastIndex = -1;
};
