// Fields whose appended text waits to be shown (a batched log). Whatever
// else the program shows (a caption, an enabled state, an alert) shows that
// text first, so a window never shows a later state beside an older log.
#pragma once

class TextEditor;

namespace PendingAppends {
void Add(TextEditor* editor);
void Remove(const TextEditor* editor);
// Shows the waiting text of every field now.
void ShowAll();
}  // namespace PendingAppends
