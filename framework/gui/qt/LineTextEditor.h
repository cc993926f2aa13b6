// A single-line field.
#pragma once

#include "framework/gui/qt/TextEditor.h"

class QLineEdit;

// A TextEditor over a QLineEdit; PasswordTextEditor derives from it and reaches that widget
// through Widget().
class LineTextEditor : public TextEditor {
 public:
  explicit LineTextEditor(QWidget* parent);
  QWidget* Widget() const override;
  QString Text() const override;
  void SetText(const QString& text) override;
  void Append(const QString& text) override;
  int SelStart() const override;
  int SelLength() const override;
  void Select(int start, int length) override;
  QString SelectedText() const override;
  void ReplaceSelection(const QString& text) override;
  bool ReadOnly() const override;
  void SetReadOnly(bool readOnly) override;

 private:
  // Made in the constructor and never replaced; held by raw pointer, and this class does not
  // delete it.
  QLineEdit* mEdit;
};
