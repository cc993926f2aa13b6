// An item of the file system, existing or not: a file or a folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/FileAccess.h"

class AtomicFile;
class TextInputStream;
class TextOutputStream;
class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;
using TextInputStreamPtr = std::shared_ptr<TextInputStream>;
using TextOutputStreamPtr = std::shared_ptr<TextOutputStream>;

class FolderItem {
 public:
  explicit FolderItem(std::filesystem::path path);
  ~FolderItem();

  // The item called name inside this folder, whether it exists or not; Nil
  // when name cannot name an item here (empty, ".", "..", or with a "/").
  FolderItemPtr Child(const std::string& name) const;
  FolderItemPtr Parent() const;

  std::string Name() const;
  // The item's full path in the platform's notation.
  std::string NativePath() const;
  const std::filesystem::path& Path() const { return mPath; }

  bool Exists() const;
  bool Directory() const;
  // Deletes a file or an empty folder; true when it is gone.
  bool Delete();

  // The file open for reading; Nil when it cannot be opened.
  TextInputStreamPtr OpenAsTextFile() const;
  // A stream that replaces the file's content with what is written to it.
  // The old content stays whole until the stream is closed, and stays
  // whole for good when writing fails. Nil when the file cannot be made.
  TextOutputStreamPtr CreateTextFile(FileAccess access = FileAccess::Default) const;
  // Creates this folder and any missing folder above it; true when the
  // folder exists afterwards.
  bool CreateAsFolder();

 private:
  // The HTTP client hands a download's complete body to its target while the
  // body is judged: meanwhile the item is that body to Exists, Directory,
  // OpenAsTextFile and Delete (which discards the body and leaves the file
  // under the name as it was).
  friend class HTTPSocket;
  void HoldBody(std::unique_ptr<AtomicFile> body);
  // The body, unless Delete discarded it; Nil afterwards.
  std::unique_ptr<AtomicFile> TakeBody();

  std::filesystem::path mPath;
  std::unique_ptr<AtomicFile> mHeldBody;
};

// The folder named by path; "" gives the application's own folder (the
// executable's), or Nil when that cannot be determined.
FolderItemPtr GetFolderItem(const std::string& path, int pathMode = 0);

namespace SpecialFolder {
// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
FolderItemPtr Preferences();
}  // namespace SpecialFolder
