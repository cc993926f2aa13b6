#include "framework/gui/qt/ElidedText.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace {
const QString kEllipsis = QString(QChar(0x2026));

// True when at falls between the two halves of a UTF-16 pair.
bool InsideAPair(const QString& text, qsizetype at) {
  return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// The positions at which the text may be cut: the bounds of its grapheme
// clusters, from 0 to its size. A bound that the toolkit reports inside a
// UTF-16 pair (some versions do for a few characters beyond U+FFFF) is none.
std::vector<qsizetype> CharacterBounds(const QString& text) {
  std::vector<qsizetype> bounds{0};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
    if (!InsideAPair(text, at)) bounds.push_back(at);
  return bounds;
}

// The largest n from 0 to limit for which fits(n) holds, where fits holds
// up to some n and not beyond it; 0 when it holds for none.
template <class Fits>
int Largest(int limit, const Fits& fits) {
  int low = 0, high = std::max(limit, 0);
  while (low < high) {
    int mid = (low + high + 1) / 2;
    if (fits(mid))
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}
}  // namespace

QString ElidedInTheMiddle(const QString& text, const QFontMetricsF& metrics, qreal width) {
  auto fits = [&](const QString& shown) { return metrics.horizontalAdvance(shown) <= width; };
  if (text.isEmpty() || fits(text)) return text;
  const std::vector<qsizetype> bounds = CharacterBounds(text);
  const int characters = static_cast<int>(bounds.size()) - 1;
  auto start = [&](int n) { return text.left(bounds[n]); };
  auto end = [&](int n) { return text.mid(bounds[characters - n]); };

  // The last segment starts at the last slash that does not end the text.
  qsizetype slash = text.size() > 1 ? text.lastIndexOf('/', -2) : -1;
  auto atSlash = std::lower_bound(bounds.begin(), bounds.end(), slash);
  if (slash > 0 && atSlash != bounds.end() && *atSlash == slash) {
    QString last = text.mid(slash);
    qreal rest = width - metrics.horizontalAdvance(last);
    if (rest >= width / 4 && fits(kEllipsis + last)) {
      int before = static_cast<int>(atSlash - bounds.begin());
      int n = Largest(before - 1, [&](int n) { return fits(start(n) + kEllipsis + last); });
      return start(n) + kEllipsis + last;
    }
  }

  // As many characters of the start as of the end, the start taking one
  // more where it fits.
  int both = Largest((characters - 1) / 2,
                     [&](int n) { return fits(start(n) + kEllipsis + end(n)); });
  if (both > 0) {
    bool oneMore = 2 * both + 1 < characters && fits(start(both + 1) + kEllipsis + end(both));
    int first = oneMore ? both + 1 : both;
    return start(first) + kEllipsis + end(both);
  }
  int alone = Largest(characters - 1, [&](int n) { return fits(start(n) + kEllipsis); });
  return start(alone) + kEllipsis;
}
