// Makes a folder refuse new files while it lives; the files already in it
// stay writable. Root ignores permission bits, so for root the folder is
// made immutable instead.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "tests/support/Immutable.h"

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : mFolder(folder) {
    if (geteuid() != 0) {
      mHolds = chmod(folder.c_str(), 0555) == 0;
      return;
    }
    mHolds = mImmutable.emplace(folder).Holds();
  }
  ~ReadOnlyFolder() {
    if (!mImmutable) chmod(mFolder.c_str(), 0755);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // False when the folder could not be made so (the test then skips).
  bool Holds() const { return mHolds; }

 private:
  std::filesystem::path mFolder;
  std::optional<Immutable> mImmutable;
  bool mHolds = false;
};
