/*
 * Drives the main window through its public controls and a test-access helper. The tests check
 * that it opens with the designed layout and captions, fills both date rows with today's date, and
 * is reused while open but rebuilt after closing. They also check that it switches its inputs off
 * during a run, appends log text verbatim, tracks the focused edit field, and resizes by its
 * locks. Menu items, the tab order, keyboard shortcuts and accessibility names and relations are
 * covered too. Each test gets the window from winMain(), which returns the same window until it is
 * closed. The kDesign table is shared by the layout and resize tests, so a design change is
 * entered there once.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <filesystem>
#include <map>

#include "framework/core/Text.h"

#include "app/MenuBar1.h"
#include "framework/gui/MenuChoice.h"
#include "framework/gui/Application.h"
#include "framework/gui/qt/Native.h"
#include "main_window/winMain.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/GuiTest.h"
#include "tests/support/winMainTestAccess.h"
#include "windows/MiscUtilities.h"

using winMainTest = GuiTest;
using Access = winMainTestAccess;

namespace {
// One control's expected design: its rectangle in pixels, its four edge locks, its tab index and
// the name of the group box holding it, or an empty string for a control placed directly on the
// window; tab indexes repeat across parents, so GroupBox1 and EditField7 can both be 0.
struct Placed {
  const char* name;
  int left, top, width, height;
  bool lockLeft, lockTop, lockRight, lockBottom;
  int tabIndex;
  const char* inside;
};

// The design places, sizes, locks, tab indexes and boxes of the controls.
const Placed kDesign[] = {
    {"GroupBox1", 20, 14, 246, 193, true, true, true, false, 0, ""},
    {"StaticText1", 30, 89, 200, 22, false, false, false, false, 0, "GroupBox1"},
    {"EditField1", 30, 112, 30, 22, false, false, false, false, 1, "GroupBox1"},
    {"EditField2", 65, 112, 30, 22, false, false, false, false, 2, "GroupBox1"},
    {"EditField3", 100, 112, 60, 22, false, false, false, false, 3, "GroupBox1"},
    {"StaticText2", 30, 151, 200, 22, false, false, false, false, 4, "GroupBox1"},
    {"EditField4", 30, 174, 30, 22, false, false, false, false, 5, "GroupBox1"},
    {"EditField5", 65, 174, 30, 22, false, false, false, false, 6, "GroupBox1"},
    {"EditField6", 100, 174, 60, 22, false, false, false, false, 7, "GroupBox1"},
    {"PushButton1", 185, 174, 69, 20, false, true, true, false, 8, "GroupBox1"},
    {"StaticText3", 30, 34, 100, 20, false, false, false, false, 10, "GroupBox1"},
    {"PopupMenu1", 30, 57, 224, 20, true, true, true, false, 11, "GroupBox1"},
    {"GroupBox2", 20, 219, 246, 202, true, true, true, true, 1, ""},
    {"EditField7", 31, 249, 223, 160, true, true, true, true, 0, "GroupBox2"},
};
}  // namespace

// Checks every kDesign row through Control(name), then the captions, flags and empty start state:
// no sources listed, no run in progress and no folder chosen.
TEST_F(winMainTest, OpensWithItsDesign) {
  auto w = winMain();
  EXPECT_EQ(w->Title(), "Pelmora");
  EXPECT_EQ(w->Width(), 287);
  EXPECT_EQ(w->Height(), 441);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->MenuBar(), MenuBar1());
  // SCOPED_TRACE tags each failure with the control's name; ASSERT_NE ends the whole test at the
  // first missing control, since a null c would crash the lines after it.
  for (const Placed& p : kDesign) {
    SCOPED_TRACE(p.name);
    auto c = w->Control(p.name);
    ASSERT_NE(c, nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro arguments,
    // and comparing one array reports all four values in a single failure.
    EXPECT_EQ((std::array{c->Left(), c->Top(), c->Width(), c->Height()}),
              (std::array{p.left, p.top, p.width, p.height}));
    EXPECT_EQ((std::array{c->LockLeft(), c->LockTop(), c->LockRight(), c->LockBottom()}),
              (std::array{p.lockLeft, p.lockTop, p.lockRight, p.lockBottom}));
    EXPECT_EQ(c->TabIndex(), p.tabIndex);
    // A control without a parent must sit directly on the window, matching the empty inside field
    // of its row.
    EXPECT_EQ(c->Parent() ? c->Parent()->Name() : "", p.inside);
    EXPECT_TRUE(c->Enabled());
  }
  EXPECT_EQ(w->GroupBox1->Caption(), "Parameters");
  EXPECT_EQ(w->GroupBox2->Caption(), "Status");
  EXPECT_EQ(w->StaticText1->Text(), "First Date (MM DD YYYY):");
  EXPECT_EQ(w->StaticText2->Text(), "Last Date (MM DD YYYY):");
  EXPECT_EQ(w->StaticText3->Text(), "Source:");
  EXPECT_EQ(w->PushButton1->Caption(), "Start");
  EXPECT_TRUE(w->PushButton1->Default());
  EXPECT_FALSE(w->PushButton1->Cancel());
  EXPECT_TRUE(w->EditField7->Multiline());
  EXPECT_TRUE(w->EditField7->ReadOnly());
  EXPECT_FALSE(w->EditField1->Multiline());
  EXPECT_FALSE(w->EditField1->ReadOnly());
  EXPECT_EQ(w->PopupMenu1->ListCount(), 0);
  EXPECT_TRUE(w->sources.empty());
  EXPECT_FALSE(Access::InProgress(*w));
  EXPECT_EQ(Access::folder(*w), nullptr);
}

// Samples the clock before and after opening so the two Dates bracket the moment the window read
// the date.
TEST_F(winMainTest, OpeningPutsTodayIntoBothDateRows) {
  Date before;
  auto w = winMain();
  Date after;
  // The date is read once; accept either side of a midnight during the test.
  bool matched = false;
  for (const Date& d : {before, after}) {
    // Month, day and year in that order, as Str renders them, matching the MM DD YYYY order of the
    // captions.
    std::vector<std::string> today{Str(d.Month()), Str(d.Day()), Str(d.Year())};
    std::vector<std::string> first{w->EditField1->Text(), w->EditField2->Text(), w->EditField3->Text()};
    std::vector<std::string> last{w->EditField4->Text(), w->EditField5->Text(), w->EditField6->Text()};
    matched |= first == today && last == today;
  }
  EXPECT_TRUE(matched);
  // The rows are backed by two separate Date objects, so a change to one row's date cannot show up
  // in the other.
  ASSERT_NE(Access::FirstDate(*w), nullptr);
  ASSERT_NE(Access::LastDate(*w), nullptr);
  EXPECT_NE(Access::FirstDate(*w), Access::LastDate(*w));
  EXPECT_LE(before, *Access::FirstDate(*w));  // the time of opening, not midnight
  EXPECT_LE(*Access::LastDate(*w), after);
}

// While the window is open winMain() returns it again; after Close it builds a new window whose
// Open fills the fields afresh.
TEST_F(winMainTest, OneWindowWhileOpenAndANewOneAfterClosing) {
  auto w = winMain();
  EXPECT_EQ(winMain(), w);
  // 99 is never a real month, so it cannot coincide with the freshly filled value and a leftover
  // would be caught.
  w->EditField1->SetText("99");
  w->Close();
  auto again = winMain();
  EXPECT_NE(again, w);
  EXPECT_NE(again->EditField1->Text(), "99");  // a new Open filled it afresh
}

// DisableGUI turns Start into Cancel and disables the ten date and source controls while leaving
// the button, log and boxes enabled; EnableGUI restores both the caption and the inputs.
TEST_F(winMainTest, DisableAndEnableSwitchTheTenInputControls) {
  auto w = winMain();
  const char* inputs[] = {"EditField1", "EditField2", "EditField3", "EditField4",  "EditField5",
                          "EditField6", "StaticText1", "StaticText2", "StaticText3", "PopupMenu1"};
  const char* untouched[] = {"PushButton1", "EditField7", "GroupBox1", "GroupBox2"};
  Access::DisableGUI(*w);
  EXPECT_EQ(w->PushButton1->Caption(), "Cancel");
  for (auto name : inputs) EXPECT_FALSE(w->Control(name)->Enabled()) << name;
  for (auto name : untouched) EXPECT_TRUE(w->Control(name)->Enabled()) << name;
  w->PushButton1->Push();  // still pressable
  Access::EnableGUI(*w);
  EXPECT_EQ(w->PushButton1->Caption(), "Start");
  for (auto name : inputs) EXPECT_TRUE(w->Control(name)->Enabled()) << name;
}

// LogEvent concatenates with no separator: an empty string adds nothing, and a line break appears
// only where the caller passes EndOfLine, so "x.puz ... " and "OK" end up on one line.
TEST_F(winMainTest, LogEventAppendsExactlyWhatItIsGiven) {
  auto w = winMain();
  Access::LogEvent(*w, "x.puz ... ");
  Access::LogEvent(*w, "");
  Access::LogEvent(*w, "OK" + EndOfLine);
  Access::LogEvent(*w, "y");
  EXPECT_EQ(w->EditField7->Text(), "x.puz ... OK" + EndOfLine + "y");
}

// MiscUtilities::CurrentEditField follows the focus across every edit field, including the
// read-only log, and becomes null when a control that is not an edit field takes the focus.
TEST_F(winMainTest, FocusIsTrackedAcrossTheEditFields) {
  auto w = winMain();
  Focus(*w->EditField2);
  EXPECT_EQ(MiscUtilities::CurrentEditField, w->EditField2);
  Focus(*w->EditField3);
  EXPECT_EQ(MiscUtilities::CurrentEditField, w->EditField3);
  Focus(*w->EditField7);
  EXPECT_EQ(MiscUtilities::CurrentEditField, w->EditField7);
  Focus(*w->PopupMenu1);
  EXPECT_EQ(MiscUtilities::CurrentEditField, nullptr);
  Focus(*w->EditField5);
  w->Close();  // the field loses the focus before its window closes
  EXPECT_EQ(MiscUtilities::CurrentEditField, nullptr);
}

// Widening by 100 and heightening by 50 stretches only the controls locked on both left and right
// (width +100) or top and bottom (height +50), and moves PushButton1, locked right but not left,
// 100 to the right; every other control keeps its design rectangle.
TEST_F(winMainTest, ResizingMovesAndStretchesByTheLocks) {
  auto w = winMain();
  std::map<std::string, std::array<int, 4>> before;
  for (const Placed& p : kDesign) before[p.name] = {p.left, p.top, p.width, p.height};
  w->SetWidth(287 + 100);
  w->SetHeight(441 + 50);
  std::map<std::string, std::array<int, 4>> expected = before;
  for (auto name : {"GroupBox1", "PopupMenu1", "GroupBox2", "EditField7"}) expected[name][2] += 100;
  expected["PushButton1"][0] += 100;
  for (auto name : {"GroupBox2", "EditField7"}) expected[name][3] += 50;
  for (const Placed& p : kDesign) {
    auto c = w->Control(p.name);
    EXPECT_EQ((std::array{c->Left(), c->Top(), c->Width(), c->Height()}), expected[p.name]) << p.name;
  }
  // A size below the design is clamped back to 287 by 441, and the log returns to its 160-pixel
  // height.
  w->SetWidth(100);
  w->SetHeight(100);
  EXPECT_EQ(w->Width(), 287);
  EXPECT_EQ(w->Height(), 441);
  EXPECT_EQ(w->EditField7->Height(), 160);
}

// ChooseMenuItem reports whether a handler took the item; Preferences is handled on a second
// choice as well, and once the window is closed nothing handles it.
TEST_F(winMainTest, TheFileMenuItemsReachTheWindowsHandlers) {
  auto w = winMain();
  auto file = MenuBar1()->Child("FileMenu");
  EXPECT_TRUE(ChooseMenuItem(w.get(), *file->Child("FilePreferences")));
  EXPECT_TRUE(ChooseMenuItem(w.get(), *file->Child("FilePreferences")));
  EXPECT_TRUE(ChooseMenuItem(w.get(), *file->Child("FileSources")));
  w->Close();
  // Without the main window nothing takes the Preferences item.
  EXPECT_FALSE(ChooseMenuItem(nullptr, *file->Child("FilePreferences")));
}

// Each Tab is sent to whichever widget holds the focus, and the loop waits until the named control
// reports focus; labels and group boxes are skipped, and the last Tab wraps back to EditField1.
TEST_F(winMainTest, TabVisitsTheDatesTheButtonTheSourceMenuThenTheLog) {
  auto w = winMain();
  Focus(*w->EditField1);
  const char* order[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6",
                         "PushButton1", "PopupMenu1", "EditField7", "EditField1"};
  for (auto name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(WaitFor([&] { return w->Control(name)->HasFocus(); })) << name;
  }
}

// The Edit menu acts on the focused QLineEdit: Clear removes only a selection, Undo brings back
// cleared text, and Copy or Cut feed later Pastes.
TEST_F(winMainTest, TheEditMenuActsOnTheFocusedDateField) {
  auto w = winMain();
  auto year = static_cast<QLineEdit*>(NativeWidget(*w->EditField3));
  std::string today = w->EditField3->Text();
  Focus(*w->EditField3);
  year->setCursorPosition(0);
  ChooseMenu(*w, "EditClear");  // no selection: nothing to delete
  EXPECT_EQ(w->EditField3->Text(), today);
  ChooseMenu(*w, "EditSelectAll");
  EXPECT_EQ(year->selectedText().toStdString(), today);
  // Copy puts the year on the clipboard; the later Cut stores the same text, so both Pastes below
  // insert today's year.
  ChooseMenu(*w, "EditCopy");
  ChooseMenu(*w, "EditClear");
  EXPECT_EQ(w->EditField3->Text(), "");
  ChooseMenu(*w, "EditUndo");
  // ASSERT because the Cut and Paste steps below rely on the year being back in the field.
  ASSERT_EQ(w->EditField3->Text(), today);
  ChooseMenu(*w, "EditSelectAll");
  ChooseMenu(*w, "EditCut");
  EXPECT_EQ(w->EditField3->Text(), "");
  // The first Paste fills the emptied field and leaves the cursor at its end, so the second Paste
  // appends the year again.
  ChooseMenu(*w, "EditPaste");
  ChooseMenu(*w, "EditPaste");
  EXPECT_EQ(w->EditField3->Text(), today + today);
  EXPECT_EQ(w->EditField2->Text(), w->EditField5->Text());  // the other fields keep theirs
}

// Ctrl+Q in a focused field closes the window and writes the preferences file into the fixture's
// folder; RuntimeRun then returns 0 without entering the loop.
TEST_F(winMainTest, TheQuitShortcutClosesTheWindowAndWritesTheSettings) {
  auto w = winMain();
  Focus(*w->EditField1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_TRUE(std::filesystem::exists(folder.filePath("PelmoraPrefs.plist").toStdString()));
  EXPECT_EQ(RuntimeRun(), 0);  // the quit is remembered: the loop does not start
}

// A screen reader announces the window as a frame named by its title,
// tells the date fields apart by their names, reads the status log by its name, the source menu by its chosen source and the
// button by its caption; a row's label is tied to the row's first control
// (the toolkit's label relation, one control per label). No control that
// takes the focus goes unnamed.
TEST_F(winMainTest, AssistiveTechnologyReadsEachFieldByItsRowAndPart) {
  auto w = winMain();
  // The second of two rows is chosen, so the menu's accessible name must come from the selected
  // row, not from the first one.
  for (auto name : {"Daily", "Weekly"}) w->PopupMenu1->AddRow(name);
  w->PopupMenu1->SetListIndex(1);
  // Each entry is a control name, its accessible name and the label tied to it, or an empty
  // string; the list follows the tab order, and only the first control of each date row carries
  // that row's label.
  const std::vector<AccessibleControl> expected = {
      {"EditField1", "First Date, month", "StaticText1"},
      {"EditField2", "First Date, day", ""},
      {"EditField3", "First Date, year", ""},
      {"EditField4", "Last Date, month", "StaticText2"},
      {"EditField5", "Last Date, day", ""},
      {"EditField6", "Last Date, year", ""},
      {"PushButton1", "Start", ""},
      {"PopupMenu1", "Weekly", "StaticText3"},
      {"EditField7", "Status log", ""},
  };
  EXPECT_EQ(Announced(*w), (AnnouncedWindow{"frame", "Pelmora"}));
  EXPECT_EQ(FocusableControls(*w), expected);
  // For every labelled control, both the QLabel's buddy and its Labelled relation must point at
  // exactly that control.
  for (const AccessibleControl& c : expected) {
    if (c.labels.empty()) continue;
    SCOPED_TRACE(c.control);
    // The cast relies on NativeWidget returning a QLabel for each static text.
    auto label = static_cast<QLabel*>(NativeWidget(*w->Control(c.labels)));
    EXPECT_EQ(label->buddy(), NativeWidget(*w->Control(c.control)));
    auto labelled = QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
    // Exactly one relation: a label tied to more than one control fails here.
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first->object()->objectName().toStdString(), c.control);
  }
  EXPECT_EQ(w->StaticText1->Text(), "First Date (MM DD YYYY):");  // the captions stay as they were
  EXPECT_EQ(w->StaticText3->Text(), "Source:");
}
