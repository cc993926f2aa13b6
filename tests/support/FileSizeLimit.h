// Makes writes fail past a file size while it lives, so tests can see what a
// write that fails halfway leaves behind (a full disk, say). What the
// process does with the limit's signal is the runtime's own doing (the test
// entry point starts it as the program does).
#pragma once

#include <sys/resource.h>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &mPrevious);
    rlimit limited = mPrevious;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &mPrevious); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit mPrevious{};
};
