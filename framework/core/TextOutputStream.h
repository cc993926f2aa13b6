// Writes a file in one step: the bytes go to a file beside the target, which
// replaces the target when the stream is closed. A failed write, or a crash
// before Close, leaves the earlier file whole.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/FileAccess.h"

class QSaveFile;

class TextOutputStream {
 public:
  // Nil when the file cannot be made. With FileAccess::OwnerOnly the new
  // file is readable by its owner alone from the moment it exists, and an
  // existing file at path is restricted to its owner at once.
  static std::shared_ptr<TextOutputStream> Create(const std::filesystem::path& path,
                                                  FileAccess access = FileAccess::Default);
  ~TextOutputStream();

  void Write(const std::string& text);
  // Writes text and one platform line end.
  void WriteLine(const std::string& text);
  // Replaces the file with what was written; false when that failed, and
  // the earlier file is then unchanged. Closing twice does nothing.
  bool Close();

 private:
  explicit TextOutputStream(std::unique_ptr<QSaveFile> file);
  std::unique_ptr<QSaveFile> mFile;
};
