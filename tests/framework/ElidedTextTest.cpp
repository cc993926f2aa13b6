// Shortening a cell's text in its middle, widths measured in the font that
// draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include "framework/gui/qt/ElidedText.h"

namespace {
const QString kEllipsis = QString::fromUtf8("\u2026");

// Checks that shown is text whole, or its start and its end around an
// ellipsis, each cut between two characters as a reader sees them (never
// inside a UTF-16 pair), and that it fits into width (the ellipsis alone
// excepted: it marks a cell too narrow for anything).
void ExpectShortenedWhole(const QString& text, const QString& shown, const QFontMetricsF& metrics,
                          qreal width) {
  SCOPED_TRACE("width " + std::to_string(width) + ": " + shown.toStdString());
  if (shown != kEllipsis) {
    EXPECT_LE(metrics.horizontalAdvance(shown), width);
  }
  EXPECT_TRUE(QString::fromUtf8(shown.toUtf8()) == shown) << "half a UTF-16 pair";
  if (shown == text) return;
  qsizetype mark = shown.indexOf(kEllipsis);
  ASSERT_GE(mark, 0) << "what is left out is marked";
  QString start = shown.left(mark), end = shown.mid(mark + 1);
  ASSERT_TRUE(text.startsWith(start));
  ASSERT_TRUE(text.endsWith(end));
  EXPECT_LT(start.size() + end.size(), text.size());
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  characters.setPosition(start.size());
  EXPECT_TRUE(characters.isAtBoundary()) << "start cut inside a character";
  characters.setPosition(text.size() - end.size());
  EXPECT_TRUE(characters.isAtBoundary()) << "end cut inside a character";
}
}  // namespace

TEST(ElidedTextTest, KeepsTheStartAndTheEndTheFileNameWholeWhereItLeavesRoom) {
  const QFontMetricsF metrics(QApplication::font());
  auto advance = [&](const QString& text) { return metrics.horizontalAdvance(text); };
  const QString url = "http://127.0.0.1:9/puzzles/daily/archive/p<YYYY><MM><DD>.puz";
  const QString fileName = "/p<YYYY><MM><DD>.puz";
  const QString folder = "https://www.example.org/cryptic/archive/";
  const QString phrase = "Weekly Cryptic Puzzle of the Example Org";
  const QString shortName = "https://www.example.org/puzzles/a";
  struct Case {
    const char* what;
    QString text;
    qreal width;
    QString start, end;  // what the shortened text starts and ends with
  };
  const Case cases[] = {
      {"fits", url, advance(url), url, url},
      {"file name kept", url, advance("http://127.0.0.1:9/") + advance(fileName), "http://127.0.0.1",
       kEllipsis + fileName},
      {"file name kept, a quarter left", url, advance(fileName) * 4 / 3 + 1, "http",
       kEllipsis + fileName},
      {"file name too wide: halves", url, advance(fileName), "http", "><DD>.puz"},
      {"a folder keeps its last name", folder, advance("https://www.") + advance("/archive/"),
       "https://w", kEllipsis + "/archive/"},
      {"no slash: halves", phrase, advance(phrase) / 2, "Weekly", "Org"},
      {"a short file name, no room for the ellipsis before it", shortName,
       advance("/a") + advance(kEllipsis) - 1, "h", kEllipsis},
      {"too narrow for both ends: the start", phrase, advance("W" + kEllipsis), "W", kEllipsis},
      {"too narrow for a character: the ellipsis", phrase, advance("W") / 2, kEllipsis, kEllipsis},
      {"narrower than nothing", url, -6, kEllipsis, kEllipsis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString shown = ElidedInTheMiddle(c.text, metrics, c.width);
    EXPECT_TRUE(shown.startsWith(c.start)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.end)) << shown.toStdString();
    ExpectShortenedWhole(c.text, shown, metrics, c.width);
  }
}

// Every width from none to the whole text's, in the list's font and in a
// monospaced one: characters beyond U+FFFF (two UTF-16 units each, some of
// which the toolkit's grapheme rules cut in two) and letters with combining
// accents, at every place where a cut can fall, in a name, in a path and in
// its file name.
TEST(ElidedTextTest, NeverSplitsACharacterAndAlwaysMarksWhatItLeavesOut) {
  const QString texts[] = {
      QString::fromUtf8("Daily \U0001F600\U0001F600\U0001F600\U0001F600 puzzle"),
      QString::fromUtf8("\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605"),
      QString::fromUtf8("https://example.org/\U0001F600\U0001F600\U0001F600/\U0001F600.puz"),
      QString::fromUtf8("http://x/\U00020000\U00020001\U00020002/p\U00020003\U00020004.puz"),
      QString::fromUtf8("Cafe\u0301 Cre\u0300me Bru\u0302le\u0301e Ne\u0301e Daily"),
      QString::fromUtf8("\U0001F600"),
      QString::fromUtf8("abcdefghij\U00011FFFklmnop"),
      QString::fromUtf8("http://x/\U000111E1\U000111F4\U00011FC0/d\U00011FF1\U00011FFF.puz"),
  };
  for (const QFont& font : {QApplication::font(), QFont("monospace", 9)}) {
    const QFontMetricsF metrics(font);
    for (const QString& text : texts) {
      SCOPED_TRACE(font.family().toStdString() + ": " + text.toStdString());
      for (int width = -1; width <= metrics.horizontalAdvance(text) + 1; ++width)
        ExpectShortenedWhole(text, ElidedInTheMiddle(text, metrics, width), metrics, width);
    }
  }
}
