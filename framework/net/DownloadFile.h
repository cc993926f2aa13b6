// The file a download is written into: created, or emptied, before the
// request goes out, and filled as the body arrives. A download that does not
// complete (an error, a body shorter than announced, an abandoned request)
// removes it again, so a partial body is never left under the file's name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

class DownloadFile {
 public:
  // Nil when the target is a folder or cannot be created or written.
  static std::unique_ptr<DownloadFile> Create(const std::filesystem::path& target);
  ~DownloadFile();  // removes the file unless committed

  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;

  bool Write(const char* data, size_t size);
  // Closes the file, complete; false (and the file removed) when that failed.
  bool Commit();

 private:
  DownloadFile(std::filesystem::path target, int descriptor);

  std::filesystem::path mTarget;
  int mDescriptor;
};
