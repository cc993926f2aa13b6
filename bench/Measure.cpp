/*
 * Times clients against a server whose access log records each request. Run gives a client a fresh
 * empty folder and marks the log. It runs the client and waits for the log to catch up. It keeps
 * the timing only if every file was served OK, and otherwise sets the client's failed flag.
 * Measure does an untimed pass, then rotated timed rounds, and prints medians; Ratio compares two
 * clients' medians.
 */
#include "bench/Measure.h"

#include <unistd.h>

#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace fs = std::filesystem;

namespace {
// An empty folder for one run, with nothing waiting to be written.
fs::path FreshFolder(const fs::path& path) {
  fs::remove_all(path);
  fs::create_directories(path);
  sync();
  return path;
}

// The access log's lines for a run, once the server has written them all.
ServerTiming Logged(const AccessLog& log, size_t expected) {
  ServerTiming timing = log.SinceMark();
  // Waits at most 200 × 10 ms = 2 s for the log to show every request, then returns whatever it
  // has. A short count then shows up as a failure in Run.
  for (int i = 0; i < 200 && timing.requests < static_cast<int>(expected); ++i) {
    QThread::msleep(10);
    timing = log.SinceMark();
  }
  return timing;
}

// One run of client; the timing when it served every file.
std::optional<ServerTiming> Run(Client& client, size_t files, AccessLog& log, const fs::path& work) {
  const fs::path folder = FreshFolder(work / "downloads");
  // Marking before the client starts makes SinceMark count only this run's lines.
  log.Mark();
  const bool ok = client.run(folder);
  const ServerTiming timing = Logged(log, files);
  fs::remove_all(folder);
  // Success needs both the client's own result and an OK response for every file.
  if (ok && timing.ok == static_cast<int>(files)) return timing;
  std::printf("  %s failed (%d of %zu files served)\n", client.name, timing.ok, files);
  client.failed = true;
  return std::nullopt;
}
}  // namespace

Spread SpreadOf(std::vector<double> values) {
  // No values give all zeros.
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // Sorted {1,2,3,4}: n = 4 is even, so the median is (2+3)/2 = 2.5; for {1,2,3} it is 2.
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

Spread PerFile(const Client& client) {
  std::vector<double> values;
  for (const ServerTiming& run : client.runs) values.push_back(run.PerFile());
  return SpreadOf(values);
}

void Measure(const char* title, size_t files, int rounds, std::vector<Client>& clients,
             AccessLog& log, const fs::path& work) {
  std::printf("%s\n", title);
  // Warm-up timings are dropped, but a failure here still marks the client failed.
  for (Client& client : clients) Run(client, files, log, work);
  for (int round = 0; round < rounds; ++round) {
    for (size_t k = 0; k < clients.size(); ++k) {
      // With 3 clients, round 1 runs 1, 2, 0 and round 2 runs 2, 0, 1.
      Client& client = clients[(k + round) % clients.size()];
      if (auto timing = Run(client, files, log, work)) client.runs.push_back(*timing);
    }
  }
  for (const Client& client : clients) {
    const Spread perFile = PerFile(client);
    std::vector<double> resumed;
    for (const ServerTiming& run : client.runs) resumed.push_back(run.resumed);
    std::printf("  %-8s %8.4f ms a file (%.4f to %.4f, %zu runs)", client.name, perFile.median * 1e3,
                perFile.min * 1e3, perFile.max * 1e3, client.runs.size());
    // The resumed count is printed only when its median is above zero.
    if (const double median = SpreadOf(resumed).median; median > 0)
      std::printf("  resumed %.0f of %zu", median, files);
    std::printf("\n");
  }
}

bool Ratio(const Client& program, const Client& other, double target) {
  const double ratio = PerFile(program).median / PerFile(other).median;
  // A failure in any run of either client, warm-up included, misses the target whatever the ratio.
  const bool met = !program.failed && !other.failed && ratio <= target;
  std::printf("  program / %s %.3f by medians (target <= %.2f) %s\n", other.name, ratio, target,
              met ? "met" : "MISSED");
  return met;
}
