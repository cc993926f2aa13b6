// Drives the program's own download run in its real main window.
#pragma once

#include <filesystem>
#include <string>

// Opens the main window, lets it be drawn, presses Start with source row selected and the dates
// given as "m/d/yyyy", answers the folder dialog with downloads, waits for
// the run to end, and returns how many lines of the log end in "OK".
int ProgramRun(int row, const std::string& first, const std::string& last,
               const std::filesystem::path& downloads);
