/*
 * Gives a Canvas a widget maker that wires the CanvasWidget's callbacks to the control's events.
 * Painting wraps the QPainter in a Graphics sized to the widget, and a keyboard or accessibility
 * press raises MouseDown at the centre. The destructor clears the callbacks so that they stop
 * reaching the control.
 */
#include "framework/gui/Canvas.h"

#include <QPainter>

#include "framework/gui/Graphics.h"
#include "framework/gui/qt/CanvasWidget.h"
#include "framework/gui/qt/GraphicsPainter.h"
#include "framework/gui/qt/Native.h"

namespace {
QAccessible::Role Role(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Link: return QAccessible::Link;
    case AccessibleRole::Default: break;
  }
  return QAccessible::Client;  // the toolkit's role for a plain widget
}
}  // namespace

Canvas::Canvas(Settings settings) : RectControl(settings) {
  NativeAccess::SetWidgetMaker(*this, [this, settings](QWidget* parent) {
    auto widget = new CanvasWidget(parent, settings.AcceptFocus, Role(settings.AccessibleRole));
    widget->onPaint = [this, widget](QPainter& painter) {
      Graphics::Painter on{painter};
      Graphics g(on, widget->width(), widget->height());
      Paint.Raise(g);
    };
    widget->onMouseDown = [this](int x, int y) { MouseDown.Raise(x, y); };
    // The centre uses integer halves, so a 101 by 40 canvas reports 50, 20.
    widget->onPress = [this, widget] { MouseDown.Raise(widget->width() / 2, widget->height() / 2); };
    return widget;
  });
}

// The widget may outlive the control by a moment; it then calls nothing here.
Canvas::~Canvas() {
  if (auto widget = static_cast<CanvasWidget*>(NativeWidget(*this))) {
    widget->onPaint = nullptr;
    widget->onMouseDown = nullptr;
    widget->onPress = nullptr;
  }
}
