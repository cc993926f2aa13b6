// A multi-line field of styled text: every character has its own bold,
// italic and size, set through the selection.
#pragma once

#include <QList>
#include <QTextEdit>
#include <QTextCharFormat>

#include "framework/gui/qt/TextDocumentEditor.h"

class StyledTextEditor : public TextDocumentEditor<QTextEdit> {
 public:
  StyledTextEditor(QWidget* parent, bool verticalScrollBar, bool horizontalScrollBar);
  void SetText(const QString& text) override;

  bool SelBold() const override;
  void SetSelBold(bool bold) override;
  bool SelItalic() const override;
  void SetSelItalic(bool italic) override;
  // The size shared by every selected character; 0 when they differ.
  int SelTextSize() const override;
  void SetSelTextSize(int size) override;

  int ScrollPosition() const override;
  void SetScrollPosition(int line) override;

 private:
  // The formats of the selected characters (line breaks aside); with none,
  // the format of the character before the insertion point.
  QList<QTextCharFormat> SelectionFormats() const;
  int SizeOf(const QTextCharFormat& format) const;
  void MergeIntoSelection(const QTextCharFormat& format);
  // Top of each visual line of the text, in document coordinates.
  QList<qreal> LineTops() const;
};
