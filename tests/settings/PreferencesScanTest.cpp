// How the reader takes damaged and foreign files apart.
#include <map>
#include <string>
#include <vector>

#include "settings/Preferences.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestFiles.h"

namespace {
// Each case overwrites this one file, and Filename gets only this name, not a folder path.
const char* const kName = "Scan.plist";
// The head opens the dict but never closes it, so each case decides for itself how the file ends;
// the cases that expect true show that the reader needs no closing tags.
const std::string kHead = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n";

// what labels a failure, result is what ReadFile must return, and entries are the values the read
// must yield for the probed keys.
struct ScanCase {
  const char* what;
  std::string file;
  bool result;
  std::map<std::string, std::string> entries;
};

// Values go in unescaped, so a value can put raw tag text into the file, which the tag cases below
// rely on.
std::string Entry(const std::string& key, const std::string& value) {
  return "\t<key>" + key + "</key>\n\t<string>" + value + "</string>\n";
}
}  // namespace

class PreferencesScanTest : public GuiTest {};

TEST_F(PreferencesScanTest, TakesApartDamagedFilesAsTheTagsFall) {
  // Traced: a key takes its value from the next string element, even past another key, so in the
  // non-string case A takes "b" and B is lost. A value ends at its first string end tag. A key tag
  // one or more characters into a value starts a new key that runs to the next key end tag; at the
  // very start of a value it does not. Upper-case tags are ignored, and escapes come back
  // undecoded.
  const std::vector<ScanCase> cases = {
      {"empty file", "", false, {}},
      {"no key at all", kHead + "\t<string>x</string>\n</dict>", false, {}},
      {"a key without its end", kHead + "\t<key>A\n\t<string>x</string>\n", false, {}},
      {"cut after the last string tag", kHead + Entry("A", "1") + Entry("B", "2") + "\t<key>C</key>\n\t<string>3",
       true, {{"A", "1"}, {"B", "2"}}},
      {"cut after the last key", kHead + Entry("A", "1") + "\t<key>C</key>", true, {{"A", "1"}}},
      {"cut inside the last key", kHead + Entry("A", "1") + "\t<key>C", true, {{"A", "1"}}},
      {"a value that is no string element",
       kHead + "\t<key>A</key>\n\t<integer>5</integer>\n" + Entry("B", "b") + Entry("C", "c"), true,
       {{"A", "b"}, {"C", "c"}}},
      {"key tag inside a value",
       kHead + Entry("A", "x<key>B") + Entry("C", "c"), true,
       {{"A", "x<key>B"}, {"B</string>\n\t<key>C", "c"}}},
      {"key tag at the start of a value", kHead + Entry("A", "<key>B") + Entry("C", "c"), true,
       {{"A", "<key>B"}, {"C", "c"}}},
      {"a value cut at its first string end", kHead + Entry("A", "a</string>b") + Entry("C", "c"), true,
       {{"A", "a"}, {"C", "c"}}},
      {"standard writer's escapes stay as written", kHead + Entry("A", "a &amp; b &#60;") + "\t<key>N</key><true/>\n",
       true, {{"A", "a &amp; b &#60;"}}},
      {"upper-case tags are not tags", kHead + "<KEY>A</KEY><STRING>1</STRING>" + Entry("B", "2"), true,
       {{"B", "2"}}},
      {"a later entry replaces an earlier one", kHead + Entry("A", "1") + Entry("A", "2"), true, {{"A", "2"}}},
  };
  // A fresh Preferences for each case keeps one case's entries from carrying over into the next.
  for (const auto& c : cases) {
    WriteFile(Folder() / kName, c.file);
    Preferences prefs;
    prefs.Filename = kName;
    EXPECT_EQ(prefs.ReadFile(), c.result) << c.what;
    std::map<std::string, std::string> found;
    // Only these keys are probed, so a case can expect entries under no other keys.
    for (const char* key : {"A", "B", "C", "N", "B</string>\n\t<key>C"}) {
      // A nil default tells an absent key apart from one stored with an empty value.
      Variant value = prefs.Get(key, Variant());
      if (!value.IsNil()) found[key] = value.StringValue();
    }
    EXPECT_EQ(found, c.entries) << c.what;
  }
  // Damaged files must not raise any alert.
  EXPECT_TRUE(alerts.empty());
}

// WriteFile puts the value's text in as it is, so the key tag inside it splits the entry when read
// back. The key that results shows the writer's layout, a blank tab line between string end and
// the next key, and C ends up inside that key instead of standing as a key of its own.
TEST_F(PreferencesScanTest, AValueHoldingAKeyTagSplitsOnTheWayBack) {
  Preferences written;
  written.Filename = kName;
  written.Put("A", "x<key>B");
  written.Put("C", "c");
  written.WriteFile();
  Preferences read;
  read.Filename = kName;
  EXPECT_TRUE(read.ReadFile());
  EXPECT_EQ(read.Get("A", Variant()), Variant("x<key>B"));
  EXPECT_EQ(read.Get("B</string>\n\t\n\t<key>C", Variant()), Variant("c"));
  EXPECT_TRUE(read.Get("C", Variant()).IsNil());
}
