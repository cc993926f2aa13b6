#include "framework/gui/qt/DocumentTextEditor.h"

void DocumentTextEditor::SetText(const QString& text) {
  DropPending();
  mEdit->setPlainText(text);
}

// The vertical scroll bar of a plain-text field counts lines.
int DocumentTextEditor::ScrollPosition() const {
  Flush();
  return mEdit->verticalScrollBar()->value();
}

void DocumentTextEditor::SetScrollPosition(int line) {
  Flush();
  mEdit->verticalScrollBar()->setValue(line);
}
