#include "framework/gui/qt/PendingAppends.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/gui/qt/TextEditor.h"

namespace {
std::vector<TextEditor*>& Waiting() {
  static std::vector<TextEditor*> editors;
  return editors;
}

// Shows the waiting text of every field.
void ShowAll() {
  for (TextEditor* editor : std::exchange(Waiting(), {})) editor->ShowPending();
}
}  // namespace

// The turn is a queued call: the event loop runs it with the events already
// posted, and drawing (an update request, posted at low priority) comes
// after it.
void PendingAppends::Add(TextEditor* editor) {
  auto& editors = Waiting();
  if (std::find(editors.begin(), editors.end(), editor) != editors.end()) return;
  if (editors.empty())
    QMetaObject::invokeMethod(QCoreApplication::instance(), ShowAll, Qt::QueuedConnection);
  editors.push_back(editor);
}

void PendingAppends::Remove(const TextEditor* editor) { std::erase(Waiting(), editor); }
