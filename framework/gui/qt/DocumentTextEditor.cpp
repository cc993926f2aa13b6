#include "framework/gui/qt/DocumentTextEditor.h"

void DocumentTextEditor::SetText(const QString& text) { mEdit->setPlainText(text); }

// The vertical scroll bar of a plain-text field counts lines.
int DocumentTextEditor::ScrollPosition() const { return mEdit->verticalScrollBar()->value(); }
void DocumentTextEditor::SetScrollPosition(int line) { mEdit->verticalScrollBar()->setValue(line); }
