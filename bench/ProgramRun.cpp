#include "bench/ProgramRun.h"

#include "framework/core/Text.h"
#include "framework/gui/SelectFolderDialog.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/winMainDriver.h"

int ProgramRun(int row, const std::string& first, const std::string& last,
               const std::filesystem::path& downloads) {
  auto w = winMain();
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
