/*
 * Tests how text saves replace files by way of new content written beside the target, including
 * when things go wrong. ExpectSavesFail saves short and long texts, in named and unnamed mode,
 * while a fault holds. It checks that each save fails, that the earlier content stays byte for
 * byte, and that nothing is left beside it. Other tests cover owner-only modes under a zero umask,
 * folders that refuse new files and have their files rewritten in place, and the longest file
 * name. Further tests kill saves in child processes and check which leftover hidden files a later
 * save removes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "framework/core/AtomicFile.h"
#include "framework/core/FolderItem.h"
#include "framework/core/TextOutputStream.h"
#include "framework/testing/Seams.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/ReadOnlyFolder.h"

namespace fs = std::filesystem;

namespace {
// Returns only the permission bits, with type and set-ID bits masked off, or 0 when stat fails, so
// a missing file fails any 0600 check.
unsigned Mode(const fs::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

// Returns the whole file as bytes; a missing or unreadable file gives an empty string.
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


TEST_F(TextOutputStreamTest, OwnerOnlyFilesAreNeverOpenToOthers) {
  // With a zero mask nothing is taken away by the mask, so the 0600 checked below has to come from
  // the save itself.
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
  // Starts readable by group and others, so 0600 afterwards shows the mode was narrowed.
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

// Replaces an earlier file in folder with texts a few hundred bytes long
// and longer than any buffer, with new files unnamed and named, while
// fault() holds: every save must fail and leave the earlier file, byte for
// byte, and nothing beside it.
void ExpectSavesFail(const fs::path& folder, const std::function<std::shared_ptr<void>()>& fault) {
  // Every save in this loop targets the same file, which the caller has already filled with
  // "earlier".
  const fs::path path = folder / "kept";
  for (const bool unnamed : {true, false}) {
    // A text of 300 bytes and one of 1 << 20 = 1048576 bytes.
    for (const size_t size : {size_t{300}, size_t{1} << 20}) {
      SCOPED_TRACE((unnamed ? "unnamed, " : "named, ") + std::to_string(size) + " bytes");
      // Sets unnamed or named new files for this save only, until naming leaves scope.
      const auto naming = Seams::UnnamedFiles(unnamed);
      auto stream = FolderItem(path).CreateTextFile(FileAccess::OwnerOnly);
      ASSERT_TRUE(stream);
      {
        // The fault begins after the stream has opened, so only writing or closing can fail, and
        // it ends before the folder is checked.
        const auto faulty = fault();
        stream->Write(std::string(size, 'x'));
        EXPECT_FALSE(stream->Close());
      }
      EXPECT_EQ(Contents(path), "earlier");
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
      // A .filler entry is left out of the comparison; apart from it only "kept" may remain.
      std::erase(names, ".filler");
      EXPECT_EQ(names, std::vector<std::string>{"kept"});
    }
  }
}
}  // namespace

TEST_F(TextOutputStreamTest, ASaveOverAFileSizeLimitFailsAndKeepsTheEarlierFile) {
  std::ofstream(Path("kept")) << "earlier";
  // Path("") joins an empty name and so gives the folder itself; the limit of 100 bytes is below
  // both text sizes.
  ExpectSavesFail(Path(""), [] { return std::make_shared<FileSizeLimit>(100); });
}

TEST_F(TextOutputStreamTest, ASaveOnAFullDiskFailsAndKeepsTheEarlierFile) {
  FullFileSystem disk;
  if (!disk.Mounted()) GTEST_SKIP() << FullFileSystem::kUnavailable;
  std::ofstream(disk.Path() / "kept") << "earlier";
  // Filled after "earlier" is written, so the full disk is the fault and the fault function
  // returns nullptr.
  disk.Fill();
  ExpectSavesFail(disk.Path(), [] { return nullptr; });
}

TEST_F(TextOutputStreamTest, AFolderThatTakesNoNewFileHasItsFilesRewrittenInPlace) {
  std::ofstream(Path("settings")) << "an earlier and longer content";
  fs::permissions(Path("settings"), fs::perms(0644));
  // Made after settings exists; Holds() is false where the folder cannot be made to refuse new
  // files.
  ReadOnlyFolder readOnly(Path(""));
  if (!readOnly.Holds()) GTEST_SKIP() << "this folder cannot be made to refuse new files";

  auto stream = FolderItem(Path("settings")).CreateTextFile(FileAccess::OwnerOnly);
  ASSERT_TRUE(stream);
  // Narrowed to 0600 as soon as the stream opens, before anything is written.
  EXPECT_EQ(Mode(Path("settings")), 0600u);
  stream->Write("new");
  EXPECT_TRUE(stream->Close());
  EXPECT_EQ(Contents(Path("settings")), "new");
  EXPECT_EQ(Mode(Path("settings")), 0600u);

  {  // Room for a longer text is claimed before any earlier byte is touched.
    // Uses default access this time; 1 MiB under a 100-byte limit must fail and leave "new"
    // intact.
    stream = FolderItem(Path("settings")).CreateTextFile();
    ASSERT_TRUE(stream);
    FileSizeLimit limit(100);
    stream->Write(std::string(1 << 20, 'x'));
    EXPECT_FALSE(stream->Close());
  }
  EXPECT_EQ(Contents(Path("settings")), "new");
  // No new file can be made here, so a target that does not exist gives nil.
  EXPECT_EQ(FolderItem(Path("absent")).CreateTextFile(), nullptr);
  // Only settings remains in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("")), fs::directory_iterator()), 1);
}

TEST_F(TextOutputStreamTest, ANameOfTheLongestLengthIsSaved) {
  // The longest name the system allows for one entry; the save must still succeed in both naming
  // modes.
  const std::string name(NAME_MAX, 'n');
  for (const bool unnamed : {true, false}) {
    const auto naming = Seams::UnnamedFiles(unnamed);
    auto stream = FolderItem(Path(name.c_str())).CreateTextFile();
    ASSERT_TRUE(stream);
    stream->Write(unnamed ? "unnamed" : "named");
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(Contents(Path(name.c_str())), unnamed ? "unnamed" : "named");
  }
}

TEST_F(TextOutputStreamTest, AKilledSaveLeavesNothingThatOutlivesIt) {
  struct Kill {
    const char* when;
    bool unnamed;
    bool completed;  // all bytes written, the new content waits beside its place
    bool leftover;   // what the killed process leaves until the next save
  };
  const Kill kills[] = {
      {"while writing an unnamed file", true, false, false},
      {"while writing a named file", false, false, true},
      {"after completing an unnamed file", true, true, true},
      {"after completing a named file", false, true, true},
  };
  for (const Kill& kill : kills) {
    SCOPED_TRACE(kill.when);
    QTemporaryDir folder;
    const fs::path path = fs::path(folder.path().toStdString()) / "kept";
    std::ofstream(path) << "earlier";
    // The child kills itself with SIGKILL once its steps succeed; it reaches _exit(1) only if a
    // step failed, which WIFSIGNALED then reports.
    const pid_t child = fork();
    if (child == 0) {
      const auto naming = Seams::UnnamedFiles(kill.unnamed);
      auto file = AtomicFile::Create(path, LinkHandling::Follow);
      const std::string bytes(1 << 20, 'x');
      // Completed cases call Complete after the 1 MiB write and before the kill.
      if (file && file->Write(bytes.data(), bytes.size()) && (!kill.completed || file->Complete()))
        raise(SIGKILL);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not write";
    EXPECT_EQ(Contents(path), "earlier");
    // As the table says, an unnamed file killed while writing leaves only "kept" (one entry);
    // every other case leaves one extra entry (two).
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()),
              kill.leftover ? 2 : 1);

    auto stream = FolderItem(path).CreateTextFile();  // the next save here removes the leftover
    ASSERT_TRUE(stream);
    stream->Write("later");
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(Contents(path), "later");
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
  }
}

TEST_F(TextOutputStreamTest, OnlyWhatAnEndedProcessOfThisSystemLeftIsRemoved) {
  // A real leftover: new content that a killed process completed under a
  // hidden name beside its target.
  const fs::path path = Path("kept");
  std::ofstream(path) << "earlier";
  // The same setup as the killed saves above, using a named new file and three bytes.
  const ChildOutcome kill = RunInChild([&path] {
    const auto naming = Seams::UnnamedFiles(false);
    auto file = AtomicFile::Create(path, LinkHandling::Follow);
    if (file && file->Write("new", 3) && file->Complete()) raise(SIGKILL);
    return std::string("the child could not write");
  });
  ASSERT_EQ(kill.signal, SIGKILL) << kill.report;
  std::string leftover;
  for (const auto& entry : fs::directory_iterator(Path("")))
    if (entry.path() != path) leftover = entry.path().filename();
  // ".atomicfile-<boot>-<PID namespace>-<pid>-<start time>-<serial>"
  std::vector<std::string> fields;
  std::istringstream split(leftover);
  // Splits on '-' into the six fields shown above; field 0 is ".atomicfile".
  for (std::string field; std::getline(split, field, '-');) fields.push_back(field);
  ASSERT_EQ(fields.size(), 6u) << leftover;
  // Rebuilds the leftover's name with one field replaced, e.g. with(3, "42") puts 42 in the pid
  // field.
  const auto with = [&fields](size_t index, const std::string& value) {
    std::vector<std::string> changed = fields;
    changed[index] = value;
    std::string name = changed[0];
    for (size_t i = 1; i < changed.size(); ++i) name += "-" + changed[i];
    return name;
  };
  std::string otherBoot = fields[1];
  // Changes the first character between '0' and '1', so the boot field is no longer this boot's.
  otherBoot[0] = otherBoot[0] == '0' ? '1' : '0';

  // This process's own new content, waiting in another folder.
  QTemporaryDir elsewhere;
  const auto naming = Seams::UnnamedFiles(false);
  // Created and never completed: a named new file belonging to this live process.
  const auto waiting = AtomicFile::Create(fs::path(elsewhere.path().toStdString()) / "mine",
                                          LinkHandling::Follow);
  ASSERT_TRUE(waiting);
  const std::string mine = fs::directory_iterator(elsewhere.path().toStdString())->path().filename();
  // It starts with ".atomicfile-", the same as the leftovers.
  ASSERT_EQ(mine.rfind(".atomicfile-", 0), 0u);

  struct Name {
    const char* what;
    std::string name;
    bool removed;
  };
  const std::vector<Name> names = {
      {"the killed process's", leftover, true},
      {"a process that has ended, its id now another's", with(3, std::to_string(getpid())), true},
      {"a live process's", mine, false},
      {"from another boot", with(1, otherBoot), false},
      {"from another PID namespace", with(2, fields[2] + "1"), false},
      {"a user's file or a download named as leftovers once were",
       ".atomicfile-" + fields[3] + "-1", false},
  };
  for (const Name& name : names) std::ofstream(Path("") / name.name) << name.what;
  auto stream = FolderItem(path).CreateTextFile();  // the first save here looks the folder through
  ASSERT_TRUE(stream);
  stream->Write("later");
  EXPECT_TRUE(stream->Close());
  EXPECT_EQ(Contents(path), "later");
  // Each file must be gone exactly when the table marks it as removed.
  for (const Name& name : names) EXPECT_EQ(fs::exists(Path("") / name.name), !name.removed) << name.what;
}

TEST_F(TextOutputStreamTest, CreateAsFolderMakesMissingFolders) {
  FolderItem nested(Path("a") / "b");
  // Makes both missing levels, a and then a/b.
  EXPECT_TRUE(nested.CreateAsFolder());
  EXPECT_TRUE(nested.Directory());
  std::ofstream(Path("file")) << "x";
  // Nothing can be made under a regular file, so this fails.
  EXPECT_FALSE(FolderItem(Path("file") / "sub").CreateAsFolder());
}
