// A top-level window. A window class derives from Window and builds itself in
// a fixed order: Layout (window properties), CreateControls (its layout table
// and event bindings), AddMenuHandlers, then Event_Open. Each class has one
// implicit instance, found by its full name ("winMain.winMain") while it is
// open; see ImplicitWindow below.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/gui/ControlRow.h"
#include "framework/gui/WindowLayout.h"

class MenuBar;
class RectControl;
using MenuBarPtr = std::shared_ptr<MenuBar>;

class Window : public std::enable_shared_from_this<Window> {
 public:
  Window();
  virtual ~Window();

  // Builds, registers and opens the window under its full class name.
  void Constructor(const std::string& fullName);

  // The title the window shows: its layout's, or the application's name
  // when the layout gives none.
  std::string Title() const;
  // The content area, in screen pixels (the menu bar not counted).
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void ApplyLayout(const WindowLayout& layout);

  MenuBarPtr MenuBar() const;
  void SetMenuBar(MenuBarPtr bar);

  void Show();
  // Shows the window and returns once it has closed.
  void ShowModal();
  void Close();
  bool IsClosed() const;
  bool Visible() const;

  // The control of that design name, or Nil.
  std::shared_ptr<RectControl> Control(const std::string& name) const;
  // The controls in the order in which they were built; Control(index) is
  // Nil outside 0 to ControlCount() - 1.
  int ControlCount() const;
  std::shared_ptr<RectControl> Control(int index) const;

  // The window-level handler registered for the menu item name; true when
  // one ran and reported the choice handled.
  bool HandleMenuItem(const std::string& name);

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  virtual void Event_Open() {}
  virtual void Event_Close() {}

  // Makes the controls of a layout table, in row order, then ties each
  // label to the control that it names (LabelFor).
  void BuildControls(const std::vector<ControlRow>& rows);

  // Binds a control's event to a handler of this window. The handler is not
  // called once the window has closed or been released; a closed window
  // handles nothing. A handler's result is dropped for an Event.
  template <class W, class M, class Result, class... Args>
  void Bind(BasicEvent<Result, Args...>& event, M W::*handler) {
    event.Connect([self = weak_from_this(), handler](Args... args) -> Result {
      auto window = self.lock();
      if (!window || window->IsClosed()) return Result();
      return static_cast<Result>((static_cast<W&>(*window).*handler)(args...));
    });
  }

  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  template <class W>
  void AddMenuHandler(const std::string& itemName, bool (W::*handler)()) {
    AddMenuHandler(itemName, [self = weak_from_this(), handler] {
      auto window = self.lock();
      return window && !window->IsClosed() && (static_cast<W&>(*window).*handler)();
    });
  }

 private:
  // The window's widget (framework/gui/qt/Native.h).
  friend struct NativeAccess;
  struct Impl;
  std::unique_ptr<Impl> d;
};

// The open window registered under fullName, or Nil.
std::shared_ptr<Window> GetImplicitWindow(const std::string& fullName);
// Every open window, in the order in which they opened.
std::vector<std::shared_ptr<Window>> OpenWindows();
// Drops the framework's references to all windows without closing them (exit).
void ReleaseWindowsForExit();

// The implicit instance of window class T: the open one, or a new one built
// and opened now. Each window class's accessor is one call of this.
template <class T>
std::shared_ptr<T> ImplicitWindow(const std::string& fullName) {
  if (auto open = std::dynamic_pointer_cast<T>(GetImplicitWindow(fullName))) return open;
  auto window = std::make_shared<T>();
  window->Constructor(fullName);
  return window;
}
