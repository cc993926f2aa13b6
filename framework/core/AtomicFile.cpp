#include "framework/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "framework/core/RegularFile.h"
#include "framework/testing/SeamState.h"

namespace fs = std::filesystem;

namespace {
// New content waiting beside its target is called
// ".atomicfile-<boot>-<namespace>-<pid>-<start>-<n>": the boot's id and the
// PID namespace's number, then the process's id and start time (clock ticks
// since the boot), and a serial number. Only a name that carries this boot
// and namespace and a process that has ended is what a crashed process left:
// any other, a user's file or a live process's elsewhere (in a container, on
// another host sharing the folder), stays. A target name of the longest
// length allowed takes this name beside it, as both are names of their own.
const std::string kPrefix = ".atomicfile-";
unsigned gSerial = 0;

// The boot and the PID namespace, as they appear in the names; "" where
// /proc does not tell them.
const std::string& ThisSystem() {
  static const std::string system = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(in, boot);
    std::erase(boot, '-');
    struct stat pidNamespace {};
    if (boot.empty() || stat("/proc/self/ns/pid", &pidNamespace) != 0) return std::string();
    return boot + "-" + std::to_string(pidNamespace.st_ino);
  }();
  return system;
}

// When process pid started, in clock ticks since the boot (the 22nd field
// of its /proc stat line); "" when it cannot be read.
std::string StartTime(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  const size_t nameEnd = line.rfind(')');  // the command name may hold anything
  if (nameEnd == std::string::npos) return {};
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string field;
  for (int number = 3; number <= 22; ++number)
    if (!(fields >> field)) return {};
  return field;
}

fs::path NextTemporary(const fs::path& folder) {
  static pid_t started = 0;  // the process that startTime is of: a forked one has its own
  static std::string startTime;
  if (started != getpid()) {
    started = getpid();
    startTime = StartTime(started);
  }
  return folder / (kPrefix + ThisSystem() + "-" + std::to_string(started) + "-" + startTime + "-" +
                   std::to_string(++gSerial));
}

struct Maker {
  pid_t pid;
  std::string startTime;
};

// The process of this boot and namespace that made name; nullopt for any
// other name.
std::optional<Maker> Owner(const std::string& name) {
  const std::string ours = kPrefix + ThisSystem() + "-";
  if (ThisSystem().empty() || name.rfind(ours, 0) != 0) return std::nullopt;
  std::vector<std::string> fields;  // pid, start time, serial number
  std::istringstream rest(name.substr(ours.size()));
  for (std::string field; std::getline(rest, field, '-');) fields.push_back(field);
  const auto number = [](const std::string& field) {
    return !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
  };
  if (fields.size() != 3 || !std::all_of(fields.begin(), fields.end(), number) ||
      fields[0].size() > 9 || name.back() == '-')
    return std::nullopt;
  return Maker{static_cast<pid_t>(std::stol(fields[0])), fields[1]};
}

// Whether the process that made a name has ended: none has its id now, or
// the one that has started at another time.
bool Ended(const Maker& maker) {
  if (kill(maker.pid, 0) != 0 && errno == ESRCH) return true;
  const std::string now = StartTime(maker.pid);
  return !now.empty() && now != maker.startTime;
}

// Removes the new content that processes which have ended left in folder
// (a crash between writing it and putting it in place). Each folder is
// looked through once per process, so making many files in one folder
// stays linear.
void RemoveLeftovers(const fs::path& folder) {
  static std::set<fs::path> lookedThrough;
  if (!lookedThrough.insert(folder).second) return;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::optional<Maker> maker = Owner(it->path().filename().string());
    if (maker && Ended(*maker)) unlink(it->path().c_str());
  }
}
}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::Create(const fs::path& name, LinkHandling links,
                                               FileAccess access) {
  fs::path target = name;
  struct stat earlier {};
  bool exists = lstat(name.c_str(), &earlier) == 0;
  // A name the file system cannot hold (too long, say) fails now, not once
  // the content is written.
  if (!exists && errno != ENOENT) return nullptr;
  if (exists && S_ISLNK(earlier.st_mode) && links == LinkHandling::Follow) {
    std::error_code error;
    target = fs::weakly_canonical(name, error);
    if (error) target = name;
    exists = stat(target.c_str(), &earlier) == 0;
  }
  if (exists && S_ISDIR(earlier.st_mode)) {
    errno = EISDIR;
    return nullptr;
  }
  // What stands at the target stays when its owner made it read-only, and,
  // unless the name itself is replaced, when it is no regular file (a FIFO,
  // a device: what the user put there, which could not take the content).
  const bool regular = exists && S_ISREG(earlier.st_mode);
  if (exists && (regular || links == LinkHandling::Follow)) {
    if (!regular || !OwnerMayWrite(earlier)) {
      errno = regular ? EACCES : EINVAL;
      return nullptr;
    }
    if (::access(target.c_str(), W_OK) != 0) return nullptr;
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  RemoveLeftovers(folder);
  const unsigned mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  auto file = std::unique_ptr<AtomicFile>(new AtomicFile(target, folder));
  file->mReplacing = exists;
  // An unnamed file is reached through /proc until it is linked. File
  // systems without unnamed files refuse them in one of these ways.
  static const bool withProc = ::access("/proc/self/fd", F_OK) == 0;
  const bool unnamed = Seams::Current().unnamedFiles && withProc;
  file->mDescriptor = unnamed ? open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
  if (file->mDescriptor < 0 && (!unnamed || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
    file->mDescriptor = file->OpenNamed(mode);
  if (file->mDescriptor < 0) return nullptr;
  if (regular && access == FileAccess::Default &&
      fchmod(file->mDescriptor, earlier.st_mode & 0777) != 0) {
    const int failure = errno;
    file.reset();
    errno = failure;
  }
  return file;
}

AtomicFile::AtomicFile(fs::path target, fs::path folder)
    : mTarget(std::move(target)), mFolder(std::move(folder)) {}

AtomicFile::~AtomicFile() { Discard(); }

int AtomicFile::OpenNamed(unsigned mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path name = NextTemporary(mFolder);
    const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor >= 0) mTemporary = name;
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

bool AtomicFile::Write(const char* data, size_t size) {
  while (!mFailed && size > 0) {
    const ssize_t written = write(mDescriptor, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      mFailed = true;
      break;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return !mFailed;
}

// Links the unnamed file, through its /proc entry, under a fresh hidden name
// beside the target.
bool AtomicFile::NameUnnamed() {
  const fs::path unnamed = fs::path("/proc/self/fd") / std::to_string(mDescriptor);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path name = NextTemporary(mFolder);
    if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      mTemporary = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Everything that can fail happens here, so that Commit is left with a
// rename alone: new content that will replace an earlier file is flushed to
// the disk first (so that not even a power cut can lose both; a new file is
// not, as nothing earlier is at stake and a run of many files stays fast),
// the content gets its hidden name beside the target and is closed, and the
// target must still be something a file can replace.
bool AtomicFile::Complete() {
  if (mFailed) return false;
  if (mComplete) return true;
  struct stat target {};
  if (mReplacing && fsync(mDescriptor) != 0) return Fail();
  // A named file is gone when its folder was removed meanwhile.
  if (mTemporary.empty() ? !NameUnnamed() : ::access(mTemporary.c_str(), F_OK) != 0) return Fail();
  const bool closed = close(mDescriptor) == 0;
  mDescriptor = -1;
  if (!closed || (lstat(mTarget.c_str(), &target) == 0 && S_ISDIR(target.st_mode))) return Fail();
  mComplete = true;
  return true;
}

bool AtomicFile::Commit() {
  if (!Complete() || std::rename(mTemporary.c_str(), mTarget.c_str()) != 0) return Fail();
  mTemporary.clear();
  return true;
}

fs::path AtomicFile::Path() const { return mComplete ? mTemporary : fs::path(); }

bool AtomicFile::Fail() {
  mFailed = true;
  Discard();
  return false;
}

void AtomicFile::Discard() {
  if (mDescriptor >= 0) close(mDescriptor);
  mDescriptor = -1;
  if (!mTemporary.empty()) unlink(mTemporary.c_str());
  mTemporary.clear();
}
