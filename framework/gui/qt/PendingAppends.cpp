#include "framework/gui/qt/PendingAppends.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/gui/qt/TextEditor.h"

namespace {
std::vector<TextEditor*>& Waiting() {
  static std::vector<TextEditor*> editors;
  return editors;
}
}  // namespace

void PendingAppends::Add(TextEditor* editor) {
  auto& editors = Waiting();
  if (std::find(editors.begin(), editors.end(), editor) == editors.end()) editors.push_back(editor);
}

void PendingAppends::Remove(const TextEditor* editor) { std::erase(Waiting(), editor); }

void PendingAppends::ShowAll() {
  for (TextEditor* editor : std::exchange(Waiting(), {})) editor->ShowPending();
}
