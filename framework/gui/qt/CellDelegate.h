// Draws and edits the cells of a list: the program's background paint hook
// runs before the standard drawing of each cell, and keys typed in the
// in-place editor go to the program first. One editor is open at a time.
// A text wider than its cell is shown shortened in its middle, its whole
// text in a tooltip; the editor always holds the whole text.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>
#include <string>

class Graphics;

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(QObject* parent);

  // True when the hook drew the background itself: the selection highlight
  // is then left out.
  std::function<bool(Graphics& g, int row, int column)> onPaintBackground;
  // A key typed in the editor, as text ("\t" for Tab, with or without
  // Shift); true when the program handled it.
  std::function<bool(int row, int column, const std::string& key)> onKey;

  bool IsEditing(int row, int column) const;
  QString EditorText() const;
  // Stores the editor's text in its cell and closes it.
  void CommitAndClose();

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  mutable QPointer<QWidget> mEditor;
  mutable QPersistentModelIndex mEditing;
};
