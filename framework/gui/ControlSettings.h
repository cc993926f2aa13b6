// A control's design-time settings, as its layout row gives them. Every
// control takes Enabled, Visible, its font and its accessible name; each
// control class names the other settings it takes (SettingsTaken), and a
// row that gives it any other one does not compile. New settings go at the
// end, so designated initializers keep their order.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "framework/gui/AccessibleRole.h"

// Groups of settings that a control may take, beyond those every control takes.
struct SettingsTaken {
  bool Text = false;         // Text
  bool Multiline = false;    // Multiline
  bool EditModes = false;    // ReadOnly, Styled, Password
  bool ScrollBars = false;   // ScrollBarVertical, ScrollBarHorizontal
  bool ButtonRoles = false;  // Default, Cancel
  bool TextAlign = false;    // TextAlign
  bool Columns = false;      // ColumnCount, ColumnWidths, HasHeading, SelectionType,
                             // EnableDragReorder, ColumnsResizable
  bool LabelFor = false;     // LabelFor
  bool Focusable = false;    // AcceptFocus, AccessibleRole
};

// The type of a setting that the control does not take: it has only its
// empty default, so a row that gives it a value does not compile.
struct NotTaken {
  NotTaken() = default;
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, NotTaken>)
  NotTaken(T&&) = delete;  // this row's control does not take this setting
};

template <bool taken, class T>
using Setting = std::conditional_t<taken, T, NotTaken>;

// A setting's default value, or nothing when the control does not take it.
template <bool taken, class T>
Setting<taken, T> Initially(T value) {
  if constexpr (taken)
    return value;
  else
    return {};
}

template <SettingsTaken taken>
struct ControlSettings {
  Setting<taken.Text, std::string> Text{};  // caption, label or initial text
  bool Enabled = true;
  bool Visible = true;
  std::string TextFont = "System";  // "System" or "SmallSystem"
  int TextSize = 0;                 // 0: the font's default size
  Setting<taken.Multiline, bool> Multiline{};
  Setting<taken.EditModes, bool> ReadOnly{};
  Setting<taken.ScrollBars, bool> ScrollBarVertical = Initially<taken.ScrollBars>(true);
  Setting<taken.ScrollBars, bool> ScrollBarHorizontal{};
  Setting<taken.ButtonRoles, bool> Default{};  // the button that Return presses
  Setting<taken.ButtonRoles, bool> Cancel{};   // the button that Escape presses
  // A multi-line field whose characters carry their own styles.
  Setting<taken.EditModes, bool> Styled{};
  bool Bold = false;  // the control's font in bold
  Setting<taken.TextAlign, int> TextAlign{};  // 0 left, 1 centred, 2 right
  Setting<taken.EditModes, bool> Password{};  // an edit field that shows its text masked
  // A list box: its columns, their widths ("20%,40%": percentages of the
  // list's width or pixels, the columns without a width sharing the rest),
  // headings (HasHeading: Text holds the headings separated by TAB),
  // SelectionType 0 for one row at a time or 1 for several, rows that the
  // user reorders by dragging, columns that the user resizes.
  Setting<taken.Columns, int> ColumnCount = Initially<taken.Columns>(1);
  Setting<taken.Columns, std::string> ColumnWidths{};
  Setting<taken.Columns, bool> HasHeading{};
  Setting<taken.Columns, int> SelectionType{};
  Setting<taken.Columns, bool> EnableDragReorder{};
  Setting<taken.Columns, bool> ColumnsResizable{};
  // What assistive technology (a screen reader) calls the control, where
  // its label alone does not tell it apart: "First Date, month". Empty: the
  // toolkit's own name (a label's text, a button's caption, a menu's choice).
  std::string AccessibleName{};
  // A label: the control that it labels, by its name in the layout. The
  // two are then related for assistive technology.
  Setting<taken.LabelFor, std::string> LabelFor{};
  // A control that by its kind takes no keyboard focus (a canvas) takes it
  // from Tab and Shift+Tab, a click still giving it none; and what
  // assistive technology announces it as.
  Setting<taken.Focusable, bool> AcceptFocus{};
  Setting<taken.Focusable, ::AccessibleRole> AccessibleRole{};
};
