#include <gtest/gtest.h>

#include <QCoreApplication>

#include "framework/gui/FileType.h"
#include "framework/gui/MsgBox.h"
#include "tests/framework/TestWindow.h"
#include "tests/support/GuiTest.h"

using ControlsTest = GuiTest;

TEST_F(ControlsTest, EditFieldsHoldAndAppendText) {
  auto w = OpenTestWindow();
  EXPECT_EQ(w->First->Text(), "one");
  EXPECT_FALSE(w->First->Multiline());
  w->First->AppendText("two");
  EXPECT_EQ(w->First->Text(), "onetwo");

  EXPECT_TRUE(w->Log->Multiline());
  EXPECT_TRUE(w->Log->ReadOnly());
  w->Log->AppendText("a.puz ... ");
  w->Log->AppendText("OK\n");
  w->Log->AppendText("");
  w->Log->AppendText("b.puz ... ");
  EXPECT_EQ(w->Log->Text(), "a.puz ... OK\nb.puz ... ");
  w->Log->SetText("");
  EXPECT_EQ(w->Log->Text(), "");
}

TEST_F(ControlsTest, SelectionIsClampedToTheText) {
  auto w = OpenTestWindow();
  for (auto field : {w->First, w->Log}) {
    field->SetText("2006");
    field->SetSelStart(1);
    field->SetSelLength(99);
    EXPECT_EQ(field->SelStart(), 1);
    EXPECT_EQ(field->SelLength(), 3);
  }
}

// Both kinds of plain field replace their selection, read-only or not, and
// report one style throughout.
TEST_F(ControlsTest, SelTextReplacesTheSelection) {
  auto w = OpenTestWindow();
  for (auto field : {w->First, w->Log}) {
    field->SetText("a<b>c");
    field->SetSelStart(1);
    field->SetSelLength(3);
    EXPECT_EQ(field->SelText(), "<b>");
    field->SetSelText("");
    EXPECT_EQ(field->Text(), "ac");
    field->SetSelText("xy");
    EXPECT_EQ(field->Text(), "axyc");
    EXPECT_EQ(field->SelStart(), 3);
    EXPECT_EQ(field->SelLength(), 0);
    field->SetSelBold(true);
    EXPECT_FALSE(field->SelBold());
  }
}

TEST_F(ControlsTest, PopupMenuRowsAndSelection) {
  auto w = OpenTestWindow();
  EXPECT_EQ(w->Popup->ListCount(), 0);
  EXPECT_EQ(w->Popup->ListIndex(), -1);
  EXPECT_EQ(w->Popup->Text(), "");
  w->Popup->AddRow("alpha");
  w->Popup->AddRow("beta");
  w->Popup->SetListIndex(1);
  EXPECT_EQ(w->Popup->Text(), "beta");
  EXPECT_EQ(w->Popup->List(0), "alpha");
  w->Popup->SetListIndex(5);  // out of range: unchanged
  EXPECT_EQ(w->Popup->ListIndex(), 1);
  w->Popup->DeleteAllRows();
  EXPECT_EQ(w->Popup->ListCount(), 0);
}

TEST_F(ControlsTest, CaptionsStatesAndAControlOutlivingItsWindow) {
  auto w = OpenTestWindow();
  EXPECT_EQ(w->Box->Caption(), "Box");
  EXPECT_EQ(w->Label->Text(), "Label:");
  w->Button->SetCaption("Stop");
  EXPECT_EQ(w->Button->Caption(), "Stop");
  w->Label->SetEnabled(false);
  EXPECT_FALSE(w->Label->Enabled());
  auto field = w->First;
  w->Close();
  w.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(field->Text(), "");  // its widget has gone with the window
  field->SetText("x");
}

TEST_F(ControlsTest, MsgBoxGoesToTheResponderAndFileTypesRegister) {
  MsgBox("No source selected");
  EXPECT_EQ(alerts, std::vector<std::string>{"No source selected"});
  FileType type;
  type.Name = "text";
  type.Extensions = ".puz";
  EXPECT_EQ(std::string(type), "text");
  ASSERT_FALSE(RegisteredFileTypes().empty());
  EXPECT_EQ(RegisteredFileTypes().back().Extensions, ".puz");
}
