#include "framework/net/DownloadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace fs = std::filesystem;

namespace {
// A name for the hidden file, not taken yet; O_EXCL makes sure of it.
fs::path PartialName(const fs::path& folder, unsigned attempt) {
  static unsigned counter = 0;
  return folder / (".pelmora-download-" + std::to_string(getpid()) + "-" +
                   std::to_string(++counter) + "-" + std::to_string(attempt));
}
}  // namespace

std::unique_ptr<DownloadFile> DownloadFile::Create(const fs::path& target) {
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && (S_ISDIR(existing.st_mode) || access(target.c_str(), W_OK) != 0)) return nullptr;

  // Made with the mode a new file gets (the umask applies), or the mode of
  // the file it is to replace.
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const fs::path partial = PartialName(target.parent_path(), attempt);
    const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      if (exists) fchmod(descriptor, existing.st_mode & 07777);
      return std::unique_ptr<DownloadFile>(new DownloadFile(target, partial, descriptor));
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

DownloadFile::DownloadFile(fs::path target, fs::path partial, int descriptor)
    : mTarget(std::move(target)), mPartial(std::move(partial)), mDescriptor(descriptor) {}

DownloadFile::~DownloadFile() {
  if (mDescriptor < 0) return;
  close(mDescriptor);
  unlink(mPartial.c_str());
}

bool DownloadFile::Write(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(mDescriptor, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool DownloadFile::Commit() {
  const bool closed = close(mDescriptor) == 0;
  mDescriptor = -1;
  if (closed && rename(mPartial.c_str(), mTarget.c_str()) == 0) return true;
  unlink(mPartial.c_str());
  return false;
}
