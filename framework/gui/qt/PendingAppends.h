// Fields whose appended text waits to be shown (a batched log). The waiting
// text goes into its fields on a turn of the event loop at most once a frame,
// and before any window draws: so every window shows its fields and its
// other controls in one state, and a fast burst is drawn once a frame.
#pragma once

class TextEditor;

namespace PendingAppends {
// Keeps editor's waiting text for the turn that shows it.
void Add(TextEditor* editor);
void Remove(const TextEditor* editor);
}  // namespace PendingAppends
