/*
 * Lets a name be replaced when the caller owns the entry. Otherwise it is allowed only when the
 * folder is not sticky, the caller owns the folder, or the process holds CAP_FOWNER in its
 * effective set.
 */
#include "framework/core/ReplaceableName.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
bool MayActAsAnyOwner() {
  // With version 3, capget fills two 32-bit words; CAP_TO_INDEX picks the word that holds the bit.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  return syscall(SYS_capget, &header, data) == 0 &&
         (data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}
}  // namespace

bool MayReplaceIn(const std::filesystem::path& folder, const struct stat& existing) {
  if (existing.st_uid == geteuid()) return true;
  struct stat info {};
  // A folder that cannot be checked counts as not replaceable.
  if (stat(folder.c_str(), &info) != 0) return false;
  return (info.st_mode & S_ISVTX) == 0 || info.st_uid == geteuid() || MayActAsAnyOwner();
}
