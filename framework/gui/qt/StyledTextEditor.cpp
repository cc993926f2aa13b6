/*
 * Gives a QTextEdit the styled-text calls: the selection's bold, italic and size are read from the
 * formats of the fragments it covers and written by merging a partial format into it, so other
 * attributes stay as they were. Size 0 means the document's default size and is recorded with the
 * DefaultSizeMark property so that it reads back as 0. Scroll positions convert between the scroll
 * bar's pixels and visual line indexes through the line tops of the current layout.
 */
#include "framework/gui/qt/StyledTextEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {
// Size 0 stands for the field's own size: such characters carry that size
// and this mark, so that the size reads back as 0.
constexpr int DefaultSizeMark = QTextFormat::UserProperty + 1;
}  // namespace

StyledTextEditor::StyledTextEditor(QWidget* parent, bool verticalScrollBar,
                                   bool horizontalScrollBar)
    : TextDocumentEditor(parent, verticalScrollBar, horizontalScrollBar) {
  // Paste and drop bring in plain text only, so styles come only from the Set calls.
  mEdit->setAcceptRichText(false);
}

// New text takes the field's own style, whatever the old text had.
void StyledTextEditor::SetText(const QString& text) {
  mEdit->setCurrentCharFormat(QTextCharFormat());
  mEdit->setPlainText(text);
}

QList<QTextCharFormat> StyledTextEditor::SelectionFormats() const {
  QTextCursor cursor = mEdit->textCursor();
  int start = cursor.selectionStart(), end = cursor.selectionEnd();
  QList<QTextCharFormat> formats;
  // Walks the blocks that meet the selection, then the fragments of each; a fragment is a run of
  // one format, so each style in the selection shows up at least once.
  for (QTextBlock block = mEdit->document()->findBlock(start);
       block.isValid() && block.position() < end; block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      // Half-open overlap test: a fragment ending exactly at start, or starting exactly at end, is
      // outside.
      if (fragment.position() < end && fragment.position() + fragment.length() > start)
        formats.append(fragment.charFormat());
    }
  }
  // With no selection, or one holding only line breaks, no fragment matches and the cursor's
  // format stands in, so callers can always use first().
  if (formats.isEmpty()) formats.append(cursor.charFormat());
  return formats;
}

int StyledTextEditor::SizeOf(const QTextCharFormat& format) const {
  // The mark wins over the stored point size, since marked characters also carry an explicit size.
  if (format.boolProperty(DefaultSizeMark)) return 0;
  if (format.hasProperty(QTextFormat::FontPointSize)) return qRound(format.fontPointSize());
  return mEdit->document()->defaultFont().pointSize();
}

void StyledTextEditor::MergeIntoSelection(const QTextCharFormat& format) {
  QTextCursor cursor = mEdit->textCursor();
  if (cursor.hasSelection()) cursor.mergeCharFormat(format);
}

bool StyledTextEditor::SelBold() const {
  auto formats = SelectionFormats();
  // True only when every covered fragment is at least Bold weight, so a mixed selection reads
  // false.
  return std::all_of(formats.begin(), formats.end(),
                     [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
}

void StyledTextEditor::SetSelBold(bool bold) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  MergeIntoSelection(format);
}

bool StyledTextEditor::SelItalic() const {
  auto formats = SelectionFormats();
  return std::all_of(formats.begin(), formats.end(),
                     [](const QTextCharFormat& f) { return f.fontItalic(); });
}

void StyledTextEditor::SetSelItalic(bool italic) {
  QTextCharFormat format;
  format.setFontItalic(italic);
  MergeIntoSelection(format);
}

int StyledTextEditor::SelTextSize() const {
  auto formats = SelectionFormats();
  // formats is never empty, so first() is there: sizes 12, 12 and 14 give 0, sizes 12 and 12 give
  // 12.
  int size = SizeOf(formats.first());
  for (const QTextCharFormat& format : formats)
    if (SizeOf(format) != size) return 0;
  return size;
}

// Every selected character, line breaks included, takes the size; size 0
// shows in the field's own size and keeps the mark that reads back as 0.
void StyledTextEditor::SetSelTextSize(int size) {
  QTextCharFormat format;
  format.setFontPointSize(size > 0 ? size : mEdit->document()->defaultFont().pointSizeF());
  // A positive size writes the mark as false, clearing any earlier mark, so the explicit size
  // reads back.
  format.setProperty(DefaultSizeMark, size <= 0);
  MergeIntoSelection(format);
}

QList<qreal> StyledTextEditor::LineTops() const {
  QList<qreal> tops;
  QAbstractTextDocumentLayout* layout = mEdit->document()->documentLayout();
  for (QTextBlock block = mEdit->document()->begin(); block.isValid(); block = block.next()) {
    qreal blockTop = layout->blockBoundingRect(block).top();
    QTextLayout* lines = block.layout();
    // A line's y is relative to its block, so the block's top is added; each wrapped line gets its
    // own entry.
    for (int i = 0; i < lines->lineCount(); ++i) tops.append(blockTop + lines->lineAt(i).y());
  }
  return tops;
}

// The scroll bar counts pixels; the program counts lines.
int StyledTextEditor::ScrollPosition() const {
  int value = mEdit->verticalScrollBar()->value();
  QList<qreal> tops = LineTops();
  int line = 0;
  while (line + 1 < tops.size() && tops[line + 1] <= value + 0.5) ++line;
  return line;
}

void StyledTextEditor::SetScrollPosition(int line) {
  QList<qreal> tops = LineTops();
  int value = tops.isEmpty() ? 0 : qRound(tops[std::clamp(line, 0, int(tops.size()) - 1)]);
  mEdit->verticalScrollBar()->setValue(value);
}
