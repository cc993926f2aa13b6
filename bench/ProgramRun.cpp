#include "bench/ProgramRun.h"

#include <QCoreApplication>

#include "framework/core/Text.h"
#include "framework/gui/SelectFolderDialog.h"
#include "main_window/winMain.h"

int ProgramRun(int row, const std::string& first, const std::string& last,
               const std::filesystem::path& downloads) {
  auto w = winMain();
  w->PopupMenu1->SetListIndex(row);
  const auto a = Split(first, "/"), b = Split(last, "/");
  w->EditField1->SetText(a[0]);
  w->EditField2->SetText(a[1]);
  w->EditField3->SetText(a[2]);
  w->EditField4->SetText(b[0]);
  w->EditField5->SetText(b[1]);
  w->EditField6->SetText(b[2]);
  SetSelectFolderDialogResponderForTesting(
      [&](const SelectFolderDialog&) { return std::make_shared<FolderItem>(downloads); });

  w->PushButton1->Push();
  while (w->PushButton1->Caption() != "Start")
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  SetSelectFolderDialogResponderForTesting(nullptr);

  int okLines = 0;
  for (const auto& line : Split(w->EditField7->Text(), EndOfLine))
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "OK") == 0) ++okLines;
  return okLines;
}
