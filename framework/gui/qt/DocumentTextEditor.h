// A multi-line field of plain text, such as a log.
#pragma once

#include "framework/gui/qt/TextEditor.h"

class QPlainTextEdit;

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
  QPlainTextEdit* mEdit;
};
