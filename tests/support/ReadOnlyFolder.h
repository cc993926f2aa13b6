// Makes a folder refuse new files while it lives; the files already in it
// stay writable. Root ignores permission bits, so for root the folder is
// made immutable instead (ext4 and most other file systems have the flag).
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : mFolder(folder) {
    if (geteuid() != 0) {
      mHolds = chmod(folder.c_str(), 0555) == 0;
      return;
    }
    mDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    mHolds = mDescriptor >= 0 && ioctl(mDescriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
             (flags |= FS_IMMUTABLE_FL, ioctl(mDescriptor, FS_IOC_SETFLAGS, &flags) == 0);
  }
  ~ReadOnlyFolder() {
    if (mDescriptor < 0) {
      chmod(mFolder.c_str(), 0755);
      return;
    }
    int flags = 0;
    if (ioctl(mDescriptor, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(mDescriptor, FS_IOC_SETFLAGS, &flags);
    }
    close(mDescriptor);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // False when the folder could not be made so (the test then skips).
  bool Holds() const { return mHolds; }

 private:
  std::filesystem::path mFolder;
  int mDescriptor = -1;
  bool mHolds = false;
};
