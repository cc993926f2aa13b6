// The text that reaches the screen: a widget painted into a device whose
// paint engine keeps every text item it is given to draw, with the place
// where it starts, instead of drawing it.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

class QWidget;

struct PaintedTextItem {
  QPointF at;    // where the item's baseline starts, in the widget's coordinates
  QString text;  // its characters, as the paint engine receives them
};

// Paints widget (with its children) as it stands and returns its text items
// in the order they were drawn.
std::vector<PaintedTextItem> PaintedText(QWidget& widget);
