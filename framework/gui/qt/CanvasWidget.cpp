#include "framework/gui/qt/CanvasWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "framework/gui/qt/AccessibleCanvas.h"
#include "framework/gui/qt/AccessibleFactory.h"

CanvasWidget::CanvasWidget(QWidget* parent, bool acceptFocus, QAccessible::Role role)
    : QWidget(parent), mRole(role) {
  InstallAccessibleFactory<CanvasWidget, AccessibleCanvas>();
  setFocusPolicy(acceptFocus ? Qt::TabFocus : Qt::NoFocus);
  setAutoFillBackground(true);  // erases its background before each paint
}

void CanvasWidget::Press() {
  if (Pressable() && isEnabled() && onPress) onPress();
}

// The style draws the focus frame only when the keyboard moved the focus,
// as it does for a button: a mouse user sees the canvas as it paints itself.
void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.save();
  if (onPaint) onPaint(painter);
  painter.restore();
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  QPoint at = event->position().toPoint();
  if (onMouseDown) onMouseDown(at.x(), at.y());
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                  event->key() == Qt::Key_Space;
  bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (Pressable() && pressKey && plain) {
    if (!event->isAutoRepeat()) Press();
    return;
  }
  QWidget::keyPressEvent(event);
}
