// The document type of the files Pelmora typically fetches.
#pragma once

#include <memory>

#include "framework/gui/FileType.h"

namespace FileTypes {

extern std::shared_ptr<FileType> pText;

// Creates and registers the ".puz" type.
void Initialize();

}  // namespace FileTypes
