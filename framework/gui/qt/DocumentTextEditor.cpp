#include "framework/gui/qt/DocumentTextEditor.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

DocumentTextEditor::DocumentTextEditor(QWidget* parent, bool verticalScrollBar,
                                       bool horizontalScrollBar)
    : mEdit(new QPlainTextEdit(parent)) {
  mEdit->setTabChangesFocus(true);
  mEdit->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
  mEdit->setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
  mEdit->setLineWrapMode(horizontalScrollBar ? QPlainTextEdit::NoWrap
                                             : QPlainTextEdit::WidgetWidth);
}

QWidget* DocumentTextEditor::Widget() const { return mEdit; }
QString DocumentTextEditor::Text() const { return mEdit->toPlainText(); }
void DocumentTextEditor::SetText(const QString& text) { mEdit->setPlainText(text); }

void DocumentTextEditor::Append(const QString& text) {
  QScrollBar* bar = mEdit->verticalScrollBar();
  bool following = bar->value() == bar->maximum();
  QTextCursor end(mEdit->document());
  end.movePosition(QTextCursor::End);
  end.insertText(text);
  if (following) bar->setValue(bar->maximum());
}

int DocumentTextEditor::SelStart() const { return mEdit->textCursor().selectionStart(); }

int DocumentTextEditor::SelLength() const {
  QTextCursor cursor = mEdit->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void DocumentTextEditor::Select(int start, int length) {
  QTextCursor cursor(mEdit->document());
  cursor.movePosition(QTextCursor::End);
  int size = cursor.position();
  start = std::clamp(start, 0, size);
  cursor.setPosition(start);
  cursor.setPosition(start + std::clamp(length, 0, size - start), QTextCursor::KeepAnchor);
  mEdit->setTextCursor(cursor);
}

bool DocumentTextEditor::ReadOnly() const { return mEdit->isReadOnly(); }
void DocumentTextEditor::SetReadOnly(bool readOnly) { mEdit->setReadOnly(readOnly); }
