/*
 * Tests Select All with nothing recorded, on the recorded edit field, and on the recorded list
 * box, which takes precedence over the field. SetUp places the fields' insertion points at 2 and
 * 1, so any change made by Select All shows up.
 */
#include <gtest/gtest.h>

#include "framework/gui/EditField.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Window.h"
#include "framework/testing/Seams.h"
#include "tests/support/GuiTest.h"
#include "windows/MiscUtilities.h"

namespace {
class ListWindow : public Window {
 public:
  std::shared_ptr<EditField> Year;
  std::shared_ptr<EditField> Other;
  std::shared_ptr<Listbox> List;

 protected:
  void CreateControls() override {
    BuildControls({
        {Year, "Year", 10, 10, 60, 22, Lock::None, 0, "", {.Text = "2006"}},
        {Other, "Other", 80, 10, 60, 22, Lock::None, 1, "", {.Text = "abc"}},
        {List, "List", 10, 40, 200, 100, Lock::None, 2, "", {}},
    });
  }
};
}  // namespace

class MiscUtilitiesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    w = ImplicitWindow<ListWindow>("ListWindow.ListWindow");
    // Nonzero starts, so a Select All that never ran stays distinguishable from one that did.
    w->Year->SetSelStart(2);
    w->Other->SetSelStart(1);
  }
  std::shared_ptr<ListWindow> w;
};

TEST_F(MiscUtilitiesTest, WithNothingRecordedSelectAllChangesNothing) {
  MiscUtilities::SelectAll();
  EXPECT_EQ(w->Year->SelStart(), 2);
  EXPECT_EQ(w->Year->SelLength(), 0);
}

TEST_F(MiscUtilitiesTest, SelectsTheWholeTextOfTheRecordedFieldOnly) {
  MiscUtilities::CurrentEditField = w->Year;
  MiscUtilities::SelectAll();
  EXPECT_EQ(w->Year->SelStart(), 0);
  // The whole of "2006" is selected: start 0, length 4, and the other field is untouched.
  EXPECT_EQ(w->Year->SelLength(), 4);
  EXPECT_EQ(w->Other->SelLength(), 0);
  w->Other->SetText("");
  MiscUtilities::CurrentEditField = w->Other;
  MiscUtilities::SelectAll();
  EXPECT_EQ(w->Other->SelStart(), 0);
  // On an empty field Select All gives start 0 and length 0.
  EXPECT_EQ(w->Other->SelLength(), 0);
}

TEST_F(MiscUtilitiesTest, AListSelectsEveryRowOnePassEachAndComesFirst) {
  const Seams::BackgroundTaskCounter passes;
  MiscUtilities::SelectAll(*w->List);
  // A list with no rows takes no passes.
  EXPECT_EQ(passes.Calls(), 0);  // no rows: no passes

  for (auto row : {"a", "b", "c"}) w->List->AddRow(row);
  w->List->SetSelected(1, true);
  MiscUtilities::CurrentListBox = w->List;
  MiscUtilities::CurrentEditField = w->Year;
  MiscUtilities::SelectAll();
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(w->List->Selected(row)) << row;
  // One pass per row: 3 rows give 3 passes, and the row already selected is selected again.
  EXPECT_EQ(passes.Calls(), 3);
  EXPECT_EQ(w->Year->SelStart(), 2);  // the field is left alone
  EXPECT_EQ(w->Year->SelLength(), 0);
}
