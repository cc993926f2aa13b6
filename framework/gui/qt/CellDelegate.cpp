#include "framework/gui/qt/CellDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "framework/gui/Graphics.h"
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
  cell.state &= ~QStyle::State_HasFocus;
  if (handled) cell.state &= ~QStyle::State_Selected;
  QStyledItemDelegate::paint(painter, cell, index);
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
