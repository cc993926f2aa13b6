#include "bench/ProgramRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "framework/core/Text.h"
#include "framework/gui/SelectFolderDialog.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/winMainDriver.h"

namespace {
// A new window is drawn, and announced to a screen reader, once it shows;
// a user sees it before pressing Start, so that is not part of the run.
void LetTheWindowSettle() {
  const QDeadlineTimer settled(200);
  while (!settled.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
}  // namespace

int ProgramRun(int row, const std::string& first, const std::string& last,
               const std::filesystem::path& downloads) {
  auto w = winMain();
  LetTheWindowSettle();
  w->PopupMenu1->SetListIndex(row);
  winMainDriver::SetDates(*w, first, last);
  const auto chosen = Seams::RespondToFolderDialogs(
      [&](const SelectFolderDialog&) { return std::make_shared<FolderItem>(downloads); });
  winMainDriver::RunToEnd(*w, std::chrono::milliseconds::max());

  int okLines = 0;
  for (const auto& line : Split(w->EditField7->Text(), EndOfLine))
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "OK") == 0) ++okLines;
  return okLines;
}
