/*
 * Tests the markup helpers on a read-only styled field of size 12. ApplyMarkupTags deletes tags
 * and styles the text they enclose. ReplaceMarkupEntities turns &lt; and &gt; into brackets.
 * ShowMarkupFromTop resets the scroll and the selection. Render runs them in that order. Each
 * table case gives the markup, the text that remains and a style code per position, such as "b12"
 * for bold size 12.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <string>
#include <vector>

#include "framework/gui/EditField.h"
#include "framework/gui/Window.h"
#include "framework/gui/qt/Native.h"
#include "tests/support/GuiTest.h"
#include "windows/StyledTextMarkup.h"

namespace {
// A read-only styled field of size 12, as the help and About texts have.
class StyledWindow : public Window {
 public:
  std::shared_ptr<EditField> Field;

 protected:
  void CreateControls() override {
    BuildControls({
        {Field, "Field", 0, 0, 300, 200, Lock::All, 0, "",
         {.TextSize = 12, .Multiline = true, .ReadOnly = true, .Styled = true}},
    });
  }
};

// The styles of length field positions from offset: "." plain, "b" bold,
// "i" italic, "B" bold italic, followed by the size.
std::string StyleOf(EditField& field, int offset, int length = 1) {
  field.SetSelStart(offset);
  field.SetSelLength(length);
  // "B" marks bold and italic together; a mixed selection reads as whatever SelBold and SelItalic
  // report.
  const char* mark = field.SelBold() ? (field.SelItalic() ? "B" : "b") : (field.SelItalic() ? "i" : ".");
  return mark + std::to_string(field.SelTextSize());
}

std::vector<std::string> Styles(EditField& field) {
  std::vector<std::string> styles;
  // Counts field positions rather than bytes, so a line break or a multi-byte character counts as
  // the field does.
  for (int i = 0; i < EditField::Length(field.Text()); ++i) styles.push_back(StyleOf(field, i));
  return styles;
}

// The styles of the first occurrence of shown in the field's text.
std::string StyleOf(EditField& field, const std::string& shown) {
  std::string text = field.Text();
  size_t at = text.find(shown);
  if (at == std::string::npos) return "missing";
  // The byte offset of the found text becomes a position count, so multi-byte characters before it
  // don't shift the selection.
  return StyleOf(field, EditField::Length(text.substr(0, at)), EditField::Length(shown));
}
}  // namespace

class StyledTextMarkupTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    w = ImplicitWindow<StyledWindow>("StyledWindow.StyledWindow");
  }
  // Entities are replaced after the tags are gone, so "&lt;b&gt;" becomes a literal "<b>" instead
  // of a tag.
  EditField& Render(const std::string& markup, bool entities = false) {
    w->Field->SetText(markup);
    ApplyMarkupTags(*w->Field);
    if (entities) ReplaceMarkupEntities(*w->Field);
    ShowMarkupFromTop(*w->Field);
    return *w->Field;
  }
  std::shared_ptr<StyledWindow> w;
};

struct TagCase {
  const char* what;
  std::string markup;
  std::string text;
  std::vector<std::string> styles;
};

TEST_F(StyledTextMarkupTest, TagsStyleFromTheirPlaceToTheNextTagOfTheSameKind) {
  // A font tag saves the size in force, and /font restores that one saved value: in the first case
  // the inner /font goes back to 10, and the outer one restores 10 again instead of 12.
  const std::vector<TagCase> cases = {
      {"nested font tags: one saved size, not a stack",
       "<font size=\"10\">a<font size=\"8\">b</font>c</font>d", "abcd", {".10", ".8", ".10", ".10"}},
      {"/font before any font tag gives size 0", "x</font>y", "xy", {".12", ".0"}},
      {"b without /b reaches the end", "a<b>bc", "abc", {".12", "b12", "b12"}},
      {"/b without b changes nothing", "a</b>b", "ab", {".12", ".12"}},
      {"bold and italic overlap", "<b>a<i>b</b>c</i>d", "abcd", {"b12", "B12", "i12", ".12"}},
      {"unknown names, <> and a leading blank: deleted without effect",
       "<u>w</u><>x< b>y", "wxy", {".12", ".12", ".12"}},
      {"text after a blank in the tag is ignored", "<b class=\"k\">z", "z", {"b12"}},
      {"the first quoted value is the size", "<font face=\"20\" size=\"9\">z", "z", {".20"}},
      {"sizes that are not whole numbers", "<font size=\"9.7\">a<font size=\"nan\">b<font>c",
       "abc", {".9", ".0", ".0"}},
      {"a tag holding a second < is one tag", "<x<b>y", "y", {".12"}},
      {"a tag at the very end reaches no character", "ab<b>", "ab", {".12", ".12"}},
      {"a > without < stays", "a>b<b>c", "a>bc", {".12", ".12", ".12", "b12"}},
      {"a < without > ends the pass and keeps earlier styles", "<i>a<b c", "a<b c",
       {"i12", "i12", "i12", "i12", "i12"}},
      {"line breaks count as one character", "a\r<b>b\rc", "a\nb\nc",
       {".12", "b12", "b12", "b12", "b12"}},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case reuses the same field, and Render replaces its whole text.
    EditField& field = Render(c.markup);
    EXPECT_EQ(field.Text(), c.text);
    EXPECT_EQ(Styles(field), c.styles);
  }
}

// Tags are found in the text's bytes but deleted and styled in the field's
// positions: a multi-byte character before a tag must not shift either (the
// pass would never end, or eat the wrong characters).
TEST_F(StyledTextMarkupTest, TextBeyondAsciiRendersInPlace) {
  struct Case {
    const char* what;
    std::string markup;
    std::string text;
    std::vector<std::pair<std::string, std::string>> styles;  // shown text, its styles
  };
  // Each expected style is checked by locating its text in bytes and converting it to field
  // positions through StyleOf.
  const std::vector<Case> cases = {
      {"two accented letters before an empty tag", "\xc3\xa9\xc3\xa9<>", "\xc3\xa9\xc3\xa9",
       {{"\xc3\xa9\xc3\xa9", ".12"}}},
      {"a copyright sign before a name in bold", "\xc2\xa9 2024 <b>Velmarck</b>",
       "\xc2\xa9 2024 Velmarck", {{"\xc2\xa9 2024 ", ".12"}, {"Velmarck", "b12"}}},
      {"a byte order mark first", "\xef\xbb\xbf<i>x</i>y", "\xef\xbb\xbfxy",
       {{"x", "i12"}, {"y", ".12"}}},
      {"an emoji: two positions", "\xf0\x9f\x98\x80<b>a</b>\xf0\x9f\x98\x80" "b",
       "\xf0\x9f\x98\x80" "a\xf0\x9f\x98\x80" "b", {{"a", "b12"}, {"\xf0\x9f\x98\x80" "b", ".12"}}},
      {"non-ASCII inside tags and between them",
       "\xc3\xa9<b \xc3\xa9>\xc3\xa8<font size=\"\xc3\xa9" "9\">\xc3\xa0</font></b>z",
       "\xc3\xa9\xc3\xa8\xc3\xa0z",
       {{"\xc3\xa9", ".12"}, {"\xc3\xa8", "b12"}, {"\xc3\xa0", "b0"}, {"z", ".12"}}},
      {"a byte that is not UTF-8", "\xff<b>x", "\xffx", {{"\xff", ".12"}, {"x", "b12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditField& field = Render(c.markup);
    EXPECT_EQ(field.Text(), c.text);
    for (const auto& [shown, style] : c.styles) EXPECT_EQ(StyleOf(field, shown), style) << shown;
  }
  // Entities next to multi-byte characters are replaced in place as well.
  EditField& field = Render("\xc2\xa9 &lt;\xf0\x9f\x98\x80&gt;", true);
  EXPECT_EQ(field.Text(), "\xc2\xa9 <\xf0\x9f\x98\x80>");
}

TEST_F(StyledTextMarkupTest, RenderingEndsAtTheTopWithNothingSelected) {
  std::string markup = "<b>top</b>";
  // 61 lines, scrolled down to 40 before rendering, so that the return to the top shows.
  for (int i = 0; i < 60; ++i) markup += "\rline <i>" + std::to_string(i) + "</i>";
  w->Field->SetText(markup);
  w->Field->SetScrollPosition(40);
  ApplyMarkupTags(*w->Field);
  ShowMarkupFromTop(*w->Field);
  EXPECT_EQ(w->Field->ScrollPosition(), 0);
  EXPECT_EQ(w->Field->SelStart(), 0);
  EXPECT_EQ(w->Field->SelLength(), 0);
  EXPECT_EQ(w->Field->Text().find('<'), std::string::npos);
}

TEST_F(StyledTextMarkupTest, EntitiesBecomeBracketsAfterTheTagsAreGone) {
  EditField& field = Render("<i>Name&lt;TAB&gt;URL</i> &lt;YYYY&gt;", true);
  EXPECT_EQ(field.Text(), "Name<TAB>URL <YYYY>");
  EXPECT_EQ(StyleOf(field, 0), "i12");
  EXPECT_EQ(StyleOf(field, 13), ".12");  // the "<" of <YYYY>
}

TEST_F(StyledTextMarkupTest, AnUnknownEntityOrAMissingSemicolonStopsTheEntityPass) {
  // The pass stops at the first unknown entity: only the leading &lt; is replaced, and the rest
  // stays as written.
  EXPECT_EQ(Render("&lt;a&amp;b&gt; &lt;", true).Text(), "<a&amp;b&gt; &lt;");
  EXPECT_EQ(Render("&lt;x & y&gt", true).Text(), "<x & y&gt");
  EXPECT_EQ(Render("&lt ;b&gt;", true).Text(), "<b>");  // the name ends at a blank
}

// Line breaks take the size too, so an empty line inside a larger size is as
// tall as the lines around it.
TEST_F(StyledTextMarkupTest, EmptyLinesTakeTheSizeOfTheirRun) {
  Render("<font size=\"28\">a\r\rb</font>");
  auto edit = qobject_cast<QTextEdit*>(NativeWidget(*w->Field));
  ASSERT_NE(edit, nullptr);
  QTextDocument* document = edit->document();
  // Both lines of the size-28 run, the one holding "a" and the empty one after it, must lay out at
  // the same height.
  qreal first = document->documentLayout()->blockBoundingRect(document->findBlockByNumber(0)).height();
  qreal empty = document->documentLayout()->blockBoundingRect(document->findBlockByNumber(1)).height();
  EXPECT_EQ(empty, first);
}
