// One row of a window's layout table: which control, where, how it follows
// the window's edges, its place in the tab order and its design-time
// settings, of the control's own kind (its class's Settings). Window::
// BuildControls turns the rows into controls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class RectControl;

// Edges of a control that keep their distance from the same edge of the
// window when the window is resized.
namespace Lock {
inline constexpr unsigned None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8;
inline constexpr unsigned All = Left | Top | Right | Bottom;
}  // namespace Lock

class ControlRow {
 public:
  // control is the member that receives the control; its type is the class
  // of the control that is made.
  template <class T>
  ControlRow(std::shared_ptr<T>& control, std::string name, int left, int top, int width,
             int height, unsigned locks, int tabIndex, std::string inside,
             typename T::Settings settings)
      : Name(std::move(name)), Left(left), Top(top), Width(width), Height(height), Locks(locks),
        TabIndex(tabIndex), Inside(std::move(inside)),
        mMake([&control, settings = std::move(settings)] {
          control = std::make_shared<T>(settings);
          return std::static_pointer_cast<RectControl>(control);
        }) {}

  // Makes the control with its settings and puts it into its member.
  std::shared_ptr<RectControl> Make() const { return mMake(); }

  std::string Name;
  int Left, Top, Width, Height;  // window coordinates, also inside a group box
  unsigned Locks;                // Lock:: flags
  int TabIndex;                  // within the enclosing box, or the window
  std::string Inside;            // name of the enclosing group box; "" for the window

 private:
  std::function<std::shared_ptr<RectControl>()> mMake;
};
