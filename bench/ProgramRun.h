// Drives the program's own download run in its real main window, headless.
#pragma once

#include <filesystem>
#include <string>

struct ProgramRunResult {
  double seconds = -1;  // negative when the run did not finish
  int okLines = 0;      // lines of the log that end in "OK"
};

// Presses Start in the main window with source row selected and the dates
// given as "m/d/yyyy", answers the folder dialog with downloads, and waits
// for the run to end.
ProgramRunResult TimeProgramRun(int row, const std::string& first, const std::string& last,
                                const std::filesystem::path& downloads);
