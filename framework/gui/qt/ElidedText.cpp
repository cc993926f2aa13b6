#include "framework/gui/qt/ElidedText.h"

#include <QFontMetrics>

QString ElidedInTheMiddle(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  // The last segment starts at the last slash that does not end the text.
  qsizetype slash = text.size() > 1 ? text.lastIndexOf('/', -2) : -1;
  if (slash > 0) {
    QString last = text.mid(slash);
    int rest = width - metrics.horizontalAdvance(last);
    if (rest >= width / 4) return metrics.elidedText(text.left(slash), Qt::ElideRight, rest) + last;
  }
  return metrics.elidedText(text, Qt::ElideMiddle, width);
}
