// The file a download is written into. The bytes go to a hidden file beside
// the target, which takes the target's name only when the download is
// complete: a failed or abandoned download never leaves a partial body under
// that name, and a file of that name from before stays as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

class DownloadFile {
 public:
  // Nil when the target is a folder, is a file that cannot be written, or
  // when its folder does not take a new file.
  static std::unique_ptr<DownloadFile> Create(const std::filesystem::path& target);
  ~DownloadFile();  // removes the hidden file unless committed

  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;

  bool Write(const char* data, size_t size);
  // Gives the written bytes the target's name; false when that failed.
  bool Commit();

 private:
  DownloadFile(std::filesystem::path target, std::filesystem::path partial, int descriptor);

  std::filesystem::path mTarget, mPartial;
  int mDescriptor;
};
