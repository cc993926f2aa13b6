#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/core/FolderItem.h"
#include "framework/core/TextOutputStream.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {
unsigned Mode(const fs::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class TextOutputStreamTest : public ::testing::Test {
 protected:
  fs::path Path(const char* name) const { return fs::path(mFolder.path().toStdString()) / name; }
  QTemporaryDir mFolder;
};
}  // namespace

TEST_F(TextOutputStreamTest, OwnerOnlyFilesAreNeverOpenToOthers) {
  mode_t previousMask = umask(0);  // the most permissive mask a user could have
  auto fresh = Path("fresh");
  auto stream = FolderItem(fresh).CreateTextFile(FileAccess::OwnerOnly);
  ASSERT_TRUE(stream);
  for (const auto& entry : fs::directory_iterator(fresh.parent_path()))
    EXPECT_EQ(Mode(entry.path()), 0600u) << entry.path();  // also the file written beside it
  stream->WriteLine("secret");
  EXPECT_TRUE(stream->Close());
  EXPECT_EQ(Mode(fresh), 0600u);

  auto existing = Path("existing");
  std::ofstream(existing) << "old";
  fs::permissions(existing, fs::perms(0644));
  stream = FolderItem(existing).CreateTextFile(FileAccess::OwnerOnly);
  ASSERT_TRUE(stream);
  EXPECT_EQ(Mode(existing), 0600u);  // restricted before anything new is written
  stream->Write("new");
  EXPECT_TRUE(stream->Close());
  EXPECT_EQ(Mode(existing), 0600u);
  EXPECT_EQ(Contents(existing), "new");
  umask(previousMask);
}

TEST_F(TextOutputStreamTest, AFailedWriteKeepsTheEarlierFile) {
  auto path = Path("kept");
  std::ofstream(path) << "earlier";
  auto stream = FolderItem(path).CreateTextFile(FileAccess::OwnerOnly);
  ASSERT_TRUE(stream);
  {
    FileSizeLimit limit(64);
    stream->Write(std::string(100000, 'x'));
    EXPECT_FALSE(stream->Close());
  }
  EXPECT_EQ(Contents(path), "earlier");
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(TextOutputStreamTest, CreateAsFolderMakesMissingFolders) {
  FolderItem nested(Path("a") / "b");
  EXPECT_TRUE(nested.CreateAsFolder());
  EXPECT_TRUE(nested.Directory());
  std::ofstream(Path("file")) << "x";
  EXPECT_FALSE(FolderItem(Path("file") / "sub").CreateAsFolder());
}
