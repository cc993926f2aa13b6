// The state behind the test seams. This header is internal to the
// framework: the production .cpp of each replaceable thing reads its seam
// here (an empty value means the real behaviour), and only the testing
// module (Seams.h) writes it. No production header declares a test hook.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FolderItem;
class SelectFolderDialog;
class Window;

namespace Seams {

struct State {
  std::function<void(const std::string&)> alertResponder;  // MsgBox
  std::function<std::shared_ptr<FolderItem>(const SelectFolderDialog&)> folderDialogResponder;
  std::function<void(const std::string&)> showURLResponder;
  std::function<void(Window&)> showModalResponder;  // runs in place of the modal loop
  std::function<void(std::exception_ptr)> unhandledExceptionResponder;
  std::filesystem::path applicationFolder;
  std::filesystem::path preferencesFolder;
  bool unnamedFiles = true;  // false: new file content takes a hidden name from the start
  std::vector<std::string> trustedCertificates;  // PEM, trusted besides the system's store
  long backgroundTaskCalls = 0;
};

State& Current();

}  // namespace Seams
