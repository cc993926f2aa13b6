// Existing files as the program opens them: a regular file only, and never
// with a wait (opening a FIFO waits for its other end, for ever).
#pragma once

#include <sys/stat.h>

#include <filesystem>

// The file at path opened with flags (O_RDONLY, O_WRONLY), blocking as a
// regular file is, with what fstat says of it in info; -1, with errno set,
// when it cannot be opened or is not a regular file.
int OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& info);

// Whether the file's owner left it writable. The mode bits decide, not
// access(): root passes every access check, and a file its owner made
// read-only is to stay as it is for root too.
inline bool OwnerMayWrite(const struct stat& file) { return (file.st_mode & S_IWUSR) != 0; }
