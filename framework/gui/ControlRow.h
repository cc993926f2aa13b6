// One row of a window's layout table: which control, where, how it follows
// the window's edges, its place in the tab order and its design-time
// settings. Window::BuildControls turns the rows into controls.
#pragma once

#include <functional>
#include <memory>
#include <string>

class RectControl;

// Edges of a control that keep their distance from the same edge of the
// window when the window is resized.
namespace Lock {
inline constexpr unsigned None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8;
inline constexpr unsigned All = Left | Top | Right | Bottom;
}  // namespace Lock

// Design-time settings; each control class reads the ones that apply to it.
// New settings go at the end, so designated initializers keep their order.
struct ControlSettings {
  std::string Text{};  // caption, label or initial text
  bool Enabled = true;
  bool Visible = true;
  std::string TextFont = "System";  // "System" or "SmallSystem"
  int TextSize = 0;                 // 0: the font's default size
  bool Multiline = false;
  bool ReadOnly = false;
  bool ScrollBarVertical = true;
  bool ScrollBarHorizontal = false;
  bool Default = false;  // the button that Return presses
  bool Cancel = false;   // the button that Escape presses
  bool Styled = false;   // a multi-line field whose characters carry their own styles
  bool Bold = false;     // the control's font in bold
  int TextAlign = 0;     // 0 left, 1 centred, 2 right
};

// The member that receives the control; the member's type is the class of
// the control that is made.
class ControlSlot {
 public:
  template <class T>
  ControlSlot(std::shared_ptr<T>& member)
      : mCreate([&member] {
          member = std::make_shared<T>();
          return std::static_pointer_cast<RectControl>(member);
        }) {}
  std::shared_ptr<RectControl> Create() const { return mCreate(); }

 private:
  std::function<std::shared_ptr<RectControl>()> mCreate;
};

struct ControlRow {
  ControlSlot control;
  std::string name;
  int left, top, width, height;  // window coordinates, also inside a group box
  unsigned locks;                // Lock:: flags
  int tabIndex;                  // within the enclosing box, or the window
  std::string inside;            // name of the enclosing group box; "" for the window
  ControlSettings settings;
};
