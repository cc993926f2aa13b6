/*
 * Tests the Help window: its rendered text line by line, the bold, italic and size of chosen
 * spans, that those styles reach the accessibility text interface, how assistive technology
 * announces it, how its field follows resizing, and that one window is reused while open. Local
 * helpers find a context by its first occurrence in the field, select a part within it to read the
 * part's style, and compare lines against patterns in which "*" stands for any text.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/core/Text.h"
#include "framework/gui/qt/Native.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/GuiTest.h"
#include "windows/winHelp.h"

namespace {
// Selects length characters from the first occurrence of text.
int Find(EditField& field, const std::string& text) {
  // Returns the offset of the first occurrence; a missing text records a non-fatal failure naming
  // it, and the test goes on with the converted npos.
  auto at = field.Text().find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return static_cast<int>(at);
}

// The styles of part, where it stands within the first occurrence of context.
void ExpectStyle(EditField& field, const std::string& context, const std::string& part, bool bold,
                 bool italic, int size) {
  SCOPED_TRACE(context + " / " + part);
  // The selection starts at the context's offset plus the part's offset inside the context. For
  // example, context "\nName: the" with part ": the" selects five characters starting five past
  // the newline.
  field.SetSelStart(Find(field, context) + static_cast<int>(context.find(part)));
  field.SetSelLength(static_cast<int>(part.size()));
  EXPECT_EQ(field.SelBold(), bold);
  EXPECT_EQ(field.SelItalic(), italic);
  EXPECT_EQ(field.SelTextSize(), size);
}
// Whether line matches pattern, in which each "*" stands for any text.
bool Matches(const std::string& line, const std::string& pattern) {
  std::vector<std::string> parts = Split(pattern, "*");
  // With no "*", the whole line must equal the pattern.
  if (parts.size() == 1) return line == pattern;
  const std::string& first = parts.front();
  const std::string& last = parts.back();
  // Checking the length first keeps the prefix and the suffix from overlapping, and keeps the
  // suffix offset below from underflowing.
  if (line.size() < first.size() + last.size() || line.compare(0, first.size(), first) != 0 ||
      line.compare(line.size() - last.size(), last.size(), last) != 0)
    return false;
  // limit is where the suffix starts, so no middle part may use characters of the suffix. For
  // "a*b*c" against "axbyc", at starts at 1 and limit is 4; "b" is found at 2, ends at 3 ≤ 4, and
  // the line matches.
  size_t at = first.size(), limit = line.size() - last.size();
  for (size_t i = 1; i + 1 < parts.size(); ++i) {
    // Taking the leftmost match of each middle part leaves the most room for the parts after it,
    // so a greedy scan never rejects a line that could match.
    at = line.find(parts[i], at);
    if (at == std::string::npos || at + parts[i].size() > limit) return false;
    at += parts[i].size();
  }
  return true;
}
}  // namespace

using winHelpTest = GuiTest;

TEST_F(winHelpTest, ShowsTheRenderedHelpText) {
  auto w = winHelp();
  EditField& field = *w->EditField1;
  std::string text = field.Text();
  // No "&" or "\r" may be left in the shown text.
  EXPECT_EQ(text.find_first_of("&\r"), std::string::npos);
  // The field opens with its caret at the start and unscrolled.
  EXPECT_EQ(field.SelStart(), 0);
  EXPECT_EQ(field.SelLength(), 0);
  EXPECT_EQ(field.ScrollPosition(), 0);

  // The blocks line by line, with visible placeholders and TAB marks.
  const std::vector<std::string> lines = {
      "Pelmora - Help",
      "",
      "Pelmora downloads puzzle files (or any other files) whose file names contain dates, "
      "*external file called sources.txt in the same folder as the Pelmora application.",
      "",
      "",
      "Downloading Puzzles",
      "Select a source in the pull-down menu, enter valid first and last dates and press "
      "\"Start\"; a dialog box opens; select the folder for the downloaded files and press "
      "\"Select\".",
      "",
      "",
      "Adding Sources to sources.txt",
      "The sources are listed in sources.txt, one source per line; *'File/Sources...'*",
      "Sources can also be added to sources.txt directly with a text editor; *2 or 3 fields*"
      "TAB characters*The fields are as follows:",
      "",
      "         Name<TAB>File URL<TAB>Referer URL",
      "",
      "Name: the name under which the source is listed in the pull-down menu of the application.",
      "File URL: the URL that points to the downloads, *The place holders are as follows:",
      "",
      "<YYYY> the year in 4 digits, e.g.: 2007",
      "<YY>   the year in 2 digits with leading 0, e.g.: 07 for 2007",
      "<Y>    the year in 1 or 2 digits, e.g. 7 for 2007",
      "<MMM>  the month in 3 characters, e.g. APR for April",
      "<MM>   the month in 2 digits with leading 0, e.g. 04 for April",
      "<M>    the month in 1 or 2 digits, e.g. 4 for April",
      "<DD>   the day in 2 digits with leading 0, e.g. 09 for 9",
      "<D>    the day in 1 or 2 digits, e.g. 9",
      "",
      "Referer URL (optional): some websites require the 'Referer' header of download "
      "requests to be set correctly*",
      "",
      "Examples:",
      "",
      "*<TAB>*<*>*",
      "",
      "*<TAB>*<*>*",
      "",
      "",
      "Proxy Settings",
      "Pelmora supports basic web proxies: to use one, choose \"Preferences...\" and check "
      "\"Use Web Proxy\"*",
  };
  // ASSERT stops the test when the count differs, so the loop never indexes past either vector.
  std::vector<std::string> shown = Split(text, "\n");
  ASSERT_EQ(shown.size(), lines.size()) << text;
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(Matches(shown[i], lines[i])) << "line " << i << ": " << shown[i];

  // The title is the only 14-point span; the body text after it is 12 points.
  ExpectStyle(field, "Pelmora - Help\n", "Pelmora - Help", true, false, 14);
  // The part includes the newline before the first paragraph, so that character is plain and 12
  // points as well.
  ExpectStyle(field, "Pelmora - Help\n\nPelmora downloads", "\nPelmora downloads", false, false, 12);
  // Wrapping each heading in newlines picks the heading line itself rather than a mention of the
  // same words in the body.
  for (const char* heading : {"Downloading Puzzles", "Adding Sources to sources.txt", "Proxy Settings"})
    ExpectStyle(field, std::string("\n") + heading + "\n", heading, true, false, 12);
  // Each context picks a different occurrence of sources.txt, so every occurrence is checked as
  // italic, not just the first.
  ExpectStyle(field, "file called sources.txt in", "sources.txt", false, true, 12);
  ExpectStyle(field, "listed in sources.txt,", "sources.txt", false, true, 12);
  ExpectStyle(field, "added to sources.txt directly", "sources.txt", false, true, 12);
  ExpectStyle(field, "  Name<TAB>File URL<TAB>Referer URL\n", "Name<TAB>File URL<TAB>Referer URL", false, true, 12);
  // The label before the colon is italic while the rest of its line stays plain; the next line
  // checks the plain side.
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
  // Offset 0 falls in the title, whose attributes must carry bold and 14pt.
  QString title = text->attributes(0, &start, &end);
  EXPECT_TRUE(title.contains("font-weight:bold")) << title.toStdString();
  EXPECT_TRUE(title.contains("font-size:14pt")) << title.toStdString();
  // The first "downloads" lies in the first body paragraph, because the title does not contain
  // that word.
  int plainAt = static_cast<int>(w->EditField1->Text().find("downloads"));
  QString plain = text->attributes(plainAt, &start, &end);
  EXPECT_FALSE(plain.contains("font-weight:bold")) << plain.toStdString();
  EXPECT_TRUE(plain.contains("font-size:12pt")) << plain.toStdString();
}

// The window is announced as a frame named "Help", its one field by what
// it holds.
TEST_F(winHelpTest, AssistiveTechnologyReadsTheFieldAsTheHelp) {
  auto w = winHelp();
  EXPECT_EQ(Announced(*w), (AnnouncedWindow{"frame", "Help"}));
  // The field is the window's only focusable control; it is read by the name "Help" and has no
  // label.
  EXPECT_EQ(FocusableControls(*w), (std::vector<AccessibleControl>{{"EditField1", "Help", ""}}));
}

TEST_F(winHelpTest, FillsTheWindowWithATwoPixelOverhangWhenResized) {
  auto w = winHelp();
  EXPECT_EQ(w->Title(), "Help");
  EXPECT_EQ(w->Width(), 400);
  EXPECT_EQ(w->Height(), 400);
  // The field starts 2 pixels above and left of the window's origin and is 2 pixels wider and
  // taller, so its right and bottom edges meet the window's.
  EXPECT_EQ(NativeWidget(*w->EditField1)->geometry(), QRect(-2, -2, 402, 402));
  std::string text = w->EditField1->Text();
  QTest::keyClicks(NativeWidget(*w->EditField1), "typed");
  // Typed keys leave the text unchanged.
  EXPECT_EQ(w->EditField1->Text(), text);  // read-only
  w->SetWidth(500);
  w->SetHeight(300);
  // After resizing, the field keeps the same 2-pixel offset: 500×300 gives 502×302.
  EXPECT_EQ(NativeWidget(*w->EditField1)->geometry(), QRect(-2, -2, 502, 302));
  // Resizing the native window below its minimum leaves the window at 64×64.
  NativeWidget(*w)->resize(10, 10);
  EXPECT_EQ(w->Width(), 64);
  EXPECT_EQ(w->Height(), 64);
}

TEST_F(winHelpTest, OneWindowWhileOpenAndAFreshOneAfterClosing) {
  auto w = winHelp();
  std::string rendered = w->EditField1->Text();
  w->EditField1->SetSelStart(3);
  w->EditField1->SetScrollPosition(5);
  // The position is read back instead of assuming 5, so the later comparison holds even if the
  // field adjusts the value; ASSERT makes sure the field really scrolled.
  int scrolled = w->EditField1->ScrollPosition();
  ASSERT_GT(scrolled, 0);
  // A second call while the window is open returns the same window, with its selection, scroll and
  // text untouched.
  EXPECT_EQ(winHelp(), w);
  EXPECT_EQ(w->EditField1->ScrollPosition(), scrolled);
  EXPECT_EQ(w->EditField1->SelStart(), 3);
  EXPECT_EQ(w->EditField1->Text(), rendered);
  w->Close();
  auto again = winHelp();
  // After Close, a new window is made; it starts unscrolled and renders the same text.
  EXPECT_NE(again, w);
  EXPECT_EQ(again->EditField1->ScrollPosition(), 0);
  EXPECT_EQ(again->EditField1->Text(), rendered);
}
