// The toolkit side of an EditField: one implementation per kind of field.
// Positions and lengths count characters.
#pragma once

#include <QString>

class QWidget;

class TextEditor {
 public:
  virtual ~TextEditor() = default;
  virtual QWidget* Widget() const = 0;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
  // Adds text at the end; costs what the added text costs.
  virtual void Append(const QString& text) = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  // Selects length characters from start, both clamped to the text.
  virtual void Select(int start, int length) = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
};
