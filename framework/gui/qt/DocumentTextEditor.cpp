#include "framework/gui/qt/DocumentTextEditor.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

namespace {
// Appends that come within this interval go into the document together.
constexpr int kAppendIntervalMs = 40;
}  // namespace

DocumentTextEditor::DocumentTextEditor(QWidget* parent, bool verticalScrollBar,
                                       bool horizontalScrollBar)
    : mEdit(new QPlainTextEdit(parent)) {
  mAppendTimer.setSingleShot(true);
  mAppendTimer.setInterval(kAppendIntervalMs);
  QObject::connect(&mAppendTimer, &QTimer::timeout, [this] { Flush(); });
  mEdit->setTabChangesFocus(true);
  mEdit->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
  mEdit->setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
  mEdit->setLineWrapMode(horizontalScrollBar ? QPlainTextEdit::NoWrap
                                             : QPlainTextEdit::WidgetWidth);
}

QWidget* DocumentTextEditor::Widget() const { return mEdit; }
QString DocumentTextEditor::Text() const {
  Flush();
  return mEdit->toPlainText();
}

void DocumentTextEditor::SetText(const QString& text) {
  mPending.clear();
  mEdit->setPlainText(text);
}

// A burst of appends, such as a fast download run's log, is laid out and
// drawn once per interval instead of once per append; whatever reads the
// text gets it whole at once.
void DocumentTextEditor::Append(const QString& text) {
  mPending += text;
  if (!mAppendTimer.isActive()) mAppendTimer.start();
}

void DocumentTextEditor::Flush() const {
  mAppendTimer.stop();
  if (mPending.isEmpty() || !mEdit) return;
  QScrollBar* bar = mEdit->verticalScrollBar();
  bool following = bar->value() == bar->maximum();
  QTextCursor end(mEdit->document());
  end.movePosition(QTextCursor::End);
  end.insertText(mPending);
  mPending.clear();
  if (following) bar->setValue(bar->maximum());
}

int DocumentTextEditor::SelStart() const {
  Flush();
  return mEdit->textCursor().selectionStart();
}

int DocumentTextEditor::SelLength() const {
  Flush();
  QTextCursor cursor = mEdit->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void DocumentTextEditor::Select(int start, int length) {
  Flush();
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
