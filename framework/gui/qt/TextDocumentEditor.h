// What the multi-line fields share: a toolkit editor (QPlainTextEdit or
// QTextEdit) over a text document, with its scroll bars, selection and text.
#pragma once

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "framework/gui/qt/TextEditor.h"

template <class Edit>
class TextDocumentEditor : public TextEditor {
 public:
  TextDocumentEditor(QWidget* parent, bool verticalScrollBar, bool horizontalScrollBar)
      : mEdit(new Edit(parent)) {
    mEdit->setTabChangesFocus(true);
    mEdit->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    mEdit->setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    mEdit->setLineWrapMode(horizontalScrollBar ? Edit::NoWrap : Edit::WidgetWidth);
  }

  QWidget* Widget() const override { return mEdit; }
  QString Text() const override { return mEdit->toPlainText(); }

  // A view that showed the end keeps showing it.
  void Append(const QString& text) override {
    QScrollBar* bar = mEdit->verticalScrollBar();
    bool following = bar->value() == bar->maximum();
    QTextCursor end(mEdit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    if (following) bar->setValue(bar->maximum());
  }

  int SelStart() const override { return mEdit->textCursor().selectionStart(); }

  int SelLength() const override {
    QTextCursor cursor = mEdit->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
  }

  void Select(int start, int length) override {
    QTextCursor cursor(mEdit->document());
    cursor.movePosition(QTextCursor::End);
    int size = cursor.position();
    start = std::clamp(start, 0, size);
    cursor.setPosition(start);
    cursor.setPosition(start + std::clamp(length, 0, size - start), QTextCursor::KeepAnchor);
    mEdit->setTextCursor(cursor);
  }

  QString SelectedText() const override {
    return mEdit->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
  }

  void ReplaceSelection(const QString& text) override {
    QTextCursor cursor = mEdit->textCursor();
    cursor.insertText(text);
    mEdit->setTextCursor(cursor);
  }

  bool ReadOnly() const override { return mEdit->isReadOnly(); }
  void SetReadOnly(bool readOnly) override { mEdit->setReadOnly(readOnly); }

 protected:
  Edit* mEdit;
};
