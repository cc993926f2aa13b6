// What the server's access log says about one client's requests: the lines
// added since a mark, each "<msec> <request_time> <ssl_session_reused> <status> ...".
#pragma once

#include <cstdint>
#include <filesystem>

struct ServerTiming {
  int requests = 0;
  int ok = 0;        // status 200
  int resumed = 0;   // TLS sessions the server resumed
  double seconds = 0;  // from the first request's start to the last one's end
  // Seconds from the first to the last end within the first and within the
  // last tenth of the requests (0 with fewer than 20 requests): a cost that
  // grows with the run shows as the second above the first.
  double firstTenth = 0, lastTenth = 0;

  double PerFile() const { return requests > 0 ? seconds / requests : 0; }
  // The last tenth's time over the first's.
  double Growth() const { return firstTenth > 0 ? lastTenth / firstTenth : 0; }
  // How far the log's millisecond stamps alone may move Growth(), as a
  // fraction: each tenth's time is off by up to a millisecond.
  double StampError() const {
    return firstTenth > 0 && lastTenth > 0 ? kStamp / firstTenth + kStamp / lastTenth : 1;
  }
  static constexpr double kStamp = 0.001;
};

class AccessLog {
 public:
  explicit AccessLog(std::filesystem::path file) : mFile(std::move(file)) {}

  // Forgets the lines written so far.
  void Mark();
  // The lines written since the last mark.
  ServerTiming SinceMark() const;

 private:
  std::filesystem::path mFile;
  uintmax_t mOffset = 0;
};
