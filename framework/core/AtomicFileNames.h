// The hidden names that new content takes beside its target before it is
// renamed into place, and the removal of those that crashed processes left.
#pragma once

#include <filesystem>

// A fresh hidden name in folder, unique to this process.
std::filesystem::path NextTemporary(const std::filesystem::path& folder);

// Removes the new content that processes which have ended left in folder
// (a crash between writing it and putting it in place); anything else,
// whoever made it, stays. Each folder is looked through once per process,
// so making many files in one folder stays linear.
void RemoveLeftovers(const std::filesystem::path& folder);
