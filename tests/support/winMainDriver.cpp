/*
 * Sets up and runs the main window through its own controls. WriteSources must run before the
 * window opens, because the window reads the list then. SetDates fills the six date fields.
 * RunToEnd presses Start and keeps the event loop running until the window's in-progress flag
 * drops or the limit passes.
 */
#include "tests/support/winMainDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <fstream>

#include "framework/core/Text.h"
#include "main_window/winMain.h"
#include "tests/support/winMainTestAccess.h"

namespace winMainDriver {

void WriteSources(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
  std::ofstream out(folder / "sources.txt");
  for (const auto& line : lines) out << line << EndOfLine;
}

void SetDates(class winMain& w, const std::string& first, const std::string& last) {
  // Each date splits into month, day and year: "1/31/2006" fills the first three fields with "1",
  // "31" and "2006". Each date needs all three parts.
  const auto a = Split(first, "/"), b = Split(last, "/");
  w.EditField1->SetText(a[0]);
  w.EditField2->SetText(a[1]);
  w.EditField3->SetText(a[2]);
  w.EditField4->SetText(b[0]);
  w.EditField5->SetText(b[1]);
  w.EditField6->SetText(b[2]);
}

bool RunToEnd(class winMain& w, std::chrono::milliseconds limit) {
  w.PushButton1->Push();
  const QDeadlineTimer deadline(limit);
  // Waiting sleeps until something happens; the timer is what happens at the
  // deadline when the run hangs.
  QTimer wake;
  wake.setSingleShot(true);
  // With an unlimited limit no timer starts, and the loop wakes only on other events.
  if (!deadline.isForever()) wake.start(limit);
  while (winMainTestAccess::InProgress(w) && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Reads the flag again rather than the deadline, so a run that ended just as the limit passed
  // still counts as ended.
  return !winMainTestAccess::InProgress(w);
}

}  // namespace winMainDriver
