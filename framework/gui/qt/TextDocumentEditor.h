// What the multi-line fields share: a toolkit editor (QPlainTextEdit or
// QTextEdit) over a text document, with its scroll bars, selection and text.
#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "framework/gui/qt/PendingAppends.h"
#include "framework/gui/qt/TextEditor.h"

// With batchAppends, a burst of appends (such as a fast download run's log)
// goes into the document together once per interval, so it is laid out and
// drawn once instead of once per append; whatever reads or changes the text
// first takes in what waits, and so does any other visible change
// (PendingAppends).
template <class Edit, bool batchAppends = false>
class TextDocumentEditor : public TextEditor {
 public:
  TextDocumentEditor(QWidget* parent, bool verticalScrollBar, bool horizontalScrollBar)
      : mEdit(new Edit(parent)), mAppendTimer(new QTimer(mEdit)) {
    mAppendTimer->setSingleShot(true);
    mAppendTimer->setInterval(kAppendIntervalMs);
    QObject::connect(mAppendTimer, &QTimer::timeout, [this] { Flush(); });
    mEdit->setTabChangesFocus(true);
    mEdit->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    mEdit->setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    mEdit->setLineWrapMode(horizontalScrollBar ? Edit::NoWrap : Edit::WidgetWidth);
  }

  ~TextDocumentEditor() override {
    PendingAppends::Remove(this);
    delete mAppendTimer.data();
  }

  QWidget* Widget() const override { return mEdit; }
  QString Text() const override {
    Flush();
    return mEdit->toPlainText();
  }

  void Append(const QString& text) override {
    mPending += text;
    if (!batchAppends) {
      Flush();
    } else if (!mAppendTimer->isActive()) {
      mAppendTimer->start();
      PendingAppends::Add(this);
    }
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
    if (!mAppendTimer) {  // the widget, and the timer with it, has gone
      mPending.clear();
      return;
    }
    mAppendTimer->stop();
    QScrollBar* bar = mEdit->verticalScrollBar();
    bool following = bar->value() == bar->maximum();
    QTextCursor end(mEdit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(mPending);
    mPending.clear();
    if (following) bar->setValue(bar->maximum());
  }
  // Text set anew replaces what waits to be appended.
  void DropPending() {
    mPending.clear();
    mAppendTimer->stop();
    PendingAppends::Remove(this);
  }

  Edit* mEdit;

 private:
  static constexpr int kAppendIntervalMs = 40;
  mutable QString mPending;
  QPointer<QTimer> mAppendTimer;  // a child of the widget: gone with it
};
