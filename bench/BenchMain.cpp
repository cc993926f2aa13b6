// Benchmark: the program's own download run, headless, side by side with
// curl and wget on the same files from the same nginx on loopback. Every
// client is timed at the server (its access log, first request to last), so
// no process start-up counts. Prints the time per file, the ratios, the TLS
// sessions the server resumed, and the program's memory growth.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

#include "bench/AccessLog.h"
#include "bench/BenchCertificate.h"
#include "bench/BenchData.h"
#include "bench/CommandClients.h"
#include "bench/Nginx.h"
#include "bench/ProgramRun.h"
#include "framework/testing/Seams.h"
#include "tests/support/winMainDriver.h"

namespace fs = std::filesystem;

namespace {

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// An empty folder for one measured run, with nothing waiting to be written.
fs::path FreshFolder(const fs::path& path) {
  fs::remove_all(path);
  fs::create_directories(path);
  sync();
  return path;
}

// One client fetching every file of a case into a folder; false on failure.
struct Client {
  const char* name;
  std::function<bool(const fs::path& folder)> run;
  ServerTiming best;
  bool failed = false;
};

struct Case {
  const char* title;
  std::vector<std::string> urls;
  int repeats;  // the best of this many runs counts
};

// The access log's lines for a run, once the server has written them all.
ServerTiming Logged(const AccessLog& log, size_t expected) {
  ServerTiming timing = log.SinceMark();
  for (int i = 0; i < 200 && timing.requests < static_cast<int>(expected); ++i) {
    QThread::msleep(10);
    timing = log.SinceMark();
  }
  return timing;
}

// Runs every client repeats times, taking turns at going first, and keeps
// each one's fastest run.
void Measure(const Case& c, std::vector<Client>& clients, AccessLog& log, const fs::path& work) {
  for (int i = 0; i < c.repeats; ++i) {
    for (size_t k = 0; k < clients.size(); ++k) {
      Client& client = clients[(k + i) % clients.size()];
      const fs::path folder = FreshFolder(work / "downloads");
      log.Mark();
      const bool ok = client.run(folder);
      const ServerTiming timing = Logged(log, c.urls.size());
      fs::remove_all(folder);
      if (!ok || timing.ok != static_cast<int>(c.urls.size())) {
        std::printf("  %s failed (%d of %zu files served)\n", client.name, timing.ok, c.urls.size());
        client.failed = true;
        continue;
      }
      if (client.best.requests == 0 || timing.seconds < client.best.seconds) client.best = timing;
    }
  }
  std::printf("%s\n", c.title);
  for (const Client& client : clients)
    std::printf("  %-8s %8.3f s  %8.4f ms a file  resumed %d of %d\n", client.name,
                client.best.seconds, client.best.PerFile() * 1e3, client.best.resumed,
                client.best.requests);
}

// Prints the program's time over the other's, and whether it is within target.
bool Ratio(const Client& program, const Client& other, double target) {
  const double ratio = program.best.PerFile() / other.best.PerFile();
  const bool met = !program.failed && !other.failed && ratio <= target;
  std::printf("  program / %s %.3f (target <= %.2f) %s\n", other.name, ratio, target,
              met ? "met" : "MISSED");
  return met;
}

std::vector<std::string> Urls(const std::string& base, const std::vector<std::string>& names) {
  std::vector<std::string> urls;
  for (const auto& name : names) urls.push_back(base + name);
  return urls;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication toolkit(argc, argv);
  // On disk beside the benchmark, not in a memory-backed /tmp; readable by
  // nginx's worker, which may run as another user.
  QTemporaryDir work(QCoreApplication::applicationDirPath() + "/bench-work-XXXXXX");
  const fs::path root = work.path().toStdString();
  fs::permissions(root, fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read |
                            fs::perms::group_exec, fs::perm_options::add);
  const fs::path served = root / "served";
  fs::create_directories(served);
  fs::create_directories(root / "app");
  const auto applicationFolder = Seams::ApplicationFolder(root / "app");
  const auto preferencesFolder = Seams::PreferencesFolder(root / "app");
  const auto alerts =
      Seams::RespondToAlerts([](const std::string& text) { std::printf("alert: %s\n", text.c_str()); });

  const BenchCertificate certificate = MakeBenchCertificate(root);
  if (certificate.certificate.empty()) {
    std::printf("openssl could not make the test certificate\n");
    return 1;
  }
  const auto trusted = Seams::TrustCertificate(ReadFile(certificate.certificate));

  std::vector<std::string> year, decade;
  for (int y = 2014; y <= 2023; ++y) {
    const auto names = MakeDailyFiles(served, y, 10 * 1024);
    decade.insert(decade.end(), names.begin(), names.end());
    if (y == 2023) year = names;
  }
  MakeLargeFile(served / "large.bin", uint64_t(1) << 30);

  Nginx nginx(served, root / "nginx", certificate.certificate, certificate.key);
  if (!nginx.Started()) {
    std::printf("nginx did not start (see %s)\n", (root / "nginx" / "error.log").c_str());
    return 1;
  }
  winMainDriver::WriteSources(root / "app", {"Daily\t" + nginx.HttpBase() + "d<YYYY><MM><DD>.bin",
                                             "Daily TLS\t" + nginx.HttpsBase() + "d<YYYY><MM><DD>.bin",
                                             "Large\t" + nginx.HttpBase() + "large.bin"});
  AccessLog log(nginx.AccessLog());
  const fs::path none;

  auto program = [](int row, std::string first, std::string last, int files) {
    return Client{"program", [=](const fs::path& folder) {
                    return ProgramRun(row, first, last, folder) == files;
                  }, {}};
  };
  auto curl = [&](const std::vector<std::string>& urls, const fs::path& authority) {
    return Client{"curl", [=](const fs::path& folder) { return RunCurl(urls, folder, authority); }, {}};
  };
  auto wget = [&](const std::vector<std::string>& urls, const fs::path& authority) {
    return Client{"wget", [=](const fs::path& folder) { return RunWget(urls, folder, authority); }, {}};
  };
  bool met = true;

  // The large file first, so that the peak memory it leaves is its own.
  const double baseline = PeakMemoryMiB();
  {
    const Case large{"(a) HTTP, one 1 GiB file", Urls(nginx.HttpBase(), {"large.bin"}), 3};
    std::vector<Client> clients = {program(2, "1/1/2023", "1/1/2023", 1), curl(large.urls, none)};
    Measure(large, clients, log, root);
    met = Ratio(clients[0], clients[1], 1.1) && met;
  }
  const double growth = PeakMemoryMiB() - baseline;
  std::printf("  program memory growth %.1f MiB (peak %.1f MiB; target <= 64) %s\n", growth,
              PeakMemoryMiB(), growth <= 64 ? "met" : "MISSED");
  met = growth <= 64 && met;

  std::vector<Client> year365 = {program(0, "1/1/2023", "12/31/2023", 365),
                                 curl(Urls(nginx.HttpBase(), year), none)};
  {
    const Case http{"(b) HTTP, 365 days of 10 KiB", Urls(nginx.HttpBase(), year), 9};
    Measure(http, year365, log, root);
    met = Ratio(year365[0], year365[1], 1.0) && met;
  }
  {
    const Case http{"(c) HTTP, 3,652 days of 10 KiB", Urls(nginx.HttpBase(), decade), 5};
    std::vector<Client> clients = {program(0, "1/1/2014", "12/31/2023", static_cast<int>(decade.size())),
                                   curl(http.urls, none)};
    Measure(http, clients, log, root);
    met = Ratio(clients[0], clients[1], 1.0) && met;
    // Per file, the end of a ten-year run may cost no more than its start,
    // beyond what the same growth costs curl (a folder of thousands of files).
    for (const Client& client : clients) {
      const double growth = client.best.lastTenth / client.best.firstTenth;
      std::printf("  %-8s first tenth %.4f ms a file, last tenth %.4f ms (x %.3f)\n", client.name,
                  client.best.firstTenth * 1e3, client.best.lastTenth * 1e3, growth);
    }
    const double programGrowth = clients[0].best.lastTenth / clients[0].best.firstTenth;
    const double curlGrowth = clients[1].best.lastTenth / clients[1].best.firstTenth;
    const bool flat = programGrowth <= std::max(1.0, curlGrowth) * 1.05;
    std::printf("  program per file, last tenth / first tenth %.3f (curl %.3f) %s\n", programGrowth,
                curlGrowth, flat ? "met" : "MISSED");
    met = flat && met;
    std::printf("  program per file, ten years / one year %.3f (curl %.3f)\n",
                clients[0].best.PerFile() / year365[0].best.PerFile(),
                clients[1].best.PerFile() / year365[1].best.PerFile());
  }
  {
    const Case https{"(d) HTTPS, 365 days of 10 KiB", Urls(nginx.HttpsBase(), year), 9};
    std::vector<Client> clients = {program(1, "1/1/2023", "12/31/2023", 365),
                                   wget(https.urls, certificate.certificate),
                                   curl(https.urls, certificate.certificate)};
    Measure(https, clients, log, root);
    met = Ratio(clients[0], clients[1], 1.0) && met;
    Ratio(clients[0], clients[2], 1.0);
  }
  return met ? 0 : 1;
}
