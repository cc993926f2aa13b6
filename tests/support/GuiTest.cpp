/*
 * SetUp points the application and preferences folders at the test's temporary folder and installs
 * seams that record alerts, exception reports and shown URLs into the fixture's fields instead of
 * showing them. Each seam override is stored in mSeams so it stays in force until TearDown.
 * TearDown closes windows, clears the globals, runs the queued deletions and only then drops the
 * seams, newest first, before resetting them all. Focus, ChooseMenu and WaitFor act on the native
 * widgets and let the event loop run until the effect shows.
 */
#include "tests/support/GuiTest.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <QWidget>

#include "framework/gui/Application.h"
#include "framework/gui/RectControl.h"
#include "framework/gui/Window.h"
#include "framework/gui/qt/Native.h"
#include "framework/testing/Seams.h"
#include "windows/MiscUtilities.h"

void GuiTest::SetUp() {
  ASSERT_TRUE(folder.isValid());
  KeepForTheTest(Seams::ApplicationFolder(Folder()));
  KeepForTheTest(Seams::PreferencesFolder(Folder()));
  // An alert records its text and then runs the event loop for kModalMs, so work posted before the
  // alert gets to run inside the call, as it would under a real modal alert.
  KeepForTheTest(Seams::RespondToAlerts([this](const std::string& text) {
    alerts.push_back(text);
    RunModalLoop();
  }));
  KeepForTheTest(Seams::RespondToUnhandledExceptions([this](std::exception_ptr) { ++exceptionReports; }));
  KeepForTheTest(Seams::RespondToShowModal([](Window&) {}));
  KeepForTheTest(Seams::RespondToShowURL([this](const std::string& url) { shownURLs.push_back(url); }));
}

// What a real alert does while it waits for the user: the event loop runs
// inside the call (work posted before it, timers, sockets) until it is
// dismissed.
void GuiTest::RunModalLoop() {
  QEventLoop modal;
  QTimer::singleShot(kModalMs, &modal, &QEventLoop::quit);
  modal.exec();
}

void GuiTest::TearDown() {
  if (auto app = GetAppObject()) app->AutoQuit = false;
  for (auto& window : OpenWindows()) window->Close();
  ReleaseWindowsForExit();
  RuntimeRegisterAppObject(nullptr);
  MiscUtilities::CurrentEditField = nullptr;
  MiscUtilities::CurrentListBox = nullptr;
  // Runs the deletions queued by the closes above while the seams are still set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  while (!mSeams.empty()) mSeams.pop_back();  // the latest first
  Seams::ResetAll();
}

void GuiTest::Focus(RectControl& control) {
  QWidget* widget = NativeWidget(control);
  QWidget* window = widget->window();
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  widget->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(WaitFor([widget] { return widget->hasFocus(); }));
}

void GuiTest::ChooseMenu(Window& window, const std::string& itemName) {
  auto name = QString::fromStdString(itemName);
  // Actions are found by object name; the first one that is neither a submenu nor a separator is
  // triggered, so a submenu with the same name is passed over.
  for (QAction* action : NativeWidget(window)->findChildren<QAction*>(name)) {
    if (!action->menu() && !action->isSeparator()) {
      action->trigger();
      return;
    }
  }
  ADD_FAILURE() << "no menu item " << itemName;
}

bool GuiTest::WaitFor(const std::function<bool()>& condition) {
  // Waits at most 5000 ms and returns false if the condition still fails.
  return QTest::qWaitFor(condition, 5000);
}
