#include "framework/gui/qt/PendingAppends.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/gui/qt/TextEditor.h"

namespace {
// The waiting text is shown at most this often: about a screen's refresh,
// so a fast burst of appends is laid out and drawn once a frame, not once
// per append.
constexpr qint64 kFrameMs = 16;

std::vector<TextEditor*>& Waiting() {
  static std::vector<TextEditor*> editors;
  return editors;
}

QElapsedTimer& SinceShown() {
  static QElapsedTimer since;
  return since;
}

// Shows the waiting text of every field.
void ShowAll() {
  if (Waiting().empty()) return;
  SinceShown().start();
  for (TextEditor* editor : std::exchange(Waiting(), {})) editor->ShowPending();
}

// Shows the waiting text before any window draws, so that no control is
// drawn in a later state beside an older log.
class ShowBeforeDrawing : public QObject {
 public:
  explicit ShowBeforeDrawing(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) ShowAll();
    return false;
  }
};

// The frame's turn, and the filter, live with the toolkit's application
// object.
QTimer& FrameTurn() {
  static QPointer<QTimer> turn;
  if (!turn) {
    QCoreApplication* toolkit = QCoreApplication::instance();
    turn = new QTimer(toolkit);
    turn->setSingleShot(true);
    turn->setTimerType(Qt::PreciseTimer);
    QObject::connect(turn, &QTimer::timeout, ShowAll);
    toolkit->installEventFilter(new ShowBeforeDrawing(toolkit));
  }
  return *turn;
}
}  // namespace

void PendingAppends::Add(TextEditor* editor) {
  auto& editors = Waiting();
  if (std::find(editors.begin(), editors.end(), editor) != editors.end()) return;
  editors.push_back(editor);
  QTimer& turn = FrameTurn();
  if (turn.isActive()) return;
  const qint64 since = SinceShown().isValid() ? SinceShown().elapsed() : kFrameMs;
  turn.start(static_cast<int>(std::max<qint64>(0, kFrameMs - since)));
}

void PendingAppends::Remove(const TextEditor* editor) { std::erase(Waiting(), editor); }
