/*
 * ReadShownLines reads the scroll bar first, then counts the laid-out lines above the viewport's
 * top, and then measures where the end of the text sits in the viewport. ScrollBarMisleads
 * compares those numbers and reports the first disagreement it finds.
 */
#include "tests/support/ShownLines.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "framework/gui/EditField.h"
#include "framework/gui/qt/Native.h"

ShownLines ReadShownLines(const EditField& field) {
  auto edit = qobject_cast<QPlainTextEdit*>(NativeWidget(field));
  ShownLines shown;
  // For a field whose widget is not a QPlainTextEdit, every member keeps its default.
  if (!edit) return shown;
  // The scroll bar first: laying out lines below may change it.
  shown.value = edit->verticalScrollBar()->value();
  shown.maximum = edit->verticalScrollBar()->maximum();
  shown.text = edit->toPlainText().toStdString();

  QTextDocument* document = edit->document();
  // The cursor at (1, 1) in the viewport lies on the line shown at the top.
  QTextCursor top = edit->cursorForPosition(QPoint(1, 1));
  for (QTextBlock block = document->begin(); block != top.block(); block = block.next()) {
    // Blocks off screen may not be laid out yet; asking for the bounding rect lays them out, so
    // lineCount is accurate.
    document->documentLayout()->blockBoundingRect(block);  // lays the block out
    shown.linesAbove += block.layout()->lineCount();
  }
  document->documentLayout()->blockBoundingRect(top.block());
  // Example: if the top block wraps into three lines and its second line is at the top, this adds
  // 1.
  shown.linesAbove += top.block().layout()->lineForTextPosition(top.positionInBlock()).lineNumber();

  QTextCursor end(document);
  end.movePosition(QTextCursor::End);
  QRect endLine = edit->cursorRect(end);
  QRect view = edit->viewport()->rect();
  shown.endInView = view.contains(endLine);
  // The toolkit keeps a margin and a part line under the last line.
  shown.blankBelowEnd = view.bottom() - endLine.bottom() >= 2 * endLine.height();
  return shown;
}

std::string ScrollBarMisleads(const ShownLines& shown) {
  if (shown.value != shown.linesAbove)
    return "the thumb stands at line " + std::to_string(shown.value) + " of " +
           std::to_string(shown.maximum) + ", the view at line " + std::to_string(shown.linesAbove);
  if (shown.value == shown.maximum && !shown.endInView)
    return "at the bottom of the scroll bar the last line is out of view";
  // This only applies when there is something to scroll.
  if (shown.maximum > 0 && shown.blankBelowEnd) return "the view goes past the last line";
  return {};
}
