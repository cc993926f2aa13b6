#include "framework/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <system_error>

#include "framework/core/RegularFile.h"
#include "framework/testing/SeamState.h"

namespace fs = std::filesystem;

namespace {
// New content waiting beside its target is called ".atomicfile-<pid>-<n>":
// short, so a target name of the longest length allowed still has room
// beside it, and recognisable, so what a crashed process left can be found.
const std::string kPrefix = ".atomicfile-";
unsigned gSerial = 0;

fs::path NextTemporary(const fs::path& folder) {
  return folder / (kPrefix + std::to_string(getpid()) + "-" + std::to_string(++gSerial));
}

// The process that left name behind; 0 when name is not such a leftover.
pid_t Owner(const std::string& name) {
  if (name.rfind(kPrefix, 0) != 0) return 0;
  const std::string rest = name.substr(kPrefix.size());
  const size_t dash = rest.find('-');
  if (dash == 0 || dash > 9 || dash + 1 >= rest.size() ||
      rest.find_first_not_of("0123456789", dash + 1) != std::string::npos ||
      rest.find_first_not_of("0123456789") != dash)
    return 0;
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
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
    const pid_t owner = Owner(it->path().filename().string());
    if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH)
      unlink(it->path().c_str());
  }
}
}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::Create(const fs::path& name, LinkHandling links,
                                               FileAccess access) {
  fs::path target = name;
  struct stat earlier {};
  bool exists = lstat(name.c_str(), &earlier) == 0;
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

// Links the unnamed file, through its /proc entry, under name.
bool AtomicFile::LinkAs(const fs::path& name) const {
  return linkat(AT_FDCWD, Path().c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Links the unnamed file under a fresh hidden name beside the target.
bool AtomicFile::NameUnnamed() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path name = NextTemporary(mFolder);
    if (LinkAs(name)) {
      mTemporary = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// New content that will replace an earlier file is flushed to the disk
// first, so that not even a power cut can lose both; a new file is not, as
// nothing earlier is at stake and a run of many files stays fast.
bool AtomicFile::Complete() {
  if (mFailed) return false;
  if (mComplete) return true;
  mComplete = !mReplacing || fsync(mDescriptor) == 0;
  // A named file is closed now; an unnamed one stays open until it is linked.
  if (mComplete && !mTemporary.empty()) {
    mComplete = close(mDescriptor) == 0;
    mDescriptor = -1;
  }
  if (!mComplete) Fail();
  return mComplete;
}

bool AtomicFile::Commit() {
  if (!Complete()) return false;
  if (mDescriptor >= 0) {
    // A link cannot replace a name: the unnamed file takes the name of a
    // new file at once, and a hidden name first where it replaces one.
    const bool placed = !mReplacing && LinkAs(mTarget);
    const bool linked = placed || NameUnnamed();
    const bool closed = close(mDescriptor) == 0;
    mDescriptor = -1;
    if (placed && !closed) unlink(mTarget.c_str());
    if (!linked || !closed) return Fail();
    if (placed) return true;
  }
  if (std::rename(mTemporary.c_str(), mTarget.c_str()) != 0) return Fail();
  mTemporary.clear();
  return true;
}

fs::path AtomicFile::Path() const {
  return mTemporary.empty() ? fs::path("/proc/self/fd") / std::to_string(mDescriptor) : mTemporary;
}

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
