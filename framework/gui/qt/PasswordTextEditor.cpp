/*
 * Masks the inherited line field by switching its echo mode to Password.
 */
#include "framework/gui/qt/PasswordTextEditor.h"

#include <QLineEdit>

PasswordTextEditor::PasswordTextEditor(QWidget* parent) : LineTextEditor(parent) {
  static_cast<QLineEdit*>(Widget())->setEchoMode(QLineEdit::Password);
}
