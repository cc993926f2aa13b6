// A small file system of its own (a tmpfs mounted on a temporary folder)
// that a test can fill to the last byte. Mounting needs root: Mounted() is
// false elsewhere, and the test then skips.
#pragma once

#include <sys/mount.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

class FullFileSystem {
 public:
  static constexpr const char* kUnavailable =
      "no small file system can be mounted here (that needs root, or CAP_SYS_ADMIN in a container)";

  explicit FullFileSystem(const std::string& size = "256k")
      : mMounted(mount("tmpfs", mFolder.path().toLocal8Bit().constData(), "tmpfs", 0,
                       ("size=" + size).c_str()) == 0) {}
  ~FullFileSystem() {
    if (mMounted) umount2(mFolder.path().toLocal8Bit().constData(), MNT_DETACH);
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  bool Mounted() const { return mMounted; }
  std::filesystem::path Path() const { return mFolder.path().toStdString(); }

  // Takes every free byte with a hidden file that the test does not count.
  void Fill() const {
    std::ofstream filler(Path() / ".filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }

 private:
  QTemporaryDir mFolder;
  bool mMounted;
};
