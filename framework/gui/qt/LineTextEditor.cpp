/*
 * Implements the single-line TextEditor over a QLineEdit made as a child of the given parent;
 * every call reads or changes that widget directly, and positions and lengths count UTF-16 units
 * of its text.
 */
#include "framework/gui/qt/LineTextEditor.h"

#include <QLineEdit>
#include <algorithm>

LineTextEditor::LineTextEditor(QWidget* parent) : mEdit(new QLineEdit(parent)) {}

QWidget* LineTextEditor::Widget() const { return mEdit; }
QString LineTextEditor::Text() const { return mEdit->text(); }
void LineTextEditor::SetText(const QString& text) { mEdit->setText(text); }
void LineTextEditor::Append(const QString& text) {
  // Moves the cursor to the end without selecting, so the insert lands after the existing text
  // instead of replacing a selection.
  mEdit->end(false);
  mEdit->insert(text);
}

// With nothing selected, the cursor counts as an empty selection, so SelStart and SelLength still
// say where ReplaceSelection writes.
int LineTextEditor::SelStart() const {
  return mEdit->hasSelectedText() ? mEdit->selectionStart() : mEdit->cursorPosition();
}

int LineTextEditor::SelLength() const { return static_cast<int>(mEdit->selectedText().size()); }

// Both values are clamped into the text: start 7 and length 10 on a 5-unit text select nothing at
// 5; a negative length selects nothing.
void LineTextEditor::Select(int start, int length) {
  int size = static_cast<int>(mEdit->text().size());
  start = std::clamp(start, 0, size);
  mEdit->setSelection(start, std::clamp(length, 0, size - start));
}

bool LineTextEditor::ReadOnly() const { return mEdit->isReadOnly(); }
void LineTextEditor::SetReadOnly(bool readOnly) { mEdit->setReadOnly(readOnly); }

QString LineTextEditor::SelectedText() const { return mEdit->selectedText(); }

// Rebuilds the whole text through setText, which changes a read-only field too; the cursor ends
// right after the new text.
void LineTextEditor::ReplaceSelection(const QString& text) {
  int start = SelStart();
  QString all = mEdit->text();
  all.replace(start, SelLength(), text);
  mEdit->setText(all);
  mEdit->setCursorPosition(start + static_cast<int>(text.size()));
}
