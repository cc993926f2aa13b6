// The dialog in which the user chooses a folder.
#pragma once

#include <string>

#include "framework/core/FolderItem.h"

class SelectFolderDialog {
 public:
  std::string ActionButtonCaption;  // the confirm button; "" keeps the toolkit's own
  FolderItemPtr InitialDirectory;   // where the dialog starts; Nil: the toolkit's choice

  // The chosen folder, or Nil when the user cancels.
  FolderItemPtr ShowModal();
};
