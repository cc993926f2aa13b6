// Whether a name that already stands in a folder can be renamed over: in a
// sticky folder (as /tmp is) only the entry's owner, the folder's owner or
// a process with the power to act as any owner may replace or remove it.
#pragma once

#include <sys/stat.h>

#include <filesystem>

// existing: what lstat says of the entry at the name.
bool MayReplaceIn(const std::filesystem::path& folder, const struct stat& existing);
