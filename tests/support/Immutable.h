// Makes a file or a folder immutable while it lives: nobody, root included,
// may write, replace or remove it, nor add to the folder. Setting the flag
// takes root, and a file system that has it (ext4 and most others do).
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

class Immutable {
 public:
  explicit Immutable(const std::filesystem::path& path)
      : mDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    int flags = 0;
    mHolds = mDescriptor >= 0 && ioctl(mDescriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
             (flags |= FS_IMMUTABLE_FL, ioctl(mDescriptor, FS_IOC_SETFLAGS, &flags) == 0);
  }
  ~Immutable() {
    if (mDescriptor < 0) return;
    int flags = 0;
    if (mHolds && ioctl(mDescriptor, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(mDescriptor, FS_IOC_SETFLAGS, &flags);
    }
    close(mDescriptor);
  }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;

  // False when the flag could not be set.
  bool Holds() const { return mHolds; }

 private:
  int mDescriptor;
  bool mHolds = false;
};
