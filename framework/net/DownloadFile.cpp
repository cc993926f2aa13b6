#include "framework/net/DownloadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace fs = std::filesystem;

namespace {
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}
}  // namespace

std::unique_ptr<DownloadFile> DownloadFile::Create(const fs::path& target) {
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && (S_ISDIR(existing.st_mode) || access(target.c_str(), W_OK) != 0)) return nullptr;

  std::string partial = (target.parent_path() / ".pelmora-download-XXXXXX").string();
  const int descriptor = mkostemp(partial.data(), O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  // The finished file gets the permissions a new file (or the replaced one) has.
  fchmod(descriptor, exists ? (existing.st_mode & 07777) : NewFileMode());
  return std::unique_ptr<DownloadFile>(new DownloadFile(target, partial, descriptor));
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
