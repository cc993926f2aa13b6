// What the multi-line fields share: a toolkit editor (QPlainTextEdit or
// QTextEdit) over a text document, with its scroll bars, selection and text.
#pragma once

#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "framework/gui/qt/PendingAppends.h"
#include "framework/gui/qt/TextEditor.h"

// With batchAppends, the appends of a burst (such as a fast download run's
// log) wait and go into the document together on a turn of the event loop,
// before anything is drawn and at most once a frame (PendingAppends), so
// they are laid out and drawn once; whatever reads or changes the text
// first takes in what waits.
template <class Edit, bool batchAppends = false>
class TextDocumentEditor : public TextEditor {
 public:
  TextDocumentEditor(QWidget* parent, bool verticalScrollBar, bool horizontalScrollBar)
      : mEdit(new Edit(parent)), mWidget(mEdit) {
    mEdit->setTabChangesFocus(true);
    mEdit->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    mEdit->setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    mEdit->setLineWrapMode(horizontalScrollBar ? Edit::NoWrap : Edit::WidgetWidth);
    // A scroll bar that fills its own background is drawn again alone when
    // it moves (once a frame while a log grows); else the field's frame and
    // everything behind it, up to the window, are drawn again under it.
    mEdit->verticalScrollBar()->setAutoFillBackground(true);
    mEdit->horizontalScrollBar()->setAutoFillBackground(true);
  }

  ~TextDocumentEditor() override { PendingAppends::Remove(this); }

  QWidget* Widget() const override { return mEdit; }
  QString Text() const override {
    Flush();
    return mEdit->toPlainText();
  }

  void Append(const QString& text) override {
    if (text.isEmpty()) return;
    mPending += text;
    if (batchAppends)
      PendingAppends::Add(this);
    else
      Flush();
  }

  void ShowPending() override { Flush(); }

  int SelStart() const override {
    Flush();
    return mEdit->textCursor().selectionStart();
  }

  int SelLength() const override {
    Flush();
    QTextCursor cursor = mEdit->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
  }

  void Select(int start, int length) override {
    Flush();
    QTextCursor cursor(mEdit->document());
    cursor.movePosition(QTextCursor::End);
    int size = cursor.position();
    start = std::clamp(start, 0, size);
    cursor.setPosition(start);
    cursor.setPosition(start + std::clamp(length, 0, size - start), QTextCursor::KeepAnchor);
    mEdit->setTextCursor(cursor);
  }

  QString SelectedText() const override {
    Flush();
    return mEdit->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
  }

  void ReplaceSelection(const QString& text) override {
    Flush();
    QTextCursor cursor = mEdit->textCursor();
    cursor.insertText(text);
    mEdit->setTextCursor(cursor);
  }

  bool ReadOnly() const override { return mEdit->isReadOnly(); }
  void SetReadOnly(bool readOnly) override { mEdit->setReadOnly(readOnly); }

 protected:
  // Puts the appended text that waits into the document; a view that showed
  // the end keeps showing it.
  void Flush() const {
    if (mPending.isEmpty()) return;
    PendingAppends::Remove(this);
    if (!mWidget) {  // the widget has gone
      mPending.clear();
      return;
    }
    QScrollBar* bar = mEdit->verticalScrollBar();
    bool following = bar->value() == bar->maximum();
    QTextCursor end(mEdit->document());
    end.movePosition(QTextCursor::End);
    QTextBlock firstChanged = end.block();
    end.insertText(mPending);
    mPending.clear();
    LayOutFrom(firstChanged);
    if (following) bar->setValue(bar->maximum());
  }
  // Text set anew replaces what waits to be appended.
  void DropPending() {
    mPending.clear();
    PendingAppends::Remove(this);
  }

  Edit* mEdit;

 private:
  // A plain-text document lays out the lines of an append only when they
  // are drawn and counts each as one line until then; a wrapped line is
  // taller, so the scroll bar would misjudge the text's height. The changed
  // lines are laid out now: the scroll bar counts the lines that show.
  void LayOutFrom(QTextBlock block) const {
    auto layout = qobject_cast<QPlainTextDocumentLayout*>(mEdit->document()->documentLayout());
    if (!layout) return;
    for (; block.isValid(); block = block.next()) layout->ensureBlockLayout(block);
  }

  mutable QString mPending;
  QPointer<Edit> mWidget;  // empty once the widget has gone
};
