// Reads a file's bytes unchanged.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

class TextInputStream {
 public:
  // Nil when path is not a regular file that can be read: a FIFO or a
  // device is never opened for good, so nothing waits on it.
  static std::shared_ptr<TextInputStream> Open(const std::filesystem::path& path);
  // The file open as descriptor, read from its start through a copy of the
  // descriptor of its own; Nil when it cannot be copied.
  static std::shared_ptr<TextInputStream> OpenCopyOf(int descriptor);
  ~TextInputStream();

  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;

  // The rest of the file as one text.
  std::string ReadAll();
  // The next count bytes as they are; fewer at the end of the file.
  std::string Read(size_t count);
  void Close();

 private:
  explicit TextInputStream(int descriptor) : mDescriptor(descriptor) {}
  int mDescriptor = -1;
  off_t mOffset = 0;  // read at this offset: a copied descriptor shares the original's
};
