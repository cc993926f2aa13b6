/*
 * Each setter swaps a new value into one field of the shared State and returns an Override that
 * writes the displaced value back.
 */
#include "framework/testing/Seams.h"

#include <utility>

#include "framework/testing/SeamState.h"

namespace Seams {
namespace {

// Works on any field through a pointer to member, moving the earlier value into the mutable
// restore lambda.
template <class T>
Override Set(T State::*seam, T value) {
  T earlier = std::exchange(Current().*seam, std::move(value));
  return Override([seam, earlier = std::move(earlier)]() mutable { Current().*seam = std::move(earlier); });
}

}  // namespace

Override RespondToAlerts(std::function<void(const std::string&)> responder) {
  return Set(&State::alertResponder, std::move(responder));
}

Override RespondToFolderDialogs(
    std::function<std::shared_ptr<FolderItem>(const SelectFolderDialog&)> responder) {
  return Set(&State::folderDialogResponder, std::move(responder));
}

Override RespondToShowURL(std::function<void(const std::string&)> responder) {
  return Set(&State::showURLResponder, std::move(responder));
}

Override RespondToShowModal(std::function<void(Window&)> responder) {
  return Set(&State::showModalResponder, std::move(responder));
}

Override RespondToUnhandledExceptions(std::function<void(std::exception_ptr)> responder) {
  return Set(&State::unhandledExceptionResponder, std::move(responder));
}

Override ApplicationFolder(const std::filesystem::path& path) {
  return Set(&State::applicationFolder, path);
}

Override PreferencesFolder(const std::filesystem::path& path) {
  return Set(&State::preferencesFolder, path);
}

Override UnnamedFiles(bool allowed) { return Set(&State::unnamedFiles, allowed); }

// Appends pem to a copy of the current list, so restoring drops just this addition: trusting A,
// then B, then ending B's override leaves {A}.
Override TrustCertificate(const std::string& pem) {
  auto trusted = Current().trustedCertificates;
  trusted.push_back(pem);
  return Set(&State::trustedCertificates, std::move(trusted));
}

// Started at 7, Calls gives 3 once the count reaches 10.
BackgroundTaskCounter::BackgroundTaskCounter() : mStart(Current().backgroundTaskCalls) {}

long BackgroundTaskCounter::Calls() const { return Current().backgroundTaskCalls - mStart; }

// Assigns a default State, so every field goes back to its initial value at once.
void ResetAll() { Current() = State(); }

}  // namespace Seams
