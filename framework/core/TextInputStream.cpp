/*
 * Opens only regular files, through OpenRegularFile, or reads through a duplicate of an existing
 * descriptor. Reads use pread at the stream's own offset, so they never move the position that the
 * descriptor shares. Read loops until it has count bytes or reaches the end of the file. ReadAll
 * repeats Read in 64 KiB pieces until one comes back empty. Close may be called more than once,
 * and the destructor calls it.
 */
#include "framework/core/TextInputStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "framework/core/RegularFile.h"

namespace {
constexpr size_t kPiece = 64 * 1024;
}  // namespace

std::shared_ptr<TextInputStream> TextInputStream::Open(const std::filesystem::path& path) {
  struct stat info {};
  const int descriptor = OpenRegularFile(path, O_RDONLY, info);
  if (descriptor < 0) return nullptr;
  return std::shared_ptr<TextInputStream>(new TextInputStream(descriptor));
}

std::shared_ptr<TextInputStream> TextInputStream::OpenCopyOf(int descriptor) {
  // The copy is close-on-exec and lets the stream close its own descriptor without closing the
  // original.
  const int copy = descriptor < 0 ? -1 : fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return nullptr;
  return std::shared_ptr<TextInputStream>(new TextInputStream(copy));
}

TextInputStream::~TextInputStream() { Close(); }

std::string TextInputStream::ReadAll() {
  std::string bytes;
  // Ends on the first empty piece: end of file, a read error or a closed stream.
  for (std::string piece; !(piece = Read(kPiece)).empty();) bytes += piece;
  return bytes;
}

std::string TextInputStream::Read(size_t count) {
  std::string bytes(count, '\0');
  size_t done = 0;
  while (mDescriptor >= 0 && done < count) {
    // Reading by offset leaves the shared file position alone, so a stream from OpenCopyOf starts
    // at 0 whatever the original did.
    const ssize_t got = pread(mDescriptor, bytes.data() + done, count - done, mOffset);
    // Retries an interrupted read; end of file or an error stops the loop, keeping the bytes read
    // so far.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
    mOffset += got;
  }
  bytes.resize(done);
  return bytes;
}

void TextInputStream::Close() {
  if (mDescriptor >= 0) close(mDescriptor);
  mDescriptor = -1;
}
