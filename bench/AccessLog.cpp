/*
 * Times a client from the server's access log by reading only the lines appended after Mark
 * recorded the file's size.
 */
#include "bench/AccessLog.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

void AccessLog::Mark() {
  std::error_code error;
  const uintmax_t size = fs::file_size(mFile, error);
  // A missing or unreadable file marks offset 0, so everything written to it later counts.
  mOffset = error ? 0 : size;
}

ServerTiming AccessLog::SinceMark() const {
  ServerTiming timing;
  std::ifstream in(mFile);
  in.seekg(static_cast<std::streamoff>(mOffset));
  double first = 0;
  std::vector<double> ends;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double msec = 0, duration = 0;
    std::string reused;
    int status = 0;
    if (!(fields >> msec >> duration >> reused >> status)) continue;
    if (timing.requests++ == 0) first = msec - duration;
    ends.push_back(msec);
    timing.ok += status == 200;
    timing.resumed += reused == "r";
  }
  if (ends.empty()) return timing;
  timing.seconds = ends.back() - first;
  // With 25 ends, tenth is 2: firstTenth spans ends[0] to ends[1] and lastTenth ends[23] to
  // ends[24]; with fewer than 20 ends both stay 0.
  const size_t tenth = ends.size() / 10;
  if (tenth >= 2) {
    timing.firstTenth = ends[tenth - 1] - ends[0];
    timing.lastTenth = ends.back() - ends[ends.size() - tenth];
  }
  return timing;
}
