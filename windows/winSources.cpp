#include "windows/winSources.h"

#include <algorithm>

#include "framework/core/BackgroundTask.h"
#include "framework/core/Text.h"
#include "main_window/winMain.h"

std::shared_ptr<class winSources> winSources() {
  return ImplicitWindow<class winSources>("winSources.winSources");
}

namespace {
const std::string kTab = "\t";
constexpr Color kTint = RGB(237, 243, 254);

// The fields after the third of a source line, each with the TAB before
// it; empty when it has no more than three.
std::string FieldsAfterThird(const std::string& line) {
  std::vector<std::string> fields = Split(line, kTab);
  if (fields.size() <= 3) return {};
  return kTab + Join({fields.begin() + 3, fields.end()}, kTab);
}
}  // namespace

void winSources::Layout() {
  ApplyLayout({
      .Title = "Sources",
      .Width = 638, .Height = 223,
      .MinWidth = 400, .MinHeight = 64,
      .MaxWidth = 32000, .MaxHeight = 32000,
      .Placement = 0,
      .Frame = 1,
      .Resizeable = true,
      .CloseButton = false, .MinimizeButton = true, .MaximizeButton = false,
      .Visible = true,
  });
}

void winSources::CreateControls() { CreateControls0(); }

// clang-format off
void winSources::CreateControls0() {
  constexpr unsigned RB = Lock::Right | Lock::Bottom;
  constexpr unsigned LB = Lock::Left | Lock::Bottom;
  BuildControls({
    // control    name           left top  width height locks       tab inside settings
    {StaticText1, "StaticText1",  20,  14, 100,  20, Lock::None,     0, "", {.Text = "Sources:", .LabelFor = "Listbox1"}},
    {Listbox1,    "Listbox1",     20,  38, 598, 131, Lock::All,      1, "", {.Text = "Name\tURL\tReferer",
                                                                             .ScrollBarVertical = true, .ScrollBarHorizontal = false,
                                                                             .ColumnCount = 3, .ColumnWidths = "20%,40%",
                                                                             .HasHeading = true, .SelectionType = 0,
                                                                             .EnableDragReorder = true, .ColumnsResizable = true,
                                                                             .AccessibleName = "Sources"}},
    {PushButton1, "PushButton1", 538, 181,  80,  22, RB,             2, "", {.Text = "OK", .Default = true}},
    {PushButton2, "PushButton2", 446, 181,  80,  22, RB,             3, "", {.Text = "Cancel", .Cancel = true}},
    {PushButton3, "PushButton3",  20, 181,  80,  22, LB,             4, "", {.Text = "Add"}},
    {PushButton4, "PushButton4", 112, 181,  80,  22, LB,             5, "", {.Text = "Delete"}},
  });
  Bind(Listbox1->CellBackgroundPaint, &winSources::Listbox1_CellBackgroundPaint);
  Bind(Listbox1->CellKeyDown, &winSources::Listbox1_CellKeyDown);
  Bind(Listbox1->CellClick, &winSources::Listbox1_CellClick);
  Bind(Listbox1->DoubleClick, &winSources::Listbox1_DoubleClick);
  Bind(PushButton1->Action, &winSources::PushButton1_Action);
  Bind(PushButton2->Action, &winSources::PushButton2_Action);
  Bind(PushButton3->Action, &winSources::PushButton3_Action);
  Bind(PushButton4->Action, &winSources::PushButton4_Action);
}
// clang-format on

// One row per source line with a TAB, its first three fields as they stand;
// the row's tag is the line's index in the list.
void winSources::Event_Open() {
  const std::vector<std::string>& sources = winMain()->sources;
  for (size_t index = 0; index < sources.size(); ++index) {
    std::vector<std::string> fields = Split(sources[index], kTab);
    if (fields.size() > 1) {
      Listbox1->AddRow("");
      Listbox1->SetRowTag(Listbox1->LastIndex(), static_cast<int32_t>(index));
      int last = std::min<int>(2, static_cast<int>(fields.size()) - 1);
      for (int column = 0; column <= last; ++column) {
        Listbox1->SetCell(Listbox1->LastIndex(), column, fields[static_cast<size_t>(column)]);
        BackgroundTask();
      }
    }
    BackgroundTask();
  }
}

// Even rows, the first included, are tinted across all columns.
bool winSources::Listbox1_CellBackgroundPaint(Graphics& g, int32_t row, int32_t) {
  if (row % 2 == 0) {
    g.SetForeColor(kTint);
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  return false;
}

// Tab moves the editor from Name to URL to Referer within the row.
bool winSources::Listbox1_CellKeyDown(int32_t row, int32_t column, const std::string& key) {
  if (key.empty() || key[0] != '\t') return false;
  if (column == 0 || column == 1) {
    Listbox1->EditCell(row, column + 1);
    return true;
  }
  return false;
}

bool winSources::Listbox1_CellClick(int32_t row, int32_t column, int32_t, int32_t) {
  ClickedCell[0] = row;
  ClickedCell[1] = column;
  return false;
}

void winSources::Listbox1_DoubleClick() { Listbox1->EditCell(ClickedCell[0], ClickedCell[1]); }

// A cell as one field of a source line: a TAB or a line break pasted into
// it would split the line, so each becomes a blank; then trimmed.
std::string winSources::Field(int32_t row, int32_t column) const {
  return Trim(ReplaceAll(ReplaceLineEndings(Listbox1->Cell(row, column), " "), kTab, " "));
}

// The index in the main window's list of the line that row shows; -1 for a
// row added here.
int32_t winSources::LineIndex(int32_t row, size_t lineCount) const {
  Variant tag = Listbox1->RowTag(row);
  int32_t index = tag.IsNil() ? -1 : tag.Int32Value();
  return index >= 0 && static_cast<size_t>(index) < lineCount ? index : -1;
}

// The rows in the order shown, each as its three trimmed fields, followed
// by any further fields of the line it shows; a row without a name or a
// URL is dropped. The file's notes keep their places among the rows kept.
// The source menu shows the new list before the save can alert: a run in
// progress goes on during the alert, reading the selected row of the list.
// A list that cannot be saved stays in the main window as edited.
void winSources::PushButton1_Action() {
  auto main = winMain();
  std::vector<std::string> lines;
  std::vector<int> now(main->sources.size(), -1);  // where each earlier line stands in lines
  for (int row = 0; row <= Listbox1->ListCount() - 1; ++row) {
    std::string name = Field(row, 0);
    std::string url = Field(row, 1);
    std::string referer = Field(row, 2);
    if (!name.empty() && !url.empty()) {
      std::string line = name + kTab + url + kTab + referer;
      if (int32_t index = LineIndex(row, main->sources.size()); index >= 0) {
        line += FieldsAfterThird(main->sources[static_cast<size_t>(index)]);
        now[static_cast<size_t>(index)] = static_cast<int>(lines.size());
      }
      lines.push_back(std::move(line));
    }
    BackgroundTask();
  }
  main->sourceNotes = PlaceSourceNotes(main->sourceNotes, now, lines.size());
  main->sources = std::move(lines);
  main->FillSourceMenu();
  if (main->SaveSources()) main->LoadSources();
  Close();
}

void winSources::PushButton2_Action() { Close(); }

void winSources::PushButton3_Action() {
  Listbox1->AddRow("");
  Listbox1->EditCell(Listbox1->LastIndex(), 0);
}

void winSources::PushButton4_Action() {
  int row = Listbox1->ListIndex();
  if (row >= 0) Listbox1->RemoveRow(row);
}
