#include "framework/core/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& info) {
  // Without a wait: a FIFO opens at once for reading, and refuses at once
  // for writing while nothing reads it; what is opened is then checked
  // itself, so nothing put at path meanwhile is opened unchecked.
  const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  const bool regular = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
  if (regular && fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0)
    return descriptor;
  const int failure = regular ? errno : EINVAL;
  close(descriptor);
  errno = failure;
  return -1;
}
