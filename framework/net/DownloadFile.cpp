#include "framework/net/DownloadFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

std::unique_ptr<DownloadFile> DownloadFile::Create(const fs::path& target) {
  // A folder gives EISDIR, a file that cannot be written EACCES or EROFS.
  const int descriptor = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  return std::unique_ptr<DownloadFile>(new DownloadFile(target, descriptor));
}

DownloadFile::DownloadFile(fs::path target, int descriptor)
    : mTarget(std::move(target)), mDescriptor(descriptor) {}

DownloadFile::~DownloadFile() {
  if (mDescriptor < 0) return;
  close(mDescriptor);
  unlink(mTarget.c_str());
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
  if (!closed) unlink(mTarget.c_str());
  return closed;
}
