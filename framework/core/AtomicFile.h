// New content for a file, written beside it and put in its place in one
// step. The bytes go into an unnamed file in the target's folder (a hidden
// file of a short name where the file system takes no unnamed file), which
// gets a hidden name beside the target once complete and the target's name
// by a rename: so a crash while writing leaves the earlier file whole and
// nothing beside it (after completing, a hidden leftover that the next file
// made in that folder removes). Any failed write, flush, link or close makes
// the whole replacement fail: the target then keeps its earlier content
// byte for byte.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "framework/core/FileAccess.h"
#include "framework/core/LinkHandling.h"

class AtomicFile {
 public:
  // Nil, with errno set, when the target is a folder, an existing file that
  // may not be written (its owner made it read-only: even root leaves it),
  // another user's entry in a sticky folder, a name the file system cannot
  // hold, or no new file can be made in its folder. A link at the target is
  // followed or replaced as links says; with LinkHandling::Follow, what
  // stands at the target must be a regular file. The new file is readable
  // by its owner alone with FileAccess::OwnerOnly; else it has the earlier
  // file's permissions, or a new file's under the umask.
  static std::unique_ptr<AtomicFile> Create(const std::filesystem::path& target, LinkHandling links,
                                            FileAccess access = FileAccess::Default);
  // Discards the new content unless it was committed.
  ~AtomicFile();

  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False when these or any earlier bytes could not all be written.
  bool Write(const char* data, size_t size);
  // Ends the writing and does every step that can fail before the new
  // content takes its place: flushes the bytes to the disk when they are to
  // replace an earlier file, names them beside the target, closes them for
  // writing, and checks that the target is not a folder and may be replaced
  // (a sticky folder's entry of another user may not). The new content can
  // then be read (Descriptor) until Commit puts it in place or the object
  // discards it; false, with the target unchanged, when anything failed.
  bool Complete();
  // The new content, open for reading, from Complete until Commit or
  // discarding; -1 otherwise.
  int Descriptor() const;
  // Completes the new content if need be and renames it over the target:
  // after Complete, that rename is all that is left.
  // False, with the target unchanged, when that or any earlier step failed.
  bool Commit();

 private:
  AtomicFile(std::filesystem::path target, std::filesystem::path folder);
  int OpenNamed(unsigned mode);
  bool NameUnnamed();
  bool Fail();  // discards the new content; false
  void Discard();

  std::filesystem::path mTarget;
  std::filesystem::path mFolder;
  std::filesystem::path mTemporary;  // empty while the new content has no name
  int mDescriptor = -1;
  bool mReplacing = false;  // an earlier file stood at the target
  bool mComplete = false;
  bool mFailed = false;
};
