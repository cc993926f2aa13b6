// What writing a file does with a symbolic link that stands at its name.
#pragma once

enum class LinkHandling {
  // The file the link leads to takes the new content: the user's own files,
  // kept as links to elsewhere (by a dotfile manager, say).
  Follow,
  // The name itself takes the new file: a link there is replaced and the
  // file it led to is left untouched, so a link that someone else planted in
  // a shared folder leads the new content nowhere.
  ReplaceName,
};
