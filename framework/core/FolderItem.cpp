/*
 * Wraps a path and asks the file system afresh on each query; nothing about the item is cached.
 * While a body is held through HoldBody, Exists, Directory, OpenAsTextFile and Delete answer for
 * that body instead of the path, until TakeBody hands it back. GetFolderItem and
 * SpecialFolder::Preferences check the testing seams first, then the running process and its
 * environment.
 */
#include "framework/core/FolderItem.h"

#include <cstdlib>
#include <system_error>

#include "framework/core/AtomicFile.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/testing/SeamState.h"

namespace fs = std::filesystem;

FolderItem::FolderItem(fs::path path) : mPath(std::move(path)) {}

FolderItem::~FolderItem() = default;

FolderItemPtr FolderItem::Child(const std::string& name) const {
  // A NUL byte would cut the path short at the system call, and the other names would leave this
  // folder.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return nullptr;
  return std::make_shared<FolderItem>(mPath / name);
}

FolderItemPtr FolderItem::Parent() const {
  auto parent = mPath.parent_path();
  // The parent of "/" is "/" itself and the parent of a bare name is empty; both mean there is no
  // parent.
  if (parent.empty() || parent == mPath) return nullptr;
  return std::make_shared<FolderItem>(parent);
}

std::string FolderItem::Name() const { return mPath.filename().string(); }

std::string FolderItem::NativePath() const { return mPath.string(); }

bool FolderItem::Exists() const {
  if (mHeldBody) return true;
  std::error_code error;
  // symlink_status counts a dangling link as present; the second check runs only when that status
  // shows nothing.
  return fs::exists(fs::symlink_status(mPath, error)) || fs::exists(mPath, error);
}

bool FolderItem::Directory() const {
  if (mHeldBody) return false;
  std::error_code error;
  return fs::is_directory(mPath, error);
}

bool FolderItem::Delete() {
  if (mHeldBody) {
    mHeldBody.reset();
    return true;
  }
  std::error_code error;
  fs::remove(mPath, error);
  // Removing a missing item reports no error, so the final Exists check decides the result.
  return !error && !Exists();
}

TextInputStreamPtr FolderItem::OpenAsTextFile() const {
  // A copied descriptor, so the stream reads from the start and closing it leaves the held body
  // open.
  if (mHeldBody) return TextInputStream::OpenCopyOf(mHeldBody->Descriptor());
  if (Directory()) return nullptr;
  return TextInputStream::Open(mPath);
}

TextOutputStreamPtr FolderItem::CreateTextFile(FileAccess access) const {
  if (Directory()) return nullptr;
  return TextOutputStream::Create(mPath, access);
}

bool FolderItem::CreateAsFolder() {
  std::error_code error;
  fs::create_directories(mPath, error);
  // Errors are ignored and only the outcome counts, so a folder that already exists also gives
  // true.
  return Directory();
}

void FolderItem::HoldBody(std::unique_ptr<AtomicFile> body) { mHeldBody = std::move(body); }

std::unique_ptr<AtomicFile> FolderItem::TakeBody() { return std::move(mHeldBody); }

FolderItemPtr GetFolderItem(const std::string& path, int) {
  if (!path.empty()) return std::make_shared<FolderItem>(fs::path(path));
  if (const auto& seam = Seams::Current().applicationFolder; !seam.empty())
    return std::make_shared<FolderItem>(seam);
  std::error_code error;
  // On Linux this link names the running executable.
  auto executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) return std::make_shared<FolderItem>(executable.parent_path());
  // Falls back to the working folder when the executable's path cannot be read.
  auto current = fs::current_path(error);
  return error ? nullptr : std::make_shared<FolderItem>(current);
}

FolderItemPtr SpecialFolder::Preferences() {
  if (const auto& seam = Seams::Current().preferencesFolder; !seam.empty())
    return std::make_shared<FolderItem>(seam);
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute path counts; a relative value is ignored.
  if (config && *config == '/') return std::make_shared<FolderItem>(fs::path(config));
  const char* home = std::getenv("HOME");
  // Without HOME, this becomes "/.config".
  return std::make_shared<FolderItem>(fs::path(home ? home : "/") / ".config");
}
