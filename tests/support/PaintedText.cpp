/*
 * PaintedText renders the widget into a TextRecordingDevice. That device's metrics mirror the
 * widget, so layout and fonts come out as they do on screen, and its paintEngine returns the
 * TextRecordingEngine it owns. The engine accepts every drawing call but keeps only the text
 * items, each with its start mapped through the painter's current transform. The items are then
 * moved out before the device goes away.
 */
#include "tests/support/PaintedText.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <QWidget>

namespace {

// Keeps each text item; everything else it is asked to draw is dropped.
class TextRecordingEngine : public QPaintEngine {
 public:
  // Claiming every feature keeps QPainter from emulating operations, so text reaches drawTextItem
  // as text.
  TextRecordingEngine() : QPaintEngine(AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    // The painter's transform carries the item's start into device coordinates, which match the
    // widget's.
    items.push_back({state->transform().map(at), item.text()});
  }
  Type type() const override { return User; }

  std::vector<PaintedTextItem> items;
};

// A device of the widget's size and resolution, so that fonts are
// resolved as on screen.
class TextRecordingDevice : public QPaintDevice {
 public:
  explicit TextRecordingDevice(const QWidget& widget) : mWidget(widget) {}
  // paintEngine is const, so the engine it hands out is mutable.
  QPaintEngine* paintEngine() const override { return &mEngine; }
  std::vector<PaintedTextItem>& Items() { return mEngine.items; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return mWidget.width();
      case PdmHeight: return mWidget.height();
      case PdmWidthMM: return mWidget.widthMM();
      case PdmHeightMM: return mWidget.heightMM();
      case PdmNumColors: return mWidget.colorCount();
      case PdmDepth: return mWidget.depth();
      case PdmDpiX: return mWidget.logicalDpiX();
      case PdmDpiY: return mWidget.logicalDpiY();
      case PdmPhysicalDpiX: return mWidget.physicalDpiX();
      case PdmPhysicalDpiY: return mWidget.physicalDpiY();
      // The ratio is fixed at 1 so that device pixels equal widget coordinates.
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    // Any metric not listed gives 0.
    return 0;
  }

 private:
  const QWidget& mWidget;
  mutable TextRecordingEngine mEngine;
};

}  // namespace

std::vector<PaintedTextItem> PaintedText(QWidget& widget) {
  TextRecordingDevice device(widget);
  widget.render(&device);
  return std::move(device.Items());
}
