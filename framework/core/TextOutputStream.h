// Writes a file in one step: the bytes go to a new file beside the target,
// which replaces the target when the stream is closed. A failed write, a
// failed flush, or a crash before Close leaves the earlier file whole.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/FileAccess.h"

class AtomicFile;

class TextOutputStream {
 public:
  // Nil when the file cannot be made, or an existing file at path may not
  // be written: its owner made it read-only, or it is no regular file (a
  // FIFO, a device), which is left as it is. A link at path is followed.
  // With FileAccess::OwnerOnly the new file is readable by its owner alone
  // from the moment it exists, and an existing file at path is restricted
  // to its owner at once. Where the folder takes no new file but the file
  // exists and may be written, the stream rewrites the file itself on
  // Close, as a plain write does.
  static std::shared_ptr<TextOutputStream> Create(const std::filesystem::path& path,
                                                  FileAccess access = FileAccess::Default);
  ~TextOutputStream();

  void Write(const std::string& text);
  // Writes text and one platform line end.
  void WriteLine(const std::string& text);
  // Replaces the file with what was written; false when not every byte
  // reached the disk, and the earlier file is then unchanged. Closing twice
  // does nothing.
  bool Close();

 private:
  TextOutputStream() = default;

  std::unique_ptr<AtomicFile> mFile;
  // The file itself, for a rewrite in place, and the text it is to hold.
  int mInPlace = -1;
  std::string mText;
};
