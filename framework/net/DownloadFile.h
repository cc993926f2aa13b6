// The file a download is written into. The body goes into a hidden file
// beside the target as it arrives, and replaces the target in one step when
// the download completes. A download that does not complete (an error, a
// body shorter than announced, an abandoned request) removes only that
// hidden file: a partial body never stands under the file's name, and a file
// of that name from an earlier download stays whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

class DownloadFile {
 public:
  // Nil when the target is a folder, cannot be written, or no file can be
  // made beside it.
  static std::unique_ptr<DownloadFile> Create(const std::filesystem::path& target);
  ~DownloadFile();  // removes the hidden file unless committed

  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;

  bool Write(const char* data, size_t size);
  // Closes the file and puts it in the target's place; false (and nothing
  // changed) when that failed.
  bool Commit();

 private:
  DownloadFile(std::filesystem::path target, std::filesystem::path partial, int descriptor);

  std::filesystem::path mTarget;
  std::filesystem::path mPartial;
  int mDescriptor;
};
