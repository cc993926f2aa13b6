#include "framework/gui/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "framework/gui/Graphics.h"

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

Canvas::Canvas(Settings settings) : RectControl(settings) {}

// The widget may outlive the control by a moment; it then calls nothing here.
Canvas::~Canvas() {
  if (auto widget = static_cast<CanvasWidget*>(Widget())) {
    widget->onPaint = nullptr;
    widget->onMouseDown = nullptr;
  }
}

QWidget* Canvas::CreateWidget(QWidget* parent) {
  auto widget = new CanvasWidget(parent);
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setAutoFillBackground(true);  // erases its background before each paint
  widget->onPaint = [this, widget](QPainter& painter) {
    Graphics g(painter, widget->width(), widget->height());
    Paint.Raise(g);
  };
  widget->onMouseDown = [this](int x, int y) { MouseDown.Raise(x, y); };
  return widget;
}
