// Who may read and write a file that the program creates.
#pragma once

enum class FileAccess {
  Default,    // as the user's file-creation mask allows
  OwnerOnly,  // the owner alone (mode 0600), for files that hold secrets
};
