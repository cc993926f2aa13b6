// Reading and replacing whole text files, and the text helpers that split
// them into lines and fields.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <optional>

#include "framework/core/FolderItem.h"
#include "framework/core/Text.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/testing/Seams.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Each byte value from 0 to 255 once, including NUL and bytes that are not valid UTF-8.
std::string AllBytes() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

// Gives each test its own temporary folder, which goes away with the fixture; SetUp fails the test
// if the folder could not be made.
class TextFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
  fs::path Dir() const { return fs::path(mDir.path().toStdString()); }
  QTemporaryDir mDir;
};

}  // namespace

TEST(TextLines, SplitKeepsEmptyPartsAndNthFieldCountsFromOne) {
  // A trailing separator yields a final empty field, and empty input yields one empty field rather
  // than none.
  EXPECT_EQ(Split("a\n\nb\n", "\n"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(Split("", "\n"), (std::vector<std::string>{""}));
  EXPECT_EQ(Split("a\r\nb", "\r\n"), (std::vector<std::string>{"a", "b"}));
  // Fields count from 1: a leading tab makes field 1 empty, and the spaces around a field are
  // kept.
  EXPECT_EQ(NthField("\tname", "\t", 1), "");
  EXPECT_EQ(NthField("name", "\t", 1), "name");
  EXPECT_EQ(NthField(" a \t b ", "\t", 2), " b ");
}

TEST(TextLines, ReplaceLineEndingsTakesEveryKindAndMixture) {
  // \r\n, \r and \n each count as one ending, but \n\r counts as two, so "c\n\rd" becomes
  // "c\n\nd".
  EXPECT_EQ(ReplaceLineEndings("a\r\rb\r\n\nc\n\rd\r", "\n"), "a\n\nb\n\nc\n\nd\n");
  EXPECT_EQ(ReplaceLineEndings("a\nb", "\r\n"), "a\r\nb");
  // Bytes that are not valid UTF-8 and contain no line ending come back unchanged.
  EXPECT_EQ(ReplaceLineEndings("\xff\xfe\t\x80", "\n"), "\xff\xfe\t\x80");
}

TEST_F(TextFile, ApplicationFolderSeamAndChildItems) {
  FolderItemPtr folder;
  {
    // The seam lasts only for this block, yet the item obtained inside it keeps the overridden
    // path afterwards.
    const auto seam = Seams::ApplicationFolder(Dir());
    folder = GetFolderItem("");
  }
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->Path(), Dir());
  auto child = folder->Child("sources.txt");
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(child->Exists());
  // A missing file opens as nil, not as an empty stream.
  EXPECT_EQ(child->OpenAsTextFile(), nullptr);
  WriteFile(Dir() / "sources.txt", "");
  EXPECT_TRUE(child->Exists());

  // Once the seam has ended, the real application folder is returned, and it is a directory.
  auto application = GetFolderItem("");
  ASSERT_NE(application, nullptr);
  EXPECT_TRUE(application->Directory());
}

TEST_F(TextFile, BytesPassThroughWritingAndReadingUnchanged) {
  auto item = std::make_shared<FolderItem>(Dir() / "bytes.txt");
  // The line endings after the raw bytes show that nothing is translated on writing or on reading.
  const std::string bytes = AllBytes() + "\r\nend\r";
  auto out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write(bytes);
  EXPECT_TRUE(out->Close());
  EXPECT_EQ(FileContent(item->Path()), bytes);

  auto in = item->OpenAsTextFile();
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->ReadAll(), bytes);
  in->Close();
}

TEST_F(TextFile, CreateTextFileReplacesTheContentAndMayLeaveItEmpty) {
  auto item = std::make_shared<FolderItem>(Dir() / "list.txt");
  WriteFile(item->Path(), "a much longer earlier content\n");
  // 04750 combines set-user-ID with rwxr-x---.
  fs::permissions(item->Path(), fs::perms(04750));
  auto out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("new");
  EXPECT_EQ(FileContent(item->Path()), "a much longer earlier content\n") << "replaced before Close";
  EXPECT_TRUE(out->Close());
  EXPECT_EQ(FileContent(item->Path()), "new");
  EXPECT_EQ(fs::status(item->Path()).permissions(), fs::perms(0750))
      << "the earlier file's permissions, without set-user-ID";

  // An empty save through the same item still succeeds and leaves a zero-byte file, not a missing
  // one.
  out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("");
  EXPECT_TRUE(out->Close());
  EXPECT_TRUE(item->Exists());
  EXPECT_EQ(fs::file_size(item->Path()), 0u);
}

TEST_F(TextFile, ALinkedFileIsReplacedWhereItLies) {
  fs::create_directory(Dir() / "elsewhere");
  WriteFile(Dir() / "elsewhere" / "real.txt", "earlier");
  // The relative target resolves against the link's folder, giving Dir()/elsewhere/real.txt.
  fs::create_symlink("elsewhere/real.txt", Dir() / "list.txt");
  auto out = std::make_shared<FolderItem>(Dir() / "list.txt")->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("new");
  EXPECT_TRUE(out->Close());
  // The link stays a link; only the file it points to gets the new content.
  EXPECT_TRUE(fs::is_symlink(Dir() / "list.txt"));
  EXPECT_EQ(FileContent(Dir() / "elsewhere" / "real.txt"), "new");
}

TEST_F(TextFile, AFifoIsNeitherReadNorWrittenAndNothingWaitsOnIt) {
  // Opening a FIFO waits for its other end: none ever comes here.
  struct Case {
    const char* what;
    const char* name;
    bool folderTakesNoNewFile;  // the save then rewrites a file in place
  };
  const Case cases[] = {
      {"a FIFO", "fifo", false},
      {"a link to a FIFO", "link", false},
      {"a FIFO in a folder that takes no new file", "fifo", true},
  };
  // Mode 0600; without the FIFO the test cannot go on, so a failure ends it.
  ASSERT_EQ(mkfifo((Dir() / "fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", Dir() / "link");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<ReadOnlyFolder> readOnly;
    // emplace runs only in the read-only case, and the folder stays read-only until readOnly
    // leaves scope at the end of the iteration.
    if (c.folderTakesNoNewFile && !readOnly.emplace(Dir()).Holds())
      GTEST_SKIP() << "this folder cannot be made to refuse new files";
    FolderItem item(Dir() / c.name);
    EXPECT_TRUE(item.Exists());
    EXPECT_EQ(item.OpenAsTextFile(), nullptr);
    EXPECT_EQ(item.CreateTextFile(), nullptr);
    // The FIFO itself must still be there, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(Dir() / "fifo"));
  }
  // Only the FIFO and its link remain; no temporary file is left.
  EXPECT_EQ(CountEntries(Dir()), 2);
}

TEST_F(TextFile, CreateTextFileGivesNilWhereNoFileCanBeMade) {
  // Both hold even for a user whom permission bits do not stop.
  WriteFile(Dir() / "plain", "x");
  // No path can exist under a regular file, and the file must keep its content.
  auto underAFile = std::make_shared<FolderItem>(Dir() / "plain" / "list.txt");
  EXPECT_EQ(underAFile->CreateTextFile(), nullptr);
  EXPECT_EQ(FileContent(Dir() / "plain"), "x");

  fs::create_directory(Dir() / "folder");
  WriteFile(Dir() / "folder" / "inside", "y");
  // A folder is neither replaced nor opened, and its contents survive.
  auto aFolder = std::make_shared<FolderItem>(Dir() / "folder");
  EXPECT_EQ(aFolder->CreateTextFile(), nullptr);
  EXPECT_EQ(aFolder->OpenAsTextFile(), nullptr);
  EXPECT_EQ(FileContent(Dir() / "folder" / "inside"), "y");
}

TEST_F(TextFile, AFileMadeWhileTheNewContentIsWrittenIsReplaced) {
  auto item = std::make_shared<FolderItem>(Dir() / "list.txt");
  auto out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("new");
  // Another writer creates the target after CreateTextFile; Close must still put "new" in place
  // and leave nothing beside it.
  WriteFile(item->Path(), "made meanwhile");
  EXPECT_TRUE(out->Close());
  EXPECT_EQ(FileContent(item->Path()), "new");
  EXPECT_EQ(CountEntries(Dir()), 1);
}

TEST_F(TextFile, AFailedReplacementKeepsTheEarlierFileWhole) {
  fs::create_directory(Dir() / "sub");
  auto item = std::make_shared<FolderItem>(Dir() / "sub" / "list.txt");
  WriteFile(item->Path(), "earlier");
  auto out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("later");
  // The target turns into a folder before the new content can take its
  // place: the replacement fails and says so.
  fs::remove(item->Path());
  fs::create_directory(item->Path());
  // A file inside lets the check after Close show that the folder's contents were left alone.
  WriteFile(item->Path() / "keep", "k");
  EXPECT_FALSE(out->Close());
  EXPECT_EQ(FileContent(item->Path() / "keep"), "k");
  EXPECT_EQ(CountEntries(Dir() / "sub"), 1) << "no temporary file left beside the target";
}
