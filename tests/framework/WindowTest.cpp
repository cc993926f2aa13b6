/*
 * Drives TestWindow through the GuiTest fixture to check the window lifecycle: build order, one
 * instance per implicit name while open, anchored resizing with a minimum size, tab order, event
 * delivery only while open, focus reports, exception reporting, the default button, modal loops
 * and auto-quit. Native Qt widgets are reached through NativeWidget to compare their geometry and
 * focus chain with the framework's own values.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "framework/gui/Application.h"
#include "framework/gui/qt/Native.h"
#include "framework/testing/Seams.h"
#include "tests/framework/TestWindow.h"
#include "tests/support/GuiTest.h"

using WindowTest = GuiTest;

TEST_F(WindowTest, BuildsInOrderAndIsOneInstanceWhileOpen) {
  auto w = OpenTestWindow();
  // Opening runs Layout, CreateControls and AddMenuHandlers before Open.
  EXPECT_EQ(w->calls, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open"}));
  // While open, opening again returns the same instance, registered under "TestWindow.TestWindow".
  EXPECT_EQ(OpenTestWindow(), w);
  EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), w);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title(), "Test");
  EXPECT_EQ(w->Control("First"), w->First);
  EXPECT_EQ(w->First->Parent(), w->Box);
  EXPECT_EQ(w->Box->Parent(), nullptr);

  w->Close();
  EXPECT_EQ(w->calls.back(), "Close");
  // Close unregisters the window, so the next open builds a new instance.
  EXPECT_EQ(GetImplicitWindow("TestWindow.TestWindow"), nullptr);
  auto again = OpenTestWindow();
  EXPECT_NE(again, w);
  EXPECT_EQ(again->calls.back(), "Open");
}

TEST_F(WindowTest, ControlsFollowTheirLockedEdgesAndTheMinimumSizeHolds) {
  auto w = OpenTestWindow();
  w->SetWidth(300);
  w->SetHeight(350);
  EXPECT_EQ(w->Width(), 300);
  EXPECT_EQ(w->Height(), 350);
  // left, top, right locked: wider only
  EXPECT_EQ(w->Box->Width(), 280);
  EXPECT_EQ(w->Box->Height(), 150);
  // top, right: moves right
  EXPECT_EQ(w->Button->Left(), 220);
  EXPECT_EQ(w->Button->Top(), 120);
  // nothing locked: stays
  EXPECT_EQ(w->First->Left(), 80);
  // all four: grows both ways
  EXPECT_EQ(w->Log->Width(), 280);
  EXPECT_EQ(w->Log->Height(), 170);
  // The native widget's geometry matches the framework's sizes: the Log sits at (10, 170), 280 by
  // 170.
  EXPECT_EQ(NativeWidget(*w->Log)->geometry(), QRect(10, 170, 280, 170));

  NativeWidget(*w)->resize(50, 50);  // as a user dragging the corner would
  // A native resize below the minimum snaps back to 200 by 300; the Box, 20 narrower than the
  // window at 300, follows to 180.
  EXPECT_EQ(w->Width(), 200);
  EXPECT_EQ(w->Height(), 300);
  EXPECT_EQ(w->Box->Width(), 180);
}

TEST_F(WindowTest, TabOrderFollowsTabIndexWithinBoxes) {
  auto w = OpenTestWindow();
  QWidget* first = NativeWidget(*w->First);
  // The focus chain runs First, Second, Button, in TabIndex order.
  EXPECT_EQ(first->nextInFocusChain(), NativeWidget(*w->Second));
  EXPECT_EQ(NativeWidget(*w->Second)->nextInFocusChain(), NativeWidget(*w->Button));
}

TEST_F(WindowTest, EventsReachTheWindowOnlyWhileItIsOpen) {
  auto w = OpenTestWindow();
  w->Button->Push();
  EXPECT_EQ(w->calls.back(), "Button_Action");
  auto button = w->Button;
  w->Close();
  w->calls.clear();
  button->Push();
  // After Close, a button still held elsewhere delivers nothing to the window.
  EXPECT_TRUE(w->calls.empty());
  std::weak_ptr<TestWindow> gone = w;
  w.reset();
  EXPECT_TRUE(gone.expired());
  // No expectation here: the push only has to return once the window is released.
  button->Push();  // its window released: nothing to deliver to
}

TEST_F(WindowTest, FocusMovesReportLostBeforeGotAndClosingDropsTheFocus) {
  auto w = OpenTestWindow();
  Focus(*w->First);
  EXPECT_TRUE(w->First->HasFocus());
  w->calls.clear();
  Focus(*w->Second);
  // A focus move reports the old control's loss before the new one's gain.
  EXPECT_EQ(w->calls, (std::vector<std::string>{"First_LostFocus", "Second_GotFocus"}));
  Focus(*w->First);
  w->calls.clear();
  w->Close();
  // Closing drops the focus first, so LostFocus comes before Close.
  EXPECT_EQ(w->calls, (std::vector<std::string>{"First_LostFocus", "Close"}));
}

TEST_F(WindowTest, AnExceptionInAHandlerIsReportedOnce) {
  auto w = OpenTestWindow();
  w->Button->Action.Connect([] { throw std::runtime_error("boom"); });
  w->Button->Push();
  // The throwing extra handler is counted once, and the window's own handler still ran.
  EXPECT_EQ(exceptionReports, 1);
  EXPECT_EQ(w->calls.back(), "Button_Action");
}

TEST_F(WindowTest, ReturnPressesTheDefaultButton) {
  auto w = OpenTestWindow();
  Focus(*w->First);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(NativeWidget(*w->First), &press);
  // Return in a text field presses the default button.
  EXPECT_EQ(w->calls.back(), "Button_Action");
  EXPECT_TRUE(w->Button->Default());
}

TEST_F(WindowTest, ShowModalReturnsWhenTheWindowCloses) {
  // The guard returned by the seam is held for the whole test.
  const auto realLoop = Seams::RespondToShowModal(nullptr);
  auto w = OpenTestWindow();
  // The close is queued on a zero timer so it runs inside the loop ShowModal enters; ShowModal
  // returns only after it.
  QTimer::singleShot(0, [w] { w->Close(); });
  w->ShowModal();
  EXPECT_TRUE(w->IsClosed());
}

TEST_F(WindowTest, ClosingTheLastWindowQuitsWithAutoQuit) {
  auto app = std::make_shared<Application>();
  app->AutoQuit = true;
  RuntimeRegisterAppObject(app);
  auto w = OpenTestWindow();
  auto other = ImplicitWindow<TestWindow>("Other.Other");
  QTimer::singleShot(0, [w] { w->Close(); });
  QTimer::singleShot(0, [other] { other->Close(); });
  // A guard timer exits with 2 after ten seconds, so a loop that never quits fails the check below
  // instead of hanging.
  QTimer guard;  // ends a loop that failed to quit
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(2); });
  guard.start(10000);
  // With AutoQuit, closing both windows ends RuntimeRun with 0 and leaves no window open.
  EXPECT_EQ(RuntimeRun(), 0);
  EXPECT_TRUE(OpenWindows().empty());
}
