// Loading and saving the source list file beside the application.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "framework/core/FolderItem.h"
#include "framework/core/Text.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Fixture for loading and saving the source list; it uses the inherited `folder` and `alerts`.
// SourcesPath is where the tests expect winMain to read and write "sources.txt".
class SourcesFileTest : public GuiTest {
 protected:
  fs::path SourcesPath() const { return fs::path(folder.path().toStdString()) / "sources.txt"; }
  void WriteSources(const std::string& bytes) const { WriteFile(SourcesPath(), bytes); }

  // Reads rows 0 to ListCount()-1 in order, so comparisons check both the row texts and their
  // order.
  static Lines MenuRows(class winMain& w) {
    Lines rows;
    for (int i = 0; i < w.PopupMenu1->ListCount(); ++i) rows.push_back(w.PopupMenu1->List(i));
    return rows;
  }
};

// One load case: `what` labels it in SCOPED_TRACE, `file` is the raw bytes written, `sources` is
// the expected list and `menu` is the expected rows, each being the text before a line's first
// TAB.
struct LoadCase {
  const char* what;
  std::string file;
  Lines sources;
  Lines menu;
};

}  // namespace

// Constructing the window loads the file. Each TAB line is kept whole, including a third field.
// The menu shows only the name, and row 0 is selected.
TEST_F(SourcesFileTest, OpeningTheMainWindowLoadsTheFile) {
  WriteSources("Daily\thttps://example.com/<YYYY>.puz\nWeekly\thttps://example.org/w.puz\thttps://example.org/");
  auto w = winMain();
  EXPECT_EQ(w->sources, (Lines{"Daily\thttps://example.com/<YYYY>.puz",
                               "Weekly\thttps://example.org/w.puz\thttps://example.org/"}));
  EXPECT_EQ(MenuRows(*w), (Lines{"Daily", "Weekly"}));
  EXPECT_EQ(w->PopupMenu1->ListIndex(), 0);
}

TEST_F(SourcesFileTest, KeepsEveryLineWithATabWholeAndDropsTheRest) {
  const LoadCase cases[] = {
      {"LF", "a\tu1\nb\tu2\tr2\nc\tu3\n", {"a\tu1", "b\tu2\tr2", "c\tu3"}, {"a", "b", "c"}},
      {"CR LF, no final line end", "a\tu1\r\nb\tu2\tr2\r\nc\tu3", {"a\tu1", "b\tu2\tr2", "c\tu3"},
       {"a", "b", "c"}},
      {"CR", "a\tu1\rb\tu2\tr2\rc\tu3\r", {"a\tu1", "b\tu2\tr2", "c\tu3"}, {"a", "b", "c"}},
      {"mixed", "a\tu1\r\nb\tu2\tr2\rc\tu3\n", {"a\tu1", "b\tu2\tr2", "c\tu3"}, {"a", "b", "c"}},
      {"blank and TAB-less lines anywhere", "\n\nnotes here\r\n\r\na\tu\n  \n\nb\tu\t\n\nlast note",
       {"a\tu", "b\tu\t"}, {"a", "b"}},
      {"four and more fields", "x\tu\tr\textra\tmore\n", {"x\tu\tr\textra\tmore"}, {"x"}},
      {"a line starting with TAB", "\tu\nn\tv", {"\tu", "n\tv"}, {"", "n"}},
      {"spaces kept", " a \t u \t r \n", {" a \t u \t r "}, {" a "}},
      {"same names twice", "a\tu\na\tv\n", {"a\tu", "a\tv"}, {"a", "a"}},
      {"only TAB-less lines", "one\ntwo\r\n\n", {}, {}},
      {"empty file", "", {}, {}},
  };
  // The window starts with one entry, and every case reloads into that same window. Each
  // expectation therefore also shows that a load replaces the earlier list and does not append to
  // it.
  WriteSources("old\tline\n");
  auto w = winMain();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSources(c.file);
    w->LoadSources();
    EXPECT_EQ(w->sources, c.sources);
    EXPECT_EQ(MenuRows(*w), c.menu);
    // An empty list leaves no selection (-1). Any rows select row 0.
    EXPECT_EQ(w->PopupMenu1->ListIndex(), c.menu.empty() ? -1 : 0);
  }
}

// Bytes outside plain ASCII, both inside a line and at its start, must reach the list unchanged,
// with no conversion of any kind.
TEST_F(SourcesFileTest, BytesOfEachLinePassThroughUnchanged) {
  const std::string line1 = "Caf\xe9 \xff\xfe\thttps://example.com/\x80<DD>.puz";
  const std::string line2 = "\xef\xbb\xbfUTF-8 \xc3\xa9\thttps://example.org/x\t\x01ref";
  WriteSources(line1 + "\r\n" + line2);
  auto w = winMain();
  EXPECT_EQ(w->sources, (Lines{line1, line2}));
  EXPECT_EQ(w->PopupMenu1->ListCount(), 2);
}

// A first load with no file leaves the window empty. Each later failing load (removed file, a
// folder at the path, an application folder that does not exist) must leave the list, the rows and
// the selection untouched.
TEST_F(SourcesFileTest, AMissingOrUnreadableFileChangesNothing) {
  auto w = winMain();
  EXPECT_TRUE(w->sources.empty());
  EXPECT_EQ(w->PopupMenu1->ListCount(), 0);

  WriteSources("a\tu\nb\tv\n");
  w->LoadSources();
  // With row 1 selected, a failed load can be told apart from a reload, which would select row 0
  // again.
  w->PopupMenu1->SetListIndex(1);
  const Lines loaded{"a\tu", "b\tv"};

  fs::remove(SourcesPath());
  w->LoadSources();
  EXPECT_EQ(w->sources, loaded);
  EXPECT_EQ(MenuRows(*w), (Lines{"a", "b"}));
  EXPECT_EQ(w->PopupMenu1->ListIndex(), 1);

  fs::create_directory(SourcesPath());
  w->LoadSources();
  EXPECT_EQ(w->sources, loaded);
  EXPECT_EQ(w->PopupMenu1->ListIndex(), 1);
  fs::remove(SourcesPath());

  // While `missing` lives, the application folder is a nested path that does not exist. The
  // earlier folder at SourcesPath was removed just before.
  const auto missing = Seams::ApplicationFolder(SourcesPath() / "no" / "such" / "folder");
  w->LoadSources();
  EXPECT_EQ(w->sources, loaded);
  EXPECT_EQ(w->PopupMenu1->ListIndex(), 1);
}

TEST_F(SourcesFileTest, LoadingAgainRebuildsTheMenuAndSelectsRowZero) {
  WriteSources("a\tu\nb\tv\nc\tw");
  auto w = winMain();
  w->PopupMenu1->SetListIndex(2);
  // Counts calls made while it lives. Three lines give 3 + 3 = 6.
  const Seams::BackgroundTaskCounter passes;
  w->LoadSources();
  EXPECT_EQ(MenuRows(*w), (Lines{"a", "b", "c"}));
  EXPECT_EQ(w->PopupMenu1->ListIndex(), 0);
  EXPECT_EQ(passes.Calls(), 3 + 3) << "once per line read and once per row";
}

// The lines are joined with EndOfLine and have no trailing one, so an empty list writes an empty
// file. There is one counted call per line written.
TEST_F(SourcesFileTest, SaveWritesTheLinesWithoutAFinalLineEnd) {
  auto w = winMain();
  const Lines cases[] = {
      {"a\tu\t", "Caf\xe9\thttps://example.com/\xff\tr", "x\ty\tz\tw", "\tno name"},
      {"only\tline\t"},
      {},
  };
  for (const Lines& list : cases) {
    w->sources = list;
    const Seams::BackgroundTaskCounter passes;
    w->SaveSources();
    EXPECT_EQ(FileContent(SourcesPath()), Join(list, EndOfLine));
    EXPECT_EQ(passes.Calls(), static_cast<long>(list.size()));

    // Changing the list first means a load that silently failed would not pass the round-trip
    // check.
    w->sources = {"something\telse"};
    w->LoadSources();
    EXPECT_EQ(w->sources, list) << "a save followed by a load gives back the same list";
  }
}

// When a file already exists, a save keeps the lines that are not in the list (notes and blank
// lines) in place and rewrites every line end as EndOfLine. The input splits into note, line1, "",
// line2, "last note" and a final empty piece after the last line end, which gives the six pieces
// of `saved`. A second load and save must give the same bytes.
TEST_F(SourcesFileTest, AFileFromAnotherEditorSavesBackWithEveryLineInItsPlace) {
  const std::string line1 = "Caf\xe9\thttps://example.com/<YY><MM><DD>.puz";
  const std::string line2 = "Other\thttps://example.org/get?d=<D>\thttps://example.org/ \t";
  const std::string note = "# weekly ones: name  https://example.net/w.puz";
  WriteSources(note + "\r\n" + line1 + "\r\n\r\n" + line2 + "\rlast note\n");
  auto w = winMain();
  EXPECT_EQ(w->sources, (Lines{line1, line2}));
  const std::string saved = Join({note, line1, "", line2, "last note", ""}, EndOfLine);
  EXPECT_TRUE(w->SaveSources());
  EXPECT_EQ(FileContent(SourcesPath()), saved);
  w->LoadSources();
  EXPECT_TRUE(w->SaveSources());
  EXPECT_EQ(FileContent(SourcesPath()), saved);
  EXPECT_TRUE(alerts.empty());
}

// Each failing save returns false, keeps the earlier bytes and leaves no extra entry in the
// folder. Each one adds one alert, which gives three in total.
TEST_F(SourcesFileTest, ASaveThatCannotWriteKeepsTheEarlierFile) {
  const std::string earlier = "a\tu\nb\tv";
  WriteSources(earlier);
  auto w = winMain();
  w->sources = {"edited\tline"};

  {  // The disk fills up halfway through the new content.
    w->sources.push_back("long\t" + std::string(100000, 'x'));
    // The limit holds only within this block. The 100000-byte line makes the write cross 64 bytes
    // partway through.
    FileSizeLimit limit(64);
    EXPECT_FALSE(w->SaveSources());
  }
  EXPECT_EQ(FileContent(SourcesPath()), earlier);
  EXPECT_EQ(CountEntries(folder.path().toStdString()), 1) << "nothing left beside the file";

  // The OK of the Sources window loads right after saving: the earlier
  // list comes back.
  w->LoadSources();
  EXPECT_EQ(w->sources, (Lines{"a\tu", "b\tv"}));

  // The application's folder is a plain file: no item can be made in it.
  const fs::path plain = fs::path(folder.path().toStdString()) / "plain";
  WriteFile(plain, "x");
  {
    // Points the application folder at a regular file, so no entry can be created inside it.
    const auto inPlainFile = Seams::ApplicationFolder(plain);
    EXPECT_FALSE(w->SaveSources());
    EXPECT_EQ(FileContent(plain), "x");
  }

  // "sources.txt" is a folder with something in it.
  fs::remove(SourcesPath());
  // The target path is now a non-empty folder. The save must neither remove it nor write into its
  // contents.
  fs::create_directory(SourcesPath());
  WriteFile(SourcesPath() / "keep", "k");
  EXPECT_FALSE(w->SaveSources());
  EXPECT_EQ(FileContent(SourcesPath() / "keep"), "k");
  EXPECT_EQ(alerts, Lines(3, "couldn't write sources File"));
}

TEST_F(SourcesFileTest, ASmallListThatDoesNotReachTheDiskLeavesTheFileAndTheMenuAsTheyWere) {
  FullFileSystem disk;
  // A fault to apply around one save: `folder` is where "sources.txt" lives, and `hold` returns an
  // object that keeps the fault active while it is held. The full disk needs no holder because it
  // is filled beforehand.
  struct Fault {
    const char* what;
    fs::path folder;
    std::function<std::shared_ptr<void>()> hold;
  };
  std::vector<Fault> faults = {
      {"a file-size limit", folder.path().toStdString(),
       [] { return std::make_shared<FileSizeLimit>(10); }},
  };
  // The full-disk case is added only when FullFileSystem could be mounted.
  if (disk.Mounted()) faults.push_back({"a full disk", disk.Path(), [] { return nullptr; }});
  const std::string earlier = "a\tu\nb\tv";
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    const auto faultFolder = Seams::ApplicationFolder(fault.folder);
    WriteFile(fault.folder / "sources.txt", earlier);
    // The disk is filled after the earlier file is written, so only the new write fails.
    if (fault.folder == disk.Path()) disk.Fill();
    auto w = winMain();
    w->sources = {"edited\thttps://example.com/<YYYY>.puz\t"};
    // Cleared so that each fault's single alert is checked on its own.
    alerts.clear();
    {
      const auto held = fault.hold();
      EXPECT_FALSE(w->SaveSources());
    }
    EXPECT_EQ(alerts, Lines{"couldn't write sources File"});
    EXPECT_EQ(FileContent(fault.folder / "sources.txt"), earlier);
    w->LoadSources();
    EXPECT_EQ(w->sources, (Lines{"a\tu", "b\tv"}));
    EXPECT_EQ(MenuRows(*w), (Lines{"a", "b"}));
    // Closed so that each fault starts with a freshly opened window.
    w->Close();
  }
  // The skip is reported only after the file-size case has already run and been checked.
  if (!disk.Mounted()) GTEST_SKIP() << "the full disk: " << FullFileSystem::kUnavailable;
}

// The folder refuses new entries, but "sources.txt" itself stays writable. The save is expected to
// succeed and to replace the content of the existing file.
TEST_F(SourcesFileTest, AWritableFileInAFolderThatTakesNoNewFileIsSaved) {
  WriteSources("a\tu\nb\tv\nc\tw");
  auto w = winMain();
  ReadOnlyFolder readOnly(folder.path().toStdString());
  if (!readOnly.Holds()) GTEST_SKIP() << "this folder cannot be made to refuse new files";
  w->sources = {"edited\tline\t"};
  EXPECT_TRUE(w->SaveSources());
  EXPECT_EQ(FileContent(SourcesPath()), "edited\tline\t");
  EXPECT_TRUE(alerts.empty());
  w->LoadSources();
  EXPECT_EQ(MenuRows(*w), (Lines{"edited"}));
}
