// Fields whose appended text waits to be shown (a batched log). The waiting
// text goes into its fields when the event loop next takes its turn, before
// anything is drawn, so every window shows its fields and its other controls
// in one state.
#pragma once

class TextEditor;

namespace PendingAppends {
// Keeps editor's waiting text for the event loop's next turn.
void Add(TextEditor* editor);
void Remove(const TextEditor* editor);
}  // namespace PendingAppends
