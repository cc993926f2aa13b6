/*
 * Builds the main window and wires it up: the accessor returns it through ImplicitWindow, Layout
 * sets its size and menu bar, and CreateControls0 builds the controls from a table and binds their
 * events. Event_Open reads the settings and fills both dates and the source list; Event_Close
 * writes the settings back. The rest switches the controls between the idle and running states,
 * appends to the status log and records which edit field has the focus.
 */
#include "main_window/winMain.h"

#include "app/MenuBar1.h"
#include "framework/core/Text.h"
#include "windows/MiscUtilities.h"
#include "windows/winPrefs.h"
#include "windows/winSources.h"

std::shared_ptr<class winMain> winMain() {
  return ImplicitWindow<class winMain>("winMain.winMain");
}

void winMain::Layout() {
  SetMenuBar(MenuBar1());
  // The minimum size equals the initial 287 by 441, so the window can only grow from its designed
  // size.
  ApplyLayout({
      .Title = "Pelmora",
      .Width = 287, .Height = 441,
      .MinWidth = 287, .MinHeight = 441,
      .MaxWidth = 32000, .MaxHeight = 32000,
      .Placement = 0,
      .Frame = 0,
      .Resizeable = true,
      .CloseButton = true, .MinimizeButton = true, .MaximizeButton = false,
      .Visible = true,
  });
}

void winMain::CreateControls() { CreateControls0(); }

// clang-format off
void winMain::CreateControls0() {
  // Left, top and right locks: a control with these widens with the window but keeps its height.
  constexpr unsigned LTR = Lock::Left | Lock::Top | Lock::Right;
  // Going by the tab column, the dates and Start come 1 to 8 in GroupBox1 and the source label and
  // menu 10 and 11, so the menu comes after Start though it sits above the dates; GroupBox2 and
  // the log lock all sides and grow both ways.
  BuildControls({
    // control    name           left top  width height locks                    tab inside       settings
    {GroupBox1,   "GroupBox1",    20,  14, 246, 193, LTR,                        0, "",          {.Text = "Parameters"}},
    {StaticText1, "StaticText1",  30,  89, 200,  22, Lock::None,                 0, "GroupBox1", {.Text = "First Date (MM DD YYYY):", .LabelFor = "EditField1"}},
    {EditField1,  "EditField1",   30, 112,  30,  22, Lock::None,                 1, "GroupBox1", {.AccessibleName = "First Date, month"}},
    {EditField2,  "EditField2",   65, 112,  30,  22, Lock::None,                 2, "GroupBox1", {.AccessibleName = "First Date, day"}},
    {EditField3,  "EditField3",  100, 112,  60,  22, Lock::None,                 3, "GroupBox1", {.AccessibleName = "First Date, year"}},
    {StaticText2, "StaticText2",  30, 151, 200,  22, Lock::None,                 4, "GroupBox1", {.Text = "Last Date (MM DD YYYY):", .LabelFor = "EditField4"}},
    {EditField4,  "EditField4",   30, 174,  30,  22, Lock::None,                 5, "GroupBox1", {.AccessibleName = "Last Date, month"}},
    {EditField5,  "EditField5",   65, 174,  30,  22, Lock::None,                 6, "GroupBox1", {.AccessibleName = "Last Date, day"}},
    {EditField6,  "EditField6",  100, 174,  60,  22, Lock::None,                 7, "GroupBox1", {.AccessibleName = "Last Date, year"}},
    {PushButton1, "PushButton1", 185, 174,  69,  20, Lock::Top | Lock::Right,    8, "GroupBox1", {.Text = "Start", .Default = true}},
    {StaticText3, "StaticText3",  30,  34, 100,  20, Lock::None,                10, "GroupBox1", {.Text = "Source:", .LabelFor = "PopupMenu1"}},
    {PopupMenu1,  "PopupMenu1",   30,  57, 224,  20, LTR,                       11, "GroupBox1", {}},
    {GroupBox2,   "GroupBox2",    20, 219, 246, 202, Lock::All,                  1, "",          {.Text = "Status"}},
    {EditField7,  "EditField7",   31, 249, 223, 160, Lock::All,                  0, "GroupBox2", {.TextFont = "SmallSystem", .Multiline = true, .ReadOnly = true,
                                                                                                  .ScrollBarVertical = true, .ScrollBarHorizontal = false,
                                                                                                  .AccessibleName = "Status log"}},
  });
  Bind(EditField1->LostFocus, &winMain::EditField1_LostFocus);
  Bind(EditField1->GotFocus, &winMain::EditField1_GotFocus);
  Bind(EditField2->LostFocus, &winMain::EditField2_LostFocus);
  Bind(EditField2->GotFocus, &winMain::EditField2_GotFocus);
  Bind(EditField3->LostFocus, &winMain::EditField3_LostFocus);
  Bind(EditField3->GotFocus, &winMain::EditField3_GotFocus);
  Bind(EditField4->LostFocus, &winMain::EditField4_LostFocus);
  Bind(EditField4->GotFocus, &winMain::EditField4_GotFocus);
  Bind(EditField5->LostFocus, &winMain::EditField5_LostFocus);
  Bind(EditField5->GotFocus, &winMain::EditField5_GotFocus);
  Bind(EditField6->LostFocus, &winMain::EditField6_LostFocus);
  Bind(EditField6->GotFocus, &winMain::EditField6_GotFocus);
  Bind(PushButton1->Action, &winMain::PushButton1_Action);
  // The socket is made before binding, since binding reads its Error and DownloadComplete members;
  // these two events drive the download run.
  HTTPSocket1 = std::make_shared<HTTPSocket>();
  Bind(HTTPSocket1->Error, &winMain::HTTPSocket1_Error);
  Bind(HTTPSocket1->DownloadComplete, &winMain::HTTPSocket1_DownloadComplete);
  Bind(EditField7->LostFocus, &winMain::EditField7_LostFocus);
  Bind(EditField7->GotFocus, &winMain::EditField7_GotFocus);
}
// clang-format on

void winMain::AddMenuHandlers() {
  AddMenuHandler("FilePreferences", &winMain::FilePreferences_Action);
  AddMenuHandler("FileSources", &winMain::FileSources_Action);
}

void winMain::Event_Open() {
  Date d;
  ReadPrefs();
  // Both rows show the same date from one Date, so a run started unchanged fetches one day:
  // afterwards FirstDate is not below LastDate, and the run ends.
  EditField1->SetText(Str(d.Month()));
  EditField2->SetText(Str(d.Day()));
  EditField3->SetText(Str(d.Year()));
  EditField4->SetText(Str(d.Month()));
  EditField5->SetText(Str(d.Day()));
  EditField6->SetText(Str(d.Year()));
  // FirstDate and LastDate exist from here on; start and the completion handler dereference them.
  FirstDate = std::make_shared<Date>();
  LastDate = std::make_shared<Date>();
  LoadSources();
}

// The settings read in Event_Open are written back when the window closes.
void winMain::Event_Close() { WritePrefs(); }

bool winMain::FilePreferences_Action() {
  winPrefs()->Show();
  return true;
}

bool winMain::FileSources_Action() {
  // Returns only when the sources window's modal loop ends, or when a test's responder returns.
  winSources()->ShowModal();
  return true;
}

// Appends with no line end; callers add EndOfLine, so "name ... " and its result share one log
// line.
void winMain::LogEvent(const std::string& s) { EditField7->AppendText(s); }

// Called by done, so the button reads Start whenever InProgress is false.
void winMain::EnableGUI() { ShowRunState("Start", true); }

// Called by start right after InProgress is set, so the next press of the same button, now
// labelled Cancel, goes to done.
void winMain::DisableGUI() { ShowRunState("Cancel", false); }

// The button's caption, and the enabled state of the controls that define a
// run; the button itself stays pressable, to cancel.
void winMain::ShowRunState(const std::string& caption, bool inputEnabled) {
  // The group boxes and the status log are not in the list and keep their state during a run.
  PushButton1->SetCaption(caption);
  for (RectControl* control :
       std::initializer_list<RectControl*>{EditField1.get(), EditField2.get(), EditField3.get(),
                                           EditField4.get(), EditField5.get(), EditField6.get(),
                                           StaticText1.get(), StaticText2.get(), StaticText3.get(),
                                           PopupMenu1.get()})
    control->SetEnabled(inputEnabled);
}

// Every edit field records itself as the focused one while it has the focus.
void winMain::EditField1_GotFocus() { MiscUtilities::CurrentEditField = EditField1; }
// Clears whatever is recorded without checking it is this field, so the record is right only when
// a field's LostFocus comes before the next field's GotFocus.
void winMain::EditField1_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }
void winMain::EditField2_GotFocus() { MiscUtilities::CurrentEditField = EditField2; }
void winMain::EditField2_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }
void winMain::EditField3_GotFocus() { MiscUtilities::CurrentEditField = EditField3; }
void winMain::EditField3_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }
void winMain::EditField4_GotFocus() { MiscUtilities::CurrentEditField = EditField4; }
void winMain::EditField4_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }
void winMain::EditField5_GotFocus() { MiscUtilities::CurrentEditField = EditField5; }
void winMain::EditField5_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }
void winMain::EditField6_GotFocus() { MiscUtilities::CurrentEditField = EditField6; }
void winMain::EditField6_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }
// The read-only status log is recorded too, so MiscUtilities sees it as the current field while it
// has the focus.
void winMain::EditField7_GotFocus() { MiscUtilities::CurrentEditField = EditField7; }
void winMain::EditField7_LostFocus() { MiscUtilities::CurrentEditField = nullptr; }
