// A multi-line field of plain text, such as a log.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "framework/gui/qt/TextEditor.h"

class DocumentTextEditor : public TextEditor {
 public:
  DocumentTextEditor(QWidget* parent, bool verticalScrollBar, bool horizontalScrollBar);
  QWidget* Widget() const override;
  QString Text() const override;
  void SetText(const QString& text) override;
  void Append(const QString& text) override;
  int SelStart() const override;
  int SelLength() const override;
  void Select(int start, int length) override;
  bool ReadOnly() const override;
  void SetReadOnly(bool readOnly) override;

 private:
  // Puts the text that waits to be appended into the document.
  void Flush() const;

  QPointer<QPlainTextEdit> mEdit;  // the window's widget, gone when the window is
  mutable QString mPending;
  mutable QTimer mAppendTimer;
};
