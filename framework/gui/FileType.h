// A document type the application knows: a name and its file extensions.
// Mac type and creator codes are kept but mean nothing on this platform.
#pragma once

#include <string>
#include <vector>

class FileType {
 public:
  std::string Name;
  std::string Extensions;  // ".puz", or several joined by ";"
  std::string MacType;
  std::string MacCreator;

  // Makes the type known to the framework (again: replaces its entry).
  void Register() const;
  // The type's Name; converting registers the type.
  explicit operator std::string() const;
};

// The types registered so far, in the order of their first registration.
const std::vector<FileType>& RegisteredFileTypes();
