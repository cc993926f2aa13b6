#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QTest>
#include <QWidget>
#include <string>

#include "framework/gui/qt/Native.h"
#include "tests/support/GuiTest.h"
#include "windows/winHelp.h"

namespace {
// Selects length characters from the first occurrence of text.
int Find(EditField& field, const std::string& text) {
  auto at = field.Text().find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return static_cast<int>(at);
}

// The styles of part, where it stands within the first occurrence of context.
void ExpectStyle(EditField& field, const std::string& context, const std::string& part, bool bold,
                 bool italic, int size) {
  SCOPED_TRACE(context + " / " + part);
  field.SetSelStart(Find(field, context) + static_cast<int>(context.find(part)));
  field.SetSelLength(static_cast<int>(part.size()));
  EXPECT_EQ(field.SelBold(), bold);
  EXPECT_EQ(field.SelItalic(), italic);
  EXPECT_EQ(field.SelTextSize(), size);
}
}  // namespace

using winHelpTest = GuiTest;

TEST_F(winHelpTest, ShowsTheRenderedHelpText) {
  auto w = winHelp();
  EditField& field = *w->EditField1;
  std::string text = field.Text();
  EXPECT_EQ(text.rfind("Pelmora - Help\n\n", 0), 0u);
  EXPECT_EQ(text.find('&'), std::string::npos);
  EXPECT_EQ(field.SelStart(), 0);
  EXPECT_EQ(field.SelLength(), 0);
  EXPECT_EQ(field.ScrollPosition(), 0);

  // visible placeholders and TAB marks
  Find(field, "\n         Name<TAB>File URL<TAB>Referer URL\n");
  for (const char* line : {"<YYYY> the year in 4 digits, e.g.: 2007\n",
                           "<YY>   the year in 2 digits with leading 0, e.g.: 07 for 2007\n",
                           "<Y>    the year in 1 or 2 digits, e.g. 7 for 2007\n",
                           "<MMM>  the month in 3 characters, e.g. APR for April\n",
                           "<MM>   the month in 2 digits with leading 0, e.g. 04 for April\n",
                           "<M>    the month in 1 or 2 digits, e.g. 4 for April\n",
                           "<DD>   the day in 2 digits with leading 0, e.g. 09 for 9\n",
                           "<D>    the day in 1 or 2 digits, e.g. 9\n"})
    Find(field, std::string("\n") + line);

  ExpectStyle(field, "Pelmora - Help\n", "Pelmora - Help", true, false, 14);
  ExpectStyle(field, "Pelmora - Help\n\nPelmora downloads", "\nPelmora downloads", false, false, 12);
  for (const char* heading : {"Downloading Puzzles", "Adding Sources to sources.txt", "Proxy Settings"})
    ExpectStyle(field, std::string("\n") + heading + "\n", heading, true, false, 12);
  ExpectStyle(field, "file called sources.txt,", "sources.txt", false, true, 12);
  ExpectStyle(field, "listed in sources.txt,", "sources.txt", false, true, 12);
  ExpectStyle(field, "added to sources.txt directly", "sources.txt", false, true, 12);
  ExpectStyle(field, "  Name<TAB>File URL<TAB>Referer URL\n", "Name<TAB>File URL<TAB>Referer URL", false, true, 12);
  ExpectStyle(field, "\nName: the", "Name", false, true, 12);
  ExpectStyle(field, "\nName: the", ": the", false, false, 12);
  ExpectStyle(field, "\nFile URL: the", "File URL", false, true, 12);
  ExpectStyle(field, "\nReferer URL (optional):", "Referer URL", false, true, 12);
  ExpectStyle(field, "\nReferer URL (optional):", " (optional):", false, false, 12);
  ExpectStyle(field, "\nExamples:\n", "Examples:", false, true, 12);
  ExpectStyle(field, "\n<YYYY> the year", "<YYYY> the year", false, false, 12);
  ExpectStyle(field, "check \"Use Web Proxy\"", "Use Web Proxy", false, false, 12);
}

TEST_F(winHelpTest, TheStylesReachTheAccessibilityInterface) {
  auto w = winHelp();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(NativeWidget(*w->EditField1));
  ASSERT_NE(face, nullptr);
  QAccessibleTextInterface* text = face->textInterface();
  ASSERT_NE(text, nullptr);
  int start = 0, end = 0;
  QString title = text->attributes(0, &start, &end);
  EXPECT_TRUE(title.contains("font-weight:bold")) << title.toStdString();
  EXPECT_TRUE(title.contains("font-size:14pt")) << title.toStdString();
  int plainAt = static_cast<int>(w->EditField1->Text().find("downloads"));
  QString plain = text->attributes(plainAt, &start, &end);
  EXPECT_FALSE(plain.contains("font-weight:bold")) << plain.toStdString();
  EXPECT_TRUE(plain.contains("font-size:12pt")) << plain.toStdString();
}

TEST_F(winHelpTest, FillsTheWindowWithATwoPixelOverhangWhenResized) {
  auto w = winHelp();
  EXPECT_EQ(w->Title(), "Help");
  EXPECT_EQ(w->Width(), 400);
  EXPECT_EQ(w->Height(), 400);
  EXPECT_EQ(NativeWidget(*w->EditField1)->geometry(), QRect(-2, -2, 402, 402));
  std::string text = w->EditField1->Text();
  QTest::keyClicks(NativeWidget(*w->EditField1), "typed");
  EXPECT_EQ(w->EditField1->Text(), text);  // read-only
  w->SetWidth(500);
  w->SetHeight(300);
  EXPECT_EQ(NativeWidget(*w->EditField1)->geometry(), QRect(-2, -2, 502, 302));
  NativeWidget(*w)->resize(10, 10);
  EXPECT_EQ(w->Width(), 64);
  EXPECT_EQ(w->Height(), 64);
}

TEST_F(winHelpTest, OneWindowWhileOpenAndAFreshOneAfterClosing) {
  auto w = winHelp();
  std::string rendered = w->EditField1->Text();
  w->EditField1->SetSelStart(3);
  w->EditField1->SetScrollPosition(5);
  int scrolled = w->EditField1->ScrollPosition();
  ASSERT_GT(scrolled, 0);
  EXPECT_EQ(winHelp(), w);
  EXPECT_EQ(w->EditField1->ScrollPosition(), scrolled);
  EXPECT_EQ(w->EditField1->SelStart(), 3);
  EXPECT_EQ(w->EditField1->Text(), rendered);
  w->Close();
  auto again = winHelp();
  EXPECT_NE(again, w);
  EXPECT_EQ(again->EditField1->ScrollPosition(), 0);
  EXPECT_EQ(again->EditField1->Text(), rendered);
}
