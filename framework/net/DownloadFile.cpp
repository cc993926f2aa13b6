/*
 * Create opens a partial file under a name of its own, Write fills it, and Commit closes it and
 * renames it over the target. A DownloadFile destroyed before Commit closes and removes its
 * partial file.
 */
#include "framework/net/DownloadFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

std::unique_ptr<DownloadFile> DownloadFile::Create(const fs::path& target) {
  std::error_code error;
  if (fs::is_directory(target, error)) return nullptr;
  // The error_code overloads report failure instead of throwing; a target that does not exist yet
  // passes both checks.
  if (fs::exists(target, error) && access(target.c_str(), W_OK) != 0) return nullptr;
  // A name of its own in the target's folder, so the final rename stays on
  // one file system; created with the mode an ordinary new file gets.
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path partial = target.parent_path() / ("." + target.filename().string() + ".part" +
                                               std::to_string(getpid()) + "-" +
                                               std::to_string(++serial));
    const int descriptor =
        open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0)
      return std::unique_ptr<DownloadFile>(new DownloadFile(target, partial, descriptor));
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
  // write may store fewer bytes than asked, so the loop goes on from where it stopped; an
  // interrupted call is tried again.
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
  const bool placed = close(mDescriptor) == 0 && std::rename(mPartial.c_str(), mTarget.c_str()) == 0;
  // The descriptor is -1 after Commit whether or not it succeeded, so the destructor neither
  // closes nor removes anything again.
  mDescriptor = -1;
  if (!placed) unlink(mPartial.c_str());
  return placed;
}
