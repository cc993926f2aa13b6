/*
 * Presents a canvas widget to assistive technology, with the role the widget carries and a press
 * action routed to the widget's own Press.
 */
#include "framework/gui/qt/AccessibleCanvas.h"

#include "framework/gui/qt/CanvasWidget.h"

AccessibleCanvas::AccessibleCanvas(CanvasWidget* canvas)
    : QAccessibleWidget(canvas, canvas->Role()) {}

CanvasWidget* AccessibleCanvas::Target() const { return static_cast<CanvasWidget*>(widget()); }

QStringList AccessibleCanvas::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  // The press action is listed first, and only for an enabled canvas that takes the focus.
  if (Target()->Pressable() && Target()->isEnabled()) names.prepend(pressAction());
  return names;
}

void AccessibleCanvas::doAction(const QString& actionName) {
  if (actionName == pressAction())
    Target()->Press();
  else
    QAccessibleWidget::doAction(actionName);
}
