// Shortening a cell's text in its middle, widths measured in the font that
// draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "framework/gui/qt/ElidedText.h"

TEST(ElidedTextTest, KeepsTheStartAndTheEndTheFileNameWholeWhereItLeavesRoom) {
  const QFontMetrics metrics(QApplication::font());
  auto advance = [&](const QString& text) { return metrics.horizontalAdvance(text); };
  const QString ellipsis = QString::fromUtf8("\u2026");
  const QString url = "http://127.0.0.1:9/puzzles/daily/archive/p<YYYY><MM><DD>.puz";
  const QString fileName = "/p<YYYY><MM><DD>.puz";
  const QString folder = "https://www.example.org/cryptic/archive/";
  const QString phrase = "Weekly Cryptic Puzzle of the Example Org";
  struct Case {
    const char* what;
    QString text;
    int width;
    QString start, end;  // what the shortened text starts and ends with
  };
  const Case cases[] = {
      {"fits", url, advance(url), url, url},
      {"file name kept", url, advance("http://127.0.0.1:9/") + advance(fileName), "http://127.0.0.1",
       ellipsis + fileName},
      {"file name kept, a quarter left", url, advance(fileName) * 4 / 3 + 1, "http",
       ellipsis + fileName},
      {"file name too wide: halves", url, advance(fileName), "http", "><DD>.puz"},
      {"a folder keeps its last name", folder, advance("https://www.") + advance("/archive/"),
       "https://w", ellipsis + "/archive/"},
      {"no slash: halves", phrase, advance(phrase) / 2, "Weekly", "Org"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString shown = ElidedInTheMiddle(c.text, metrics, c.width);
    EXPECT_TRUE(shown.startsWith(c.start)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.end)) << shown.toStdString();
    EXPECT_LE(advance(shown), c.width);
    EXPECT_EQ(shown.contains(ellipsis), shown != c.text);
  }
}
