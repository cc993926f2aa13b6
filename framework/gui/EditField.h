// A text field: single-line and editable (masked for a password), or
// multi-line (read-only for a log) with a vertical scroll bar.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/RectControl.h"

class TextEditor;

class EditField : public RectControl {
 public:
  using Settings = ControlSettings<SettingsTaken{
      .Text = true, .Multiline = true, .EditModes = true, .ScrollBars = true}>;
  explicit EditField(Settings settings = {});
  ~EditField() override;

  std::string Text() const;
  void SetText(const std::string& text);
  // Adds text at the end; costs what the added text costs.
  void AppendText(const std::string& text);

  // The number of positions text takes in a field: one for each character
  // it shows, two for a character beyond U+FFFF (an emoji), one for each
  // byte that is not part of valid UTF-8. Byte positions in a field's Text
  // become field positions through it.
  static int Length(const std::string& text);

  bool Multiline() const;
  // True: the text is shown masked (single-line fields only).
  bool Password() const;
  bool ReadOnly() const;

  // The selection, in positions from the start of the text (see Length).
  // Setting SelStart places the insertion point there; SelLength then
  // selects that many positions from it.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  // The selected text; setting it replaces the selection ("" deletes it).
  std::string SelText() const;
  void SetSelText(const std::string& text);

  // Styles of the selected characters. A styled field (the Styled setting,
  // multi-line) gives each character its own; any other field has one style
  // and ignores changes. SelBold and SelItalic read true when every
  // selected character has the style; SelTextSize reads the size that all
  // selected characters share, 0 when they differ. Size 0 gives characters
  // the field's own size.
  bool SelBold() const;
  void SetSelBold(bool bold);
  bool SelItalic() const;
  void SetSelItalic(bool italic);
  int SelTextSize() const;
  void SetSelTextSize(int size);

  // The first visible line, counted from 0.
  int ScrollPosition() const;
  void SetScrollPosition(int line);

 private:
  TextEditor* Editor() const;
  std::unique_ptr<TextEditor> mEditor;
  bool mMultiline = false;
  bool mPassword = false;
};
