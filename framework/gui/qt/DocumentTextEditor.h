// A multi-line field of plain text, such as a log; appends are batched.
#pragma once

#include <QPlainTextEdit>

#include "framework/gui/qt/TextDocumentEditor.h"

class DocumentTextEditor : public TextDocumentEditor<QPlainTextEdit, true> {
 public:
  using TextDocumentEditor::TextDocumentEditor;
  void SetText(const QString& text) override;
  int ScrollPosition() const override;
  void SetScrollPosition(int line) override;
};
