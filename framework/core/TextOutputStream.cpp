#include "framework/core/TextOutputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "framework/core/AtomicFile.h"
#include "framework/core/RegularFile.h"
#include "framework/core/Text.h"

namespace {
// Rewrites the file open as descriptor with text. Room for the longer
// content is claimed first, so a full disk or a file-size limit fails the
// rewrite before any earlier byte is touched.
bool RewriteInPlace(int descriptor, const std::string& text) {
  struct stat earlier {};
  if (fstat(descriptor, &earlier) != 0) return false;
  const auto size = static_cast<off_t>(text.size());
  if (size > earlier.st_size && posix_fallocate(descriptor, 0, size) != 0) {
    (void)ftruncate(descriptor, earlier.st_size);
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = pwrite(descriptor, text.data() + done, text.size() - done,
                                   static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return ftruncate(descriptor, size) == 0 && fsync(descriptor) == 0;
}

// The file at path itself, for a rewrite in place, restricted to its owner
// with FileAccess::OwnerOnly; -1 unless it is a regular file that its owner
// left writable.
int OpenInPlace(const std::filesystem::path& path, FileAccess access) {
  struct stat file {};
  const int descriptor = OpenRegularFile(path, O_WRONLY, file);
  if (descriptor < 0) return -1;
  if (OwnerMayWrite(file) && (access != FileAccess::OwnerOnly || fchmod(descriptor, 0600) == 0))
    return descriptor;
  close(descriptor);
  return -1;
}
}  // namespace

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const std::filesystem::path& path,
                                                           FileAccess access) {
  auto stream = std::shared_ptr<TextOutputStream>(new TextOutputStream());
  stream->mFile = AtomicFile::Create(path, LinkHandling::Follow, access);
  // A folder that the user may not write to, holding a file that he may.
  if (!stream->mFile && (errno == EACCES || errno == EPERM))
    stream->mInPlace = OpenInPlace(path, access);
  if (!stream->mFile && stream->mInPlace < 0) return nullptr;
  std::error_code error;
  if (stream->mFile && access == FileAccess::OwnerOnly && std::filesystem::exists(path, error))
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
  if (error) return nullptr;
  return stream;
}

TextOutputStream::~TextOutputStream() { Close(); }

void TextOutputStream::Write(const std::string& text) {
  if (mFile)
    mFile->Write(text.data(), text.size());
  else if (mInPlace >= 0)
    mText += text;
}

void TextOutputStream::WriteLine(const std::string& text) { Write(text + EndOfLine); }

bool TextOutputStream::Close() {
  bool written = true;
  if (mFile) written = mFile->Commit();
  mFile.reset();
  if (mInPlace >= 0) {
    written = RewriteInPlace(mInPlace, mText);
    if (close(mInPlace) != 0) written = false;
  }
  mInPlace = -1;
  mText.clear();
  return written;
}
