// A small window built the way program windows are: a layout table, event
// bindings and menu handlers. It records what happens to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/EditField.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"

// A window whose event hooks and handlers append their own names to calls, so tests can check
// which ran and in what order. Layout, CreateControls and AddMenuHandlers each log themselves as
// well.
class TestWindow : public Window {
 public:
  std::shared_ptr<GroupBox> Box;
  std::shared_ptr<StaticText> Label;
  std::shared_ptr<EditField> First;
  std::shared_ptr<EditField> Second;
  std::shared_ptr<PushButton> Button;
  std::shared_ptr<PopupMenu> Popup;
  std::shared_ptr<EditField> Log;

  std::vector<std::string> calls;  // window events and handlers, in order
  // DoIt_Action returns this: true claims the menu choice, false lets it pass on to the
  // application.
  bool handleDoIt = true;

  void Button_Action() { calls.push_back("Button_Action"); }
  void First_GotFocus() { calls.push_back("First_GotFocus"); }
  void First_LostFocus() { calls.push_back("First_LostFocus"); }
  void Second_GotFocus() { calls.push_back("Second_GotFocus"); }
  bool DoIt_Action() {
    calls.push_back("DoIt_Action");
    return handleDoIt;
  }

 protected:
  void Layout() override {
    calls.push_back("Layout");
    // The minimum size equals the initial 200 by 300, so the window cannot shrink below its
    // laid-out size.
    ApplyLayout({.Title = "Test", .Width = 200, .Height = 300, .MinWidth = 200, .MinHeight = 300});
  }

  void CreateControls() override {
    calls.push_back("CreateControls");
    // Each row gives bounds, the edges kept fixed on resize, a tab value and the control it sits
    // inside. Inside Box, First has tab 1 and Second tab 2 even though Second is listed first.
    BuildControls({
        // control name      left top  w    h   locks                               tab inside  settings
        {Box,    "Box",      10,  10, 180, 150, Lock::Left | Lock::Top | Lock::Right,   0, "",     {.Text = "Box"}},
        {Label,  "Label",    20,  30, 100,  20, Lock::None,                             0, "Box",  {.Text = "Label:"}},
        {Second, "Second",   20,  60,  50,  22, Lock::None,                             2, "Box",  {}},
        {First,  "First",    80,  60,  50,  22, Lock::None,                             1, "Box",  {.Text = "one"}},
        {Button, "Button",  120, 120,  60,  20, Lock::Top | Lock::Right,                3, "Box",  {.Text = "Go", .Default = true}},
        {Popup,  "Popup",    20,  90, 160,  20, Lock::Left | Lock::Top | Lock::Right,   4, "Box",  {}},
        {Log,    "Log",      10, 170, 180, 120, Lock::All,                              1, "",     {.Multiline = true, .ReadOnly = true}},
    });
    // Comes after BuildControls, which must have set Button, First and Second before their events
    // are dereferenced here.
    Bind(Button->Action, &TestWindow::Button_Action);
    Bind(First->GotFocus, &TestWindow::First_GotFocus);
    Bind(First->LostFocus, &TestWindow::First_LostFocus);
    Bind(Second->GotFocus, &TestWindow::Second_GotFocus);
  }

  void AddMenuHandlers() override {
    calls.push_back("AddMenuHandlers");
    // Registers the window's DoIt handler, which MenuTest expects to run before the application's.
    AddMenuHandler("DoIt", &TestWindow::DoIt_Action);
  }

  void Event_Open() override { calls.push_back("Open"); }
  void Event_Close() override { calls.push_back("Close"); }
};

// Opens a TestWindow under the name "TestWindow.TestWindow".
inline std::shared_ptr<TestWindow> OpenTestWindow() {
  return ImplicitWindow<TestWindow>("TestWindow.TestWindow");
}
