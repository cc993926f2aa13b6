// Drives the main window as a user would, for the tests and the benchmark:
// the source list it reads when it opens, the two dates, and a download run
// from Start to its end. Free of the test framework, so the benchmark links
// it too.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class winMain;

namespace winMainDriver {

// Writes "sources.txt" into folder (the application folder), one source line
// per line; the main window reads it when it opens.
void WriteSources(const std::filesystem::path& folder, const std::vector<std::string>& lines);

// Types the first and the last date, each given as "m/d/yyyy", into the
// window's three fields per date.
void SetDates(class winMain& w, const std::string& first, const std::string& last);

// Presses Start and lets the event loop run until the run has ended or limit
// has passed (milliseconds::max(): as long as it takes); true when it ended.
// The folder dialog and any alert are answered by the seams the caller set.
bool RunToEnd(class winMain& w, std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace winMainDriver
