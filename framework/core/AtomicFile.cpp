#include "framework/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "framework/core/AtomicFileNames.h"
#include "framework/core/RegularFile.h"
#include "framework/core/ReplaceableName.h"
#include "framework/testing/SeamState.h"

namespace fs = std::filesystem;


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
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (exists && S_ISDIR(earlier.st_mode)) {
    errno = EISDIR;
    return nullptr;
  }
  if (exists && !MayReplaceIn(folder, earlier)) {
    errno = EPERM;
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

  RemoveLeftovers(folder);
  const unsigned mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  auto file = std::unique_ptr<AtomicFile>(new AtomicFile(target, folder));
  file->mReplacing = exists;
  // An unnamed file is reached through /proc until it is linked. File
  // systems without unnamed files refuse them in one of these ways.
  static const bool withProc = ::access("/proc/self/fd", F_OK) == 0;
  const bool unnamed = Seams::Current().unnamedFiles && withProc;
  file->mDescriptor = unnamed ? open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode) : -1;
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
    const int descriptor = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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
// the content gets its hidden name beside the target and is closed for
// writing, and the target must still be something this process can rename a
// file over.
bool AtomicFile::Complete() {
  if (mFailed) return false;
  if (mComplete) return true;
  struct stat target {};
  if (mReplacing && fsync(mDescriptor) != 0) return Fail();
  // A named file is gone when its folder was removed meanwhile.
  if (mTemporary.empty() ? !NameUnnamed() : ::access(mTemporary.c_str(), F_OK) != 0) return Fail();
  // The writing descriptor's close is where a network file system reports
  // what it could not write; a copy stays open for reading the content.
  const int reader = fcntl(mDescriptor, F_DUPFD_CLOEXEC, 0);
  const bool closed = close(mDescriptor) == 0;
  mDescriptor = reader;
  if (reader < 0 || !closed || (lstat(mTarget.c_str(), &target) == 0 &&
                  (S_ISDIR(target.st_mode) || !MayReplaceIn(mFolder, target))))
    return Fail();
  mComplete = true;
  return true;
}

bool AtomicFile::Commit() {
  if (!Complete()) return false;
  close(mDescriptor);  // only read from since Complete
  mDescriptor = -1;
  if (std::rename(mTemporary.c_str(), mTarget.c_str()) != 0) return Fail();
  mTemporary.clear();
  return true;
}

int AtomicFile::Descriptor() const { return mComplete ? mDescriptor : -1; }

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
