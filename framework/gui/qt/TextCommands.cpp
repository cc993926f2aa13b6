/*
 * Runs the standard Edit menu commands on the widget that has keyboard focus, matching the item
 * name to the QLineEdit, QPlainTextEdit or QTextEdit call. The result tells the caller whether the
 * command was handled here: false with no focus, an unknown name, or a widget of another kind.
 */
#include "framework/gui/qt/TextCommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// Serves all three widget classes, which offer the same undo, cut, copy, paste and selectAll
// calls.
template <class Edit>
bool Apply(Edit* edit, const std::string& name) {
  if (name == "EditUndo")
    edit->undo();
  else if (name == "EditCut")
    edit->cut();
  else if (name == "EditCopy")
    edit->copy();
  else if (name == "EditPaste")
    edit->paste();
  else if (name == "EditSelectAll")
    edit->selectAll();
  else
    return false;
  return true;
}

// Removes the selection, and nothing when there is none.
bool Clear(QWidget* widget) {
  if (auto line = qobject_cast<QLineEdit*>(widget)) {
    // del() with no selection would delete the character after the cursor, so the selection is
    // checked first.
    if (!line->isReadOnly() && line->hasSelectedText()) line->del();
  } else if (auto plain = qobject_cast<QPlainTextEdit*>(widget)) {
    // removeSelectedText does nothing without a selection, so no check is needed here.
    if (!plain->isReadOnly()) plain->textCursor().removeSelectedText();
  } else if (auto rich = qobject_cast<QTextEdit*>(widget)) {
    if (!rich->isReadOnly()) rich->textCursor().removeSelectedText();
  } else {
    return false;
  }
  return true;
}
}  // namespace

bool ApplyTextCommand(const std::string& itemName) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  // EditClear is handled apart since Apply does not know it; on a read-only field it changes
  // nothing but still counts as handled.
  if (itemName == "EditClear") return Clear(focus);
  if (auto line = qobject_cast<QLineEdit*>(focus)) return Apply(line, itemName);
  if (auto plain = qobject_cast<QPlainTextEdit*>(focus)) return Apply(plain, itemName);
  if (auto rich = qobject_cast<QTextEdit*>(focus)) return Apply(rich, itemName);
  return false;
}
