/*
 * Builds the one ".puz" file type held in pText; each call to Initialize replaces it with a new
 * object.
 */
#include "app/FileTypes.h"

#include <string>

namespace FileTypes {

std::shared_ptr<FileType> pText;

void Initialize() {
  pText = std::make_shared<FileType>();
  pText->Name = "text";
  pText->Extensions = ".puz";
  pText->MacType = "TEXT";
  pText->MacCreator = "R*ch";
  static_cast<void>(std::string(*pText));
}

}  // namespace FileTypes
