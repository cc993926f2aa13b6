// A text field: single-line and editable, or multi-line (read-only for a
// log) with a vertical scroll bar.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/RectControl.h"

class TextEditor;

class EditField : public RectControl {
 public:
  EditField();
  ~EditField() override;

  std::string Text() const;
  void SetText(const std::string& text);
  // Adds text at the end; costs what the added text costs.
  void AppendText(const std::string& text);

  bool Multiline() const;
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

  // The selection, in characters from the start of the text. Setting
  // SelStart places the insertion point there; SelLength then selects that
  // many characters from it.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);

 protected:
  QWidget* CreateWidget(QWidget* parent, const ControlSettings& settings) override;

 private:
  TextEditor* Editor() const;
  std::unique_ptr<TextEditor> mEditor;
  bool mMultiline = false;
};
