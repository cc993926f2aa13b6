// The toolkit side of an EditField: one implementation per kind of field.
// Positions and lengths count characters.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class TextEditor {
 public:
  virtual ~TextEditor() = default;
  virtual QWidget* Widget() const = 0;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
  // Adds text at the end; costs what the added text costs.
  virtual void Append(const QString& text) = 0;
  // Puts appended text that still waits (see PendingAppends) into the field.
  virtual void ShowPending() {}
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  // Selects length characters from start, both clamped to the text.
  virtual void Select(int start, int length) = 0;
  // The selected text; replacing it leaves the insertion point after the
  // new text.
  virtual QString SelectedText() const = 0;
  virtual void ReplaceSelection(const QString& text) = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;

  // Character styles of the selection. A field of plain text has one style
  // throughout: it reports its font and changes nothing.
  virtual bool SelBold() const { return Widget()->font().bold(); }
  virtual void SetSelBold(bool) {}
  virtual bool SelItalic() const { return Widget()->font().italic(); }
  virtual void SetSelItalic(bool) {}
  virtual int SelTextSize() const { return Widget()->font().pointSize(); }
  virtual void SetSelTextSize(int) {}

  // The first visible line; 0 is the top of the text.
  virtual int ScrollPosition() const { return 0; }
  virtual void SetScrollPosition(int) {}
};
