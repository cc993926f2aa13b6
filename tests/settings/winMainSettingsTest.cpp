/*
 * Checks how the main window takes its frame and proxy settings from the plist in the preferences
 * folder when it is built, and how it writes them on Close or WritePrefs. A test either writes a
 * settings file by hand and builds a window, or sets the window's fields and reopens it. It then
 * inspects the file, its key order by a raw text scan and its values through a Preferences reader,
 * and the new window. Cases cover the fallback to 10,50, the ten keys and their order, the
 * scrambled password, the file's 0600 mode and the dropping of keys added by hand.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <string>
#include <vector>

#include "build_settings.h"
#include "framework/core/Base64.h"
#include "framework/core/Text.h"
#include "main_window/winMain.h"
#include "settings/EncodingUtils.h"
#include "settings/Preferences.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestFiles.h"

namespace {
const char* const kSettingsFile = "PelmoraPrefs.plist";

// The blank tab line between key and string matches the layout Preferences writes, as the scan
// test's key read back shows.
std::string Entry(const std::string& key, const std::string& value) {
  return "\n\t<key>" + key + "</key>\n\t\n\t<string>" + value + "</string>\n\t";
}

std::string SettingsText(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>" + entries +
         "</dict>\n</plist>\n";
}

// Same order as the expected arrays: left, top, width, height.
std::array<int, 4> Frame(const class winMain& w) { return {w.Left(), w.Top(), w.Width(), w.Height()}; }

class winMainSettingsTest : public GuiTest {
 protected:
  std::filesystem::path SettingsPath() const {
    return Folder() / kSettingsFile;
  }
  // The keys of the settings file in their order, and the store that holds them.
  std::vector<std::string> StoredKeys() const {
    std::vector<std::string> keys;
    std::string text = FileContent(SettingsPath()).value_or("");
    // The key runs from after "<key>" (5 characters) to the next "</key>"; the search resumes at
    // at + 1, so each tag is counted once.
    for (size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 1))
      keys.push_back(text.substr(at + 5, text.find("</key>", at) - at - 5));
    return keys;
  }
  std::string Stored(const std::string& key) const {
    Preferences prefs;
    prefs.Filename = kSettingsFile;
    prefs.ReadFile();
    // "(absent)" marks a missing key; StringValue gives bools as "True" and "False".
    return prefs.Get(key, "(absent)").StringValue();
  }
  // Closes the main window, which writes its settings, and opens a new one.
  std::shared_ptr<class winMain> Reopen(std::shared_ptr<class winMain> w) {
    w->Close();
    auto again = winMain();
    // The reopened window must be a new object, not the closed one still held.
    EXPECT_NE(again, w);
    return again;
  }
};
}  // namespace

TEST_F(winMainSettingsTest, WithoutAFileTheWindowOpensAt10And50WithNoProxy) {
  auto w = winMain();
  // With no file, the frame is 10,50 with the size 287 by 441.
  EXPECT_EQ(Frame(*w), (std::array{10, 50, 287, 441}));
  EXPECT_FALSE(w->Proxy);
  EXPECT_EQ(w->Proxy_IP, "");
  EXPECT_EQ(w->Proxy_Port, 0);
  EXPECT_FALSE(w->ProxyAuth);
  EXPECT_EQ(w->ProxyUsername, "");
  EXPECT_EQ(w->ProxyPassword, "");
  EXPECT_TRUE(alerts.empty());
}

TEST_F(winMainSettingsTest, OnlyANegativeEdgeMovesTheWindowBackTo10And50) {
  struct Case {
    const char* what;
    std::string entries;
    std::array<int, 4> frame;
  };
  // Either edge negative resets both to 10,50, while positive positions far off screen are kept. A
  // missing key keeps that coordinate's default, so width 300 comes with height 441. An
  // unterminated key gives no usable entry.
  const Case cases[] = {
      {"left 100, top -3", Entry("MainLeft", "100") + Entry("MainTop", "-3"), {10, 50, 287, 441}},
      {"left -1, top 200", Entry("MainLeft", "-1") + Entry("MainTop", "200"), {10, 50, 287, 441}},
      {"only left 200", Entry("MainLeft", "200"), {200, 50, 287, 441}},
      {"only a size", Entry("MainWidth", "400") + Entry("MainHeight", "500"), {10, 50, 400, 500}},
      {"far off the screen",
       Entry("MainLeft", "5000") + Entry("MainTop", "4000") + Entry("MainWidth", "300"),
       {5000, 4000, 300, 441}},
      {"nothing usable", "<key>MainLeft", {10, 50, 287, 441}},
  };
  for (const Case& c : cases) {
    WriteFile(SettingsPath(), SettingsText(c.entries));
    auto w = winMain();
    EXPECT_EQ(Frame(*w), c.frame) << c.what;
    w->Close();
    std::filesystem::remove(SettingsPath());
  }
}

TEST_F(winMainSettingsTest, CloseWritesTheTenKeysInOrderAndReopenRestoresThem) {
  auto w = winMain();
  w->SetLeft(120);
  w->SetTop(80);
  w->SetWidth(400);
  w->SetHeight(500);
  w->Proxy = true;
  // The ampersand and angle bracket must come back unchanged through the write and read.
  w->Proxy_IP = "proxy.example & <local>";
  w->Proxy_Port = 8080;
  w->ProxyAuth = true;
  // Non-ASCII text must also come back unchanged.
  w->ProxyUsername = "jörg";
  w->ProxyPassword = "s3cret";

  w = Reopen(w);
  EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"MainLeft", "MainTop", "MainWidth", "MainHeight",
                                                    "Proxy", "Proxy_IP", "Proxy_Port", "ProxyAuth",
                                                    "ProxyUsername", "ProxyPassword"}));
  EXPECT_EQ(Stored("MainWidth"), "400");
  EXPECT_EQ(Stored("Proxy"), "True");
  EXPECT_EQ(Stored("Proxy_Port"), "8080");
  // The password is not stored in clear text.
  EXPECT_NE(Stored("ProxyPassword"), "s3cret");
  struct stat info {};
  ASSERT_EQ(stat(SettingsPath().c_str(), &info), 0);
  // Only the owner may read or write the file, which holds the password.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_EQ(Frame(*w), (std::array{120, 80, 400, 500}));
  EXPECT_TRUE(w->Proxy);
  EXPECT_EQ(w->Proxy_IP, "proxy.example & <local>");
  EXPECT_EQ(w->Proxy_Port, 8080);
  EXPECT_TRUE(w->ProxyAuth);
  EXPECT_EQ(w->ProxyUsername, "jörg");
  EXPECT_EQ(w->ProxyPassword, "s3cret");

  // Turning both off checks that False is written and read back as false.
  w->Proxy = false;
  w->ProxyAuth = false;
  w = Reopen(w);
  EXPECT_EQ(Stored("ProxyAuth"), "False");
  EXPECT_FALSE(w->Proxy);
  EXPECT_FALSE(w->ProxyAuth);
  EXPECT_TRUE(alerts.empty());
}

// A negative left drops MainLeft and MainTop both, so eight keys remain, starting with MainWidth.
TEST_F(winMainSettingsTest, ANegativeEdgeWritesNoPosition) {
  auto w = winMain();
  w->SetLeft(-20);
  w->SetTop(30);
  w->WritePrefs();
  std::vector<std::string> keys = StoredKeys();
  EXPECT_EQ(keys.front(), "MainWidth");
  EXPECT_EQ(keys.size(), 8u);
  w = Reopen(w);
  EXPECT_EQ(w->Left(), 10);
  EXPECT_EQ(w->Top(), 50);
}

TEST_F(winMainSettingsTest, PasswordsAreStoredScrambledInBase64LinesOf76) {
  struct Case {
    std::string password;
    std::vector<size_t> lineLengths;
  };
  // The lengths are Base64 lengths for as many bytes as the password has: 57 bytes make 76
  // characters, 58 make 80 (76 and 4), 120 make 160 (76, 76, 8), the fifth password's 19 UTF-8
  // bytes make 28, and 10 bytes make 16. The embedded NUL checks that nothing is cut short. An
  // empty password gives one empty line.
  const Case cases[] = {
      {"", {0}},
      {std::string(57, 'p'), {76}},
      {std::string(58, 'p'), {76, 4}},
      {std::string(120, 'q'), {76, 76, 8}},
      {"Päss wörd € \x01\x7f\xff", {28}},
      {std::string("nul\0inside", 10), {16}},
  };
  for (const Case& c : cases) {
    auto w = winMain();
    w->ProxyPassword = c.password;
    w = Reopen(w);
    std::string stored = Stored("ProxyPassword");
    std::vector<size_t> lengths;
    for (const std::string& line : Split(stored, "\n")) lengths.push_back(line.size());
    EXPECT_EQ(lengths, c.lineLengths) << c.password;
    // Decoded, the stored text is exactly the password scrambled with the build's key.
    EXPECT_EQ(DecodeBase64(stored),
              EncodingUtils::EncryptString(c.password, BuildSettings::PasswordScrambleKey));
    EXPECT_EQ(w->ProxyPassword, c.password);
    w->Close();
  }
}

// The unknown key is read past; WritePrefs rewrites the whole file with only the window's ten
// keys.
TEST_F(winMainSettingsTest, KeysAddedByHandAreGoneAfterAWrite) {
  WriteFile(SettingsPath(),
            SettingsText(Entry("MainLeft", "300") + Entry("Extra", "by hand") + Entry("Proxy_IP", "h")));
  auto w = winMain();
  EXPECT_EQ(w->Left(), 300);
  EXPECT_EQ(w->Proxy_IP, "h");
  w->WritePrefs();
  EXPECT_EQ(Stored("Extra"), "(absent)");
  EXPECT_EQ(StoredKeys().size(), 10u);
  EXPECT_EQ(Stored("MainLeft"), "300");
}
