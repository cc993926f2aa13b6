/*
 * Exercises the framework's controls on Qt: edit-field text and selection, popup menus, captions
 * and enabled state, alerts and file types, and what happens to widgets after the controls or
 * windows that made them are gone. OpenTestWindow gives the shared test window; CallbackWindow
 * adds controls whose widgets call back on click or paint. The concepts check at compile time
 * which fields each control's Settings type accepts.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/FileType.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/MsgBox.h"
#include "framework/gui/qt/Native.h"
#include "framework/testing/Seams.h"
#include "tests/framework/TestWindow.h"
#include "tests/support/GuiTest.h"

using ControlsTest = GuiTest;

namespace {
// Controls whose widgets call back into them when clicked or painted.
class CallbackWindow : public Window {
 public:
  std::shared_ptr<PushButton> Button;
  std::shared_ptr<CheckBox> Check;
  std::shared_ptr<Canvas> Picture;
  std::shared_ptr<Listbox> List;

 protected:
  void CreateControls() override {
    BuildControls({
        {Button, "Button", 10, 10, 80, 20, Lock::None, 0, "", {.Text = "Go"}},
        {Check, "Check", 10, 40, 80, 20, Lock::None, 1, "", {.Text = "On"}},
        {Picture, "Picture", 10, 70, 80, 40, Lock::None, 2, "", {}},
        {List, "List", 100, 10, 150, 100, Lock::None, 3, "", {}},
    });
    // One row, so the double click in the last test lands on a cell.
    List->AddRow("row");
  }
};

// Settings that a control's layout row may give: only its own.
template <class S>
concept GivesColumnCount = requires { S{.ColumnCount = 2}; };
template <class S>
concept GivesDefault = requires { S{.Default = true}; };
template <class S>
concept GivesText = requires { S{.Text = "x"}; };
template <class S>
concept GivesPassword = requires { S{.Password = true}; };
// The negated halves make sure a field is not offered by controls that do not use it.
static_assert(GivesColumnCount<Listbox::Settings> && !GivesColumnCount<PushButton::Settings>);
static_assert(GivesDefault<PushButton::Settings> && !GivesDefault<CheckBox::Settings>);
static_assert(GivesText<GroupBox::Settings> && !GivesText<Canvas::Settings> &&
              !GivesText<PopupMenu::Settings>);
static_assert(GivesPassword<EditField::Settings> && !GivesPassword<StaticText::Settings>);
}  // namespace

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
  // Appending an empty text leaves the log unchanged.
  w->Log->AppendText("");
  w->Log->AppendText("b.puz ... ");
  EXPECT_EQ(w->Log->Text(), "a.puz ... OK\nb.puz ... ");
  w->Log->SetText("");
  EXPECT_EQ(w->Log->Text(), "");
}

TEST_F(ControlsTest, TextOfAnyBytesComesBackFromAControlUnchanged) {
  auto w = OpenTestWindow();
  const std::string cases[] = {
      "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",  // valid UTF-8, one character outside the BMP
      "Caf\xe9 \xff\xfe\x80",                         // Latin-1 and stray bytes
      "\xc3",                                           // a sequence cut short
      "\xc0\xaf \xe0\x80\xaf",                          // overlong forms
      "\xed\xa0\x80\xed\xb2\x80",                      // encoded surrogates
      "\xf4\x90\x80\x80",                               // beyond U+10FFFF
  };
  for (const std::string& bytes : cases) {
    // Text goes in and comes back byte for byte, not re-encoded, for both a field and a popup row.
    w->First->SetText(bytes);
    EXPECT_EQ(w->First->Text(), bytes);
    w->Popup->AddRow(bytes);
    EXPECT_EQ(w->Popup->List(w->Popup->ListCount() - 1), bytes);
  }
  w->First->SetText("\xc3\xa9t\xe9");
  w->First->SetSelStart(1);
  w->First->SetSelLength(2);
  // With "\xc3\xa9" counted as one character, start 1 is the "t" and length 2 takes it and the
  // lone "\xe9".
  EXPECT_EQ(w->First->SelText(), "t\xe9");  // an odd byte counts as one character
}

TEST_F(ControlsTest, SelectionIsClampedToTheText) {
  auto w = OpenTestWindow();
  for (auto field : {w->First, w->Log}) {
    field->SetText("2006");
    field->SetSelStart(1);
    field->SetSelLength(99);
    EXPECT_EQ(field->SelStart(), 1);
    // 99 is cut down to 3: the four characters minus the start of 1.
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
    // The caret ends after the inserted "xy", at 1 plus 2, with nothing selected.
    EXPECT_EQ(field->SelStart(), 3);
    EXPECT_EQ(field->SelLength(), 0);
    field->SetSelBold(true);
    EXPECT_FALSE(field->SelBold());
  }
}

TEST_F(ControlsTest, PopupMenuRowsAndSelection) {
  auto w = OpenTestWindow();
  EXPECT_EQ(w->Popup->ListCount(), 0);
  // An empty popup has no selection, shown as -1, and empty text.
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
  // Runs the pending deferred deletes, so the window's widgets are really gone before the field is
  // used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(field->Text(), "");  // its widget has gone with the window
  // Accepted without a widget; the test passes as long as this call returns.
  field->SetText("x");
}

TEST_F(ControlsTest, AnAlertIsTitledWithTheApplicationsName) {
  auto app = std::make_shared<Application>();
  app->Name = "Pelmora";
  RuntimeRegisterAppObject(app);
  // Called with nullptr so that MsgBox opens a real modal box, which the timer below finds.
  const auto realAlert = Seams::RespondToAlerts(nullptr);
  QString title;
  // The box runs its own event loop, in which this zero-delay shot fires, reads the title and
  // closes the box.
  QTimer::singleShot(0, [&title] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    box->close();
  });
  MsgBox("No source selected");
  EXPECT_EQ(title, "Pelmora");
}

// A released window's widgets are deleted later; until then a click or a
// paint reaches them but no longer the controls that made them.
TEST_F(ControlsTest, WidgetsOutlivingTheirControlsCallNothing) {
  auto w = ImplicitWindow<CallbackWindow>("CallbackWindow.CallbackWindow");
  // QPointer turns null if its widget is deleted, so the assert below shows that the widgets
  // outlived the window.
  QPointer<QWidget> button = NativeWidget(*w->Button), check = NativeWidget(*w->Check),
                    picture = NativeWidget(*w->Picture), list = NativeWidget(*w->List);
  std::weak_ptr<CallbackWindow> gone = w;
  w->Close();
  w.reset();
  // No other owner keeps the window alive.
  ASSERT_TRUE(gone.expired());
  ASSERT_TRUE(button && check && picture && list);

  static_cast<QAbstractButton*>(button.data())->click();
  static_cast<QAbstractButton*>(check.data())->click();
  // grab renders the widget, making it paint as a shown widget would.
  picture->grab();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &press);
  // Item views take mouse events on their viewport, so the double click goes there.
  QWidget* cells = static_cast<QAbstractScrollArea*>(list.data())->viewport();
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5),
                          cells->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
  QApplication::sendEvent(cells, &doubleClick);
  list->grab();
  // No click, paint or mouse event led to an exception report.
  EXPECT_EQ(exceptionReports, 0);
}

TEST_F(ControlsTest, MsgBoxGoesToTheResponderAndFileTypesRegister) {
  // Here the test's responder takes the alert, so its text is recorded and no box opens.
  MsgBox("No source selected");
  EXPECT_EQ(alerts, std::vector<std::string>{"No source selected"});
  FileType type;
  type.Name = "text";
  type.Extensions = ".puz";
  // Converted to std::string, a FileType gives its Name.
  EXPECT_EQ(std::string(type), "text");
  ASSERT_FALSE(RegisteredFileTypes().empty());
  // The last registered type carries ".puz", as this one does.
  EXPECT_EQ(RegisteredFileTypes().back().Extensions, ".puz");
}
