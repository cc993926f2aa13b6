#include "framework/gui/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "framework/gui/Graphics.h"
#include "framework/gui/qt/GraphicsPainter.h"
#include "framework/gui/qt/Native.h"

namespace {
class CanvasWidget : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(QPainter&)> onPaint;
  std::function<void(int, int)> onMouseDown;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (onPaint) onPaint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    QPoint at = event->position().toPoint();
    if (onMouseDown) onMouseDown(at.x(), at.y());
  }
};
}  // namespace

Canvas::Canvas(Settings settings) : RectControl(settings) {
  NativeAccess::SetWidgetMaker(*this, [this](QWidget* parent) {
    auto widget = new CanvasWidget(parent);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAutoFillBackground(true);  // erases its background before each paint
    widget->onPaint = [this, widget](QPainter& painter) {
      Graphics::Painter on{painter};
      Graphics g(on, widget->width(), widget->height());
      Paint.Raise(g);
    };
    widget->onMouseDown = [this](int x, int y) { MouseDown.Raise(x, y); };
    return widget;
  });
}

// The widget may outlive the control by a moment; it then calls nothing here.
Canvas::~Canvas() {
  if (auto widget = static_cast<CanvasWidget*>(NativeWidget(*this))) {
    widget->onPaint = nullptr;
    widget->onMouseDown = nullptr;
  }
}
