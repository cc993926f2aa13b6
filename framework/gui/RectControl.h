// The base of every control a window lays out: a rectangle in window
// coordinates, four edge locks, a place in the tab order, enabled and visible
// states, the enclosing group box, and the focus events.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Event.h"
#include "framework/gui/ControlRow.h"
#include "framework/gui/ControlSettings.h"

class Window;

class RectControl {
 public:
  virtual ~RectControl();

  const std::string& Name() const;
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetBounds(int left, int top, int width, int height);
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  unsigned Locks() const;  // Lock:: flags
  bool LockLeft() const { return Locks() & Lock::Left; }
  bool LockTop() const { return Locks() & Lock::Top; }
  bool LockRight() const { return Locks() & Lock::Right; }
  bool LockBottom() const { return Locks() & Lock::Bottom; }
  int TabIndex() const;
  // The group box that encloses the control, or Nil for the window.
  std::shared_ptr<RectControl> Parent() const;

  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);

  // The font by name ("System", "SmallSystem" or a family such as
  // "Geneva") and its size in points, 0 for the font's standard size.
  std::string TextFont() const;
  void SetTextFont(const std::string& font);
  int TextSize() const;
  void SetTextSize(int size);

  void SetFocus();
  bool HasFocus() const;
  Event<> GotFocus;
  Event<> LostFocus;
  // Raised once, after the window has built all its controls and before
  // the window's own Open.
  Event<> Open;

 protected:
  // Takes the settings that every control takes; the control's own
  // constructor then gives the maker of its widget.
  template <SettingsTaken taken>
  explicit RectControl(const ControlSettings<taken>& settings)
      : RectControl(settings.Enabled, settings.Visible, settings.TextFont, settings.TextSize,
                    settings.Bold, settings.AccessibleName) {}

 private:
  RectControl(bool enabled, bool visible, const std::string& textFont, int textSize, bool bold,
              const std::string& accessibleName);
  // Called by the window once it has built all its controls: a control
  // that refers to another one by its name finds it here.
  virtual void ControlsBuilt(const Window&) {}
  friend class Window;
  friend class FocusWatcher;
  // The widget and its making (framework/gui/qt/Native.h).
  friend struct NativeAccess;
  void FocusChanged(bool hasFocus);
  void ApplyFont();
  struct Impl;
  std::unique_ptr<Impl> d;
};
