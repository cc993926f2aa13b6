// The dialog in which the user chooses a folder.
#pragma once

#include <functional>
#include <string>

#include "framework/core/FolderItem.h"

class SelectFolderDialog {
 public:
  std::string ActionButtonCaption;  // the confirm button; "" keeps the toolkit's own
  FolderItemPtr InitialDirectory;   // where the dialog starts; Nil: the toolkit's choice

  // The chosen folder, or Nil when the user cancels.
  FolderItemPtr ShowModal();
};

// Test seam: ShowModal asks responder instead of the user; an empty function
// restores the real dialog.
void SetSelectFolderDialogResponderForTesting(
    std::function<FolderItemPtr(const SelectFolderDialog&)> responder);
