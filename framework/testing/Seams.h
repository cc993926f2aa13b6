// What a test puts in place of whatever would wait for a person or reach
// outside the test: the alert, the folder dialog, ShowURL, the modal loop of
// ShowModal, the report of an unhandled exception, the application and
// preferences folders, unnamed files, the certificates TLS trusts. Each
// function sets one seam and returns an Override that puts back what was
// there when it goes out of scope; ResetAll puts every seam back to the real
// behaviour at once (the test fixture calls it after every test). The
// program itself never sets a seam.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class FolderItem;
class SelectFolderDialog;
class Window;

namespace Seams {

// Holds one seam set until it is destroyed, then puts back what the seam
// held before. Overrides of one seam end in the reverse order of their
// making, as scopes do.
class [[nodiscard]] Override {
 public:
  explicit Override(std::function<void()> restore) : mRestore(std::move(restore)) {}
  Override(Override&& other) noexcept : mRestore(std::exchange(other.mRestore, nullptr)) {}
  Override& operator=(Override&&) = delete;
  ~Override() {
    if (mRestore) mRestore();
  }

 private:
  std::function<void()> mRestore;
};

// For the responders, an empty function restores the real behaviour.
// MsgBox hands its text to responder instead of showing an alert.
Override RespondToAlerts(std::function<void(const std::string&)> responder);
// SelectFolderDialog::ShowModal asks responder instead of the user.
Override RespondToFolderDialogs(
    std::function<std::shared_ptr<FolderItem>(const SelectFolderDialog&)> responder);
// ShowURL hands the address to responder instead of starting a browser.
Override RespondToShowURL(std::function<void(const std::string&)> responder);
// Window::ShowModal runs responder while the window is shown, in place of
// its modal loop, and returns when responder returns.
Override RespondToShowModal(std::function<void(Window&)> responder);
// An unhandled exception goes to responder instead of standard error.
Override RespondToUnhandledExceptions(std::function<void(std::exception_ptr)> responder);
// GetFolderItem("") and SpecialFolder::Preferences give these folders.
Override ApplicationFolder(const std::filesystem::path& path);
Override PreferencesFolder(const std::filesystem::path& path);
// False: new file content takes a hidden name from the start, as on a file
// system without unnamed files.
Override UnnamedFiles(bool allowed);
// TLS connections also trust the certificates of this PEM text, besides
// the system's store.
Override TrustCertificate(const std::string& pem);

// Counts the calls of BackgroundTask from its making on.
class BackgroundTaskCounter {
 public:
  BackgroundTaskCounter();
  long Calls() const;

 private:
  long mStart;
};

void ResetAll();

}  // namespace Seams
