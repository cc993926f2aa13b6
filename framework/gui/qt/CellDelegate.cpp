#include "framework/gui/qt/CellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include "framework/gui/Graphics.h"
#include "framework/gui/qt/ElidedText.h"
#include "framework/gui/qt/GraphicsPainter.h"
#include "framework/gui/qt/QtText.h"

namespace {
// The text of a typed key; keys without text get their control character.
std::string KeyText(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\t";
    case Qt::Key_Return: return "\r";
    case Qt::Key_Enter: return "\x03";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Delete: return "\x7f";
    case Qt::Key_Left: return "\x1c";
    case Qt::Key_Right: return "\x1d";
    case Qt::Key_Up: return "\x1e";
    case Qt::Key_Down: return "\x1f";
    default: return FromQString(event.text());
  }
}

QStyle* Style(const QStyleOptionViewItem& cell) {
  return cell.widget ? cell.widget->style() : QApplication::style();
}

// A cell's text (its option filled in for the cell), shortened to the room
// that the style draws the text in: its text rectangle less a margin on
// either side, measured in the cell's font as the style lays it out.
QString Shortened(const QStyleOptionViewItem& cell) {
  const QWidget* widget = cell.widget;
  QStyle* style = Style(cell);
  int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
  return ElidedInTheMiddle(cell.text, QFontMetricsF(cell.font), text.width() - 2 * margin);
}
}  // namespace

CellDelegate::CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  bool handled = false;
  if (onPaintBackground) {
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
    Graphics::Painter on{*painter};
    Graphics g(on, option.rect.width(), option.rect.height());
    handled = onPaintBackground(g, index.row(), index.column());
    painter->restore();
  }
  // Rows are selected whole, so no single cell gets a focus frame.
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  cell.state &= ~QStyle::State_HasFocus;
  if (handled) cell.state &= ~QStyle::State_Selected;
  // The text is fitted to the cell: the style draws it as it stands and
  // never shortens it again.
  cell.text = Shortened(cell);
  cell.textElideMode = Qt::ElideNone;
  Style(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

// A shortened cell shows its whole text as a tooltip; one shown whole has
// none.
bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() == QEvent::ToolTip && index.isValid()) {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (Shortened(cell) != cell.text) {
      QString whole = index.data(Qt::DisplayRole).toString();
      // As rich text on one line: a text such as "<DD>" would be taken for a tag.
      QToolTip::showText(event->globalPos(),
                         "<p style='white-space:pre'>" + whole.toHtmlEscaped() + "</p>",
                         view->viewport(), option.rect);
      return true;
    }
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  mEditor = QStyledItemDelegate::createEditor(parent, option, index);
  mEditing = index;
  return mEditor;
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == mEditor) {
    mEditor = nullptr;
    mEditing = QPersistentModelIndex();
  }
  QStyledItemDelegate::destroyEditor(editor, index);
}

bool CellDelegate::IsEditing(int row, int column) const {
  return mEditor && mEditing.isValid() && mEditing.row() == row && mEditing.column() == column;
}

QString CellDelegate::EditorText() const {
  auto edit = qobject_cast<QLineEdit*>(mEditor);
  return edit ? edit->text() : QString();
}

void CellDelegate::CommitAndClose() {
  if (QWidget* editor = mEditor) {
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

// The program sees each key first. A Tab that it leaves alone ends the
// edit, keeping the text, and the editor moves nowhere.
bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress && object == mEditor && mEditing.isValid()) {
    auto key = static_cast<QKeyEvent*>(event);
    std::string text = KeyText(*key);
    if (!text.empty() && onKey && onKey(mEditing.row(), mEditing.column(), text)) return true;
    if (text == "\t") {
      CommitAndClose();
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
