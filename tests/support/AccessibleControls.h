// A window as assistive technology (a screen reader) reads it, through the
// toolkit's accessibility interface: what the window itself is announced
// as, what each control that takes the keyboard focus is called, and which
// labels are tied to it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class Window;

struct AnnouncedWindow {
  std::string role;  // as the accessibility bus names it: "frame", "dialog", "filler"...
  std::string name;
  bool operator==(const AnnouncedWindow&) const = default;
};

void PrintTo(const AnnouncedWindow& window, std::ostream* out);

AnnouncedWindow Announced(const Window& window);

struct AccessibleControl {
  std::string control;  // its name in the window's layout
  std::string name;     // its accessible name
  std::string labels;   // the labels tied to it, by their names, "," between
  bool operator==(const AccessibleControl&) const = default;
};

void PrintTo(const AccessibleControl& control, std::ostream* out);

// Every object on screen in the window's accessibility tree that can take
// the focus, in the tree's order (the order in which the controls were
// built).
std::vector<AccessibleControl> FocusableControls(const Window& window);
