/*
 * Exercises Preferences on disk. Writing puts exact bytes in an XML property list with mode 0600,
 * and reading merges entries into the store. Get keeps its default, and misuse or a failed save
 * raises alerts while leaving the earlier file in place. Links are followed, missing folders are
 * made, and a separate page-preferences file holds one text. Folder() and the recorded alerts come
 * from the fixture. Seams::PreferencesFolder moves where files go while its returned object lives.
 * RunInChild keeps resource limits and user changes out of the test process.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QXmlStreamReader>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/FolderItem.h"
#include "framework/core/Text.h"
#include "framework/testing/Seams.h"
#include "settings/Preferences.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TestFiles.h"

namespace {
const char* const kName = "Test.plist";

// The fixed prologue of every file; the exact-byte tests add entries and closing tags to it.
const std::string kHeaderBytes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>";

class PreferencesFileTest : public GuiTest {
 protected:
  Preferences Named(const std::string& name = kName) {
    Preferences prefs;
    prefs.Filename = name;
    return prefs;
  }
  // Masking with 0777 keeps only the permission bits. If stat fails, info stays zeroed, so a
  // missing file reads as 0.
  unsigned Mode(const std::string& name) const {
    struct stat info {};
    stat((Folder() / name).c_str(), &info);
    return info.st_mode & 0777;
  }
};
}  // namespace

// Each entry is a tab-indented key, a line holding only a tab, then its string. The int 287 is
// written as text, and the file ends with two newlines.
TEST_F(PreferencesFileTest, OneEntryFileHasExactlyTheseBytes) {
  Preferences prefs = Named();
  prefs.Put("MainWidth", 287);
  prefs.WriteFile();
  EXPECT_EQ(FileContent(Folder() / kName).value_or(""), kHeaderBytes +
                                 "\n\t<key>MainWidth</key>\n\t\n\t<string>287</string>\n\t"
                                 "</dict>\n</plist>\n\n");
  EXPECT_EQ(Mode(kName), 0600u);
  EXPECT_TRUE(alerts.empty());
}

// A stock XML parser must accept the file, find the property-list DOCTYPE and see only strings:
// true is written as "True" and UTF-8 is kept as it is.
TEST_F(PreferencesFileTest, AStandardXmlReaderSeesAPropertyListOfStrings) {
  Preferences prefs = Named();
  prefs.Put("MainWidth", 287);
  prefs.Put("Proxy", true);
  prefs.Put("Proxy_IP", "proxy.example");
  prefs.Put("ProxyUsername", "J\xc3\xb6rg");
  prefs.WriteFile();

  std::string text = FileContent(Folder() / kName).value_or("");
  QXmlStreamReader xml(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  std::vector<std::string> elements, texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartDocument()) {
      EXPECT_EQ(xml.documentEncoding().toString(), "UTF-8");
    } else if (xml.isDTD()) {
      EXPECT_EQ(xml.dtdName().toString(), "plist");
      EXPECT_EQ(xml.dtdPublicId().toString(), "-//Apple Computer//DTD PLIST 1.0//EN");
      EXPECT_EQ(xml.dtdSystemId().toString(), "http://www.apple.com/DTDs/PropertyList-1.0.dtd");
    } else if (xml.isStartElement()) {
      elements.push_back(xml.name().toString().toStdString());
      // readElementText consumes up to the closing tag, so texts alternates key, value, key,
      // value.
      if (xml.name() == u"key" || xml.name() == u"string")
        texts.push_back(xml.readElementText().toStdString());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(elements, (std::vector<std::string>{"plist", "dict", "key", "string", "key", "string",
                                                "key", "string", "key", "string"}));
  EXPECT_EQ(texts, (std::vector<std::string>{"MainWidth", "287", "Proxy", "True", "Proxy_IP",
                                             "proxy.example", "ProxyUsername", "J\xc3\xb6rg"}));
}

// Putting B again changes its value but not its place. The counter shows one pass per entry
// written: two entries, two passes.
TEST_F(PreferencesFileTest, EntriesFollowEachOtherInTheOrderPut) {
  Preferences prefs = Named();
  prefs.Put("B", true);
  prefs.Put("A", "x");
  prefs.Put("B", false);
  const Seams::BackgroundTaskCounter passes;
  prefs.WriteFile();
  EXPECT_EQ(passes.Calls(), 2);
  EXPECT_EQ(FileContent(Folder() / kName).value_or(""), kHeaderBytes +
                                 "\n\t<key>B</key>\n\t\n\t<string>False</string>\n\t"
                                 "\n\t<key>A</key>\n\t\n\t<string>x</string>\n\t"
                                 "</dict>\n</plist>\n\n");
}

// Ampersands, angle brackets, every kind of line end, edge blanks, an empty value and a key with
// markup characters must all survive the round trip.
TEST_F(PreferencesFileTest, ValuesReadBackByteForByte) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"amp", "Tom & Jerry &amp;"},  {"lt", "a < b"},
      {"lines", "one\ntwo\r\nthree\rfour\n"}, {"utf8", "Grüße, ☃ 東京"},
      {"blanks", "  padded\t "},       {"empty", ""},
      {"Key & <odd>", "v"},
  };
  Preferences written = Named();
  for (const auto& [key, value] : entries) written.Put(key, value);
  written.Put("number", -42);
  written.WriteFile();

  Preferences read = Named();
  const Seams::BackgroundTaskCounter passes;
  EXPECT_TRUE(read.ReadFile());
  // One pass per entry read: seven entries plus "number" make eight.
  EXPECT_EQ(passes.Calls(), static_cast<long>(entries.size()) + 1);
  for (const auto& [key, value] : entries) {
    Variant got = read.Get(key, "default");
    EXPECT_EQ(got.GetType(), Variant::Type::String);
    EXPECT_EQ(got.StringValue(), value) << key;
  }
  // Every value reads back as a string, even -42 put as an int; Int32Value still converts it.
  EXPECT_EQ(read.Get("number", 0), Variant("-42"));
  EXPECT_EQ(read.Get("number", 0).Int32Value(), -42);
}

// The first Get finds no entry, so it stores 10. The second then returns 10, not 99.
TEST_F(PreferencesFileTest, GetStoresItsDefault) {
  Preferences prefs = Named();
  EXPECT_EQ(prefs.Get("Count", 10), Variant(10));
  EXPECT_EQ(prefs.Get("Count", 99), Variant(10));
  prefs.WriteFile();  // the default is written too
  Preferences read = Named();
  read.ReadFile();
  EXPECT_EQ(read.Get("Count", 0), Variant("10"));
}

// ReadFile merges entries into the store. Keys missing from the file stay, the file's values
// replace stored ones ("a" becomes "1"), and a key repeated in one file ends with its last value
// ("b" is 4). The files here hold bare key and string pairs without the prologue.
TEST_F(PreferencesFileTest, ReadingAddsToWhatTheStoreHolds) {
  WriteFile(Folder() / kName, "<key>a</key><string>1</string><key>b</key><string>2</string>");
  Preferences prefs = Named();
  prefs.Put("kept", "yes");
  prefs.Put("a", "mine");
  EXPECT_TRUE(prefs.ReadFile());
  WriteFile(Folder() / kName, "<key>b</key><string>3</string><key>b</key><string>4</string>");
  EXPECT_TRUE(prefs.ReadFile());
  EXPECT_EQ(prefs.Get("kept", ""), Variant("yes"));
  EXPECT_EQ(prefs.Get("a", ""), Variant("1"));
  EXPECT_EQ(prefs.Get("b", ""), Variant("4"));
  prefs.Clear();
  EXPECT_EQ(prefs.Get("kept", "gone"), Variant("gone"));
}

TEST_F(PreferencesFileTest, AMissingFileGivesFalseQuietly) {
  Preferences prefs = Named("Absent.plist");
  EXPECT_FALSE(prefs.ReadFile());
  EXPECT_EQ(prefs.Get("x", 5), Variant(5));
  EXPECT_TRUE(alerts.empty());
}

// Each case starts from a new Preferences. Alert texts, including their capitals, are compared
// exactly.
TEST_F(PreferencesFileTest, AlertsForMissingNamesAndEntries) {
  struct Case {
    const char* what;
    std::function<void(Preferences&)> act;
    std::string alert;
  };
  const std::vector<Case> cases = {
      {"read without name", [](Preferences& p) { EXPECT_FALSE(p.ReadFile()); },
       "Can't read preferences because no filename has been set"},
      {"write without name or entries", [](Preferences& p) { p.WriteFile(); },
       "can't write preferences because no filename has been set"},
      {"write without entries",
       [](Preferences& p) {
         p.Filename = kName;
         p.WriteFile();
       },
       "can't write preferences because none have been set"},
      {"write page prefs without name", [](Preferences& p) { p.WritePagePrefsFile("x"); },
       "can't write page preferences because no filename has been set"},
      {"read page prefs without name",
       [](Preferences& p) {
         p.Filename = kName;
         // With no PagePrefsFilename, reading page preferences gives "" and raises the same alert
         // as ReadFile.
         EXPECT_EQ(p.ReadPagePrefsFile(), "");
       },
       "Can't read preferences because no filename has been set"},
      {"write to a name that is no file name",
       [](Preferences& p) {
         p.Filename = "sub/dir.plist";
         p.Put("k", 1);
         p.WriteFile();
       },
       "couldn't write preferences File"},
  };
  for (const auto& c : cases) {
    alerts.clear();
    Preferences prefs;
    c.act(prefs);
    EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.what;
  }
  // No case leaves a file behind, not even the one with a name and no entries.
  EXPECT_FALSE(std::filesystem::exists(Folder() / kName));
}

TEST_F(PreferencesFileTest, ASaveOverAFileSizeLimitAlertsKeepsTheEarlierFileAndTheProgramGoesOn) {
  Preferences prefs = Named();
  prefs.Put("MainWidth", 287);
  prefs.WriteFile();
  const std::string earlier = FileContent(Folder() / kName).value_or("");
  // The size limit and whatever it triggers stay inside the child. The child reports its alerts,
  // then "|", then whether the oversized save left the earlier file as it was.
  const ChildOutcome outcome = RunInChild([this, &prefs, &earlier] {
    FileSizeLimit limit(1000);
    prefs.Put("Big", std::string(100000, 'x'));
    prefs.WriteFile();
    const std::string kept = FileContent(Folder() / kName) == earlier ? "kept" : "lost";
    prefs.Put("Big", "small again");
    prefs.WriteFile();  // within the limit
    return Join(alerts, "\n") + "|" + kept;
  });
  EXPECT_EQ(outcome.signal, 0) << "the limit's signal ended the program";
  // Exactly one alert: the second, smaller save succeeds, and the parent then reads "small again"
  // from disk.
  EXPECT_EQ(outcome.report, "couldn't write preferences File|kept");
  Preferences read = Named();
  EXPECT_TRUE(read.ReadFile());
  EXPECT_EQ(read.Get("Big", ""), Variant("small again"));
}

TEST_F(PreferencesFileTest, ASettingsFileItsOwnerMadeReadOnlyIsLeftAsItIs) {
  struct Row {
    const char* who;
    bool spareUser;  // else the test's own user: root in CI
    bool folderTakesNoNewFile;
  };
  // The file is made 0444 by its owner, and no save may replace it. The spare-user rows chown the
  // folder and the file so that the permissions bind someone who cannot override them.
  const Row rows[] = {
      {"the test's user", false, false},
      {"the test's user, in a folder that takes no new file", false, true},
      {"a user without the power to override permissions", true, false},
      {"a user without the power to override permissions, in a folder that takes no new file", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.who);
    // Only root can switch to the spare user; any other user is already covered by the first two
    // rows.
    if (row.spareUser && geteuid() != 0) continue;  // the test's user is such a user already
    const std::filesystem::path settings = Folder() / row.who;
    std::filesystem::create_directory(settings);
    WriteFile(settings / kName, "earlier");
    std::filesystem::permissions(settings / kName, std::filesystem::perms(0444));
    if (row.spareUser) {
      // 0711 lets the spare user pass through Folder() to reach its own subfolder.
      std::filesystem::permissions(Folder(), std::filesystem::perms(0711));
      ASSERT_EQ(chown(settings.c_str(), kSpareId, kSpareId), 0);
      ASSERT_EQ(chown((settings / kName).c_str(), kSpareId, kSpareId), 0);
    }
    const auto inSettings = Seams::PreferencesFolder(settings);
    const ChildOutcome outcome = RunInChild([this, &row, &settings] {
      if (row.spareUser && !BecomeSpareUser()) return std::string("could not become the spare user");
      std::optional<ReadOnlyFolder> readOnly;
      // If the folder cannot be made read-only, the child reports "skip" and the row is passed
      // over.
      if (row.folderTakesNoNewFile && !readOnly.emplace(settings).Holds()) return std::string("skip");
      Preferences prefs = Named();
      prefs.Put("MainWidth", 287);
      prefs.WriteFile();
      return Join(alerts, "\n");
    });
    if (outcome.report == "skip") continue;  // this folder cannot be made to refuse new files
    EXPECT_EQ(outcome.report, "couldn't write preferences File");
    EXPECT_EQ(FileContent(settings / kName), "earlier");
    // Mode takes a path relative to Folder(), so the row's folder name is joined in front.
    EXPECT_EQ(Mode(std::filesystem::path(row.who) / kName), 0444u);
  }
}

// Reading goes through the link, and saving writes the link's target. The link itself stays a link
// rather than being replaced by a plain file.
TEST_F(PreferencesFileTest, TheUsersOwnLinkIsFollowed) {
  // A dotfile manager keeps the settings file elsewhere, behind a link.
  std::filesystem::create_directory(Folder() / "dotfiles");
  WriteFile(Folder() / "dotfiles" / kName, "<key>MainWidth</key><string>100</string>");
  std::filesystem::create_symlink(Folder() / "dotfiles" / kName, Folder() / kName);
  Preferences prefs = Named();
  EXPECT_TRUE(prefs.ReadFile());
  EXPECT_EQ(prefs.Get("MainWidth", 0), Variant("100"));
  prefs.Put("MainWidth", 287);
  prefs.WriteFile();
  EXPECT_TRUE(alerts.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(Folder() / kName));
  Preferences read = Named();
  EXPECT_TRUE(read.ReadFile());
  EXPECT_EQ(read.Get("MainWidth", 0), Variant("287"));
  EXPECT_NE(FileContent(Folder() / "dotfiles" / kName)->find("<string>287</string>"), std::string::npos);
}

TEST_F(PreferencesFileTest, AMissingPreferencesFolderIsCreated) {
  // Missing folders several levels deep are created on the first save.
  const auto deeper = Seams::PreferencesFolder(Folder() / "config" / "deeper");
  Preferences prefs = Named();
  prefs.Put("k", "v");
  prefs.WriteFile();
  EXPECT_TRUE(alerts.empty());
  EXPECT_TRUE(Named().ReadFile());

  WriteFile(Folder() / "plain-file", "x");
  // No folder can be made beneath a plain file, so the save and the page-preferences save each
  // raise one alert.
  const auto underAFile = Seams::PreferencesFolder(Folder() / "plain-file" / "sub");
  prefs.WriteFile();
  prefs.PagePrefsFilename = "Page";
  prefs.WritePagePrefsFile("data");
  EXPECT_EQ(alerts, (std::vector<std::string>{"couldn't write preferences File",
                                              "couldn't write page preferences File"}));
}

// No PreferencesFolder override is set here; reading before any write gives "". The text is
// written as it is, without escaping, and reads back with one newline added.
TEST_F(PreferencesFileTest, PagePrefsFileHoldsOneWholeText) {
  Preferences prefs;
  prefs.PagePrefsFilename = "Page.prefs";
  EXPECT_EQ(prefs.ReadPagePrefsFile(), "");
  prefs.WritePagePrefsFile("<key>a</key>\npage & setup");
  EXPECT_EQ(prefs.ReadPagePrefsFile(), "<key>a</key>\npage & setup\n");
  EXPECT_EQ(Mode("Page.prefs"), 0600u);
  EXPECT_TRUE(alerts.empty());
}

TEST_F(PreferencesFileTest, ASmallFileThatDoesNotReachTheDiskAlertsAndKeepsTheEarlierFile) {
  FullFileSystem disk;
  struct Fault {
    const char* what;
    std::filesystem::path folder;
    // hold sets up the fault and keeps it in force while its returned object lives; the full-disk
    // case returns nullptr because filling the disk does the work.
    std::function<std::shared_ptr<void>()> hold;
  };
  std::vector<Fault> faults = {
      {"a file-size limit", Folder(), [] { return std::make_shared<FileSizeLimit>(100); }},
  };
  if (disk.Mounted()) faults.push_back({"a full disk", disk.Path(), [] { return nullptr; }});
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    alerts.clear();
    const auto faultFolder = Seams::PreferencesFolder(fault.folder);
    Preferences prefs = Named();
    prefs.Put("MainWidth", 287);
    prefs.WriteFile();
    const std::string earlier = FileContent(fault.folder / kName).value_or("");
    // The disk is filled only after the first save, so that save has room and there is an earlier
    // file to keep.
    if (fault.folder == disk.Path()) disk.Fill();
    prefs.Put("MainHeight", 300);
    {
      const auto held = fault.hold();
      prefs.WriteFile();
    }
    EXPECT_EQ(alerts, std::vector<std::string>{"couldn't write preferences File"});
    EXPECT_EQ(FileContent(fault.folder / kName), earlier);
  }
  // The skip comes after the loop, so the file-size-limit case has already run when no full disk
  // could be mounted.
  if (!disk.Mounted()) GTEST_SKIP() << "the full disk: " << FullFileSystem::kUnavailable;
}

// The folder refuses new files, yet saving over the existing writable file succeeds without alerts
// and leaves it at mode 0600, readable again afterwards.
TEST_F(PreferencesFileTest, AWritableFileInAFolderThatTakesNoNewFileIsSavedForItsOwnerAlone) {
  WriteFile(Folder() / kName, "earlier");
  std::filesystem::permissions(Folder() / kName, std::filesystem::perms(0644));
  ReadOnlyFolder readOnly(Folder());
  if (!readOnly.Holds()) GTEST_SKIP() << "this folder cannot be made to refuse new files";
  Preferences prefs = Named();
  prefs.Put("MainWidth", 287);
  prefs.WriteFile();
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(Mode(kName), 0600u);
  EXPECT_TRUE(Named().ReadFile());
}
