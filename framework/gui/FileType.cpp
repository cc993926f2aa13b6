/*
 * Keeps a process-wide list of file types with one entry per Name. Registering a name again
 * overwrites its entry in place, so the list keeps first-registration order.
 */
#include "framework/gui/FileType.h"

#include <algorithm>

namespace {
std::vector<FileType> gRegistered;
}

void FileType::Register() const {
  auto same = std::find_if(gRegistered.begin(), gRegistered.end(),
                           [this](const FileType& type) { return type.Name == Name; });
  if (same == gRegistered.end())
    gRegistered.push_back(*this);
  else
    *same = *this;
}

FileType::operator std::string() const {
  Register();
  return Name;
}

const std::vector<FileType>& RegisteredFileTypes() { return gRegistered; }
