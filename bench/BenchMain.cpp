// Benchmark: the program's own download run in its real main window, side
// by side with curl and wget on the same files from the same nginx on
// loopback. Every client is timed at the server (its access log, first
// request to last), so no process start-up counts; each case runs in
// alternating rounds and is judged on the medians. Prints the time per file
// with its spread, the ratios, the TLS sessions the server resumed, and the
// program's memory growth. One case needs what nginx does not send: a body
// in chunks of one byte, from a server of the benchmark's own (ChunkedServer)
// that logs as nginx does.
//
//   pelmora_bench [--rounds N] [large] [year] [decade] [tls] [chunked]
//
// runs the cases named (all by default), each N timed rounds (by default
// 5 for the large file and ten years, 9 for one year and the chunked body).
#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "bench/AccessLog.h"
#include "bench/BenchCertificate.h"
#include "bench/BenchData.h"
#include "bench/ChunkedServer.h"
#include "bench/CommandClients.h"
#include "bench/Measure.h"
#include "bench/Memory.h"
#include "bench/Nginx.h"
#include "bench/ProgramRun.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/winMainDriver.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string> Urls(const std::string& base, const std::vector<std::string>& names) {
  std::vector<std::string> urls;
  for (const auto& name : names) urls.push_back(base + name);
  return urls;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Per file, the end of a long run may cost no more than its start, beyond
// what the same growth costs the other client (a folder of thousands of
// files), judged on the medians of the runs' last tenth over their first
// when the log's millisecond stamps cannot decide it.
bool GrowthWithinRun(const Client& program, const Client& other) {
  constexpr double kMargin = 0.05, kStampLimit = 0.03;
  auto growth = [](const Client& client) {
    std::vector<double> growths, errors;
    for (const ServerTiming& run : client.runs) {
      growths.push_back(run.Growth());
      errors.push_back(run.StampError());
    }
    return std::pair{SpreadOf(growths), SpreadOf(errors).median};
  };
  const auto [mine, myError] = growth(program);
  const auto [theirs, theirError] = growth(other);
  std::printf("  last tenth / first tenth: program %.3f (%.3f to %.3f), %s %.3f (%.3f to %.3f);"
              " stamps +-%.1f%%\n",
              mine.median, mine.min, mine.max, other.name, theirs.median, theirs.min, theirs.max,
              100 * std::max(myError, theirError));
  if (std::max(myError, theirError) > kStampLimit) {
    std::printf("  growth within a run not judged: a tenth too short for millisecond stamps\n");
    return true;
  }
  const bool flat = mine.median <= std::max(1.0, theirs.median) * (1 + kMargin);
  std::printf("  program growth within a run (target <= max(1, %s) + %.0f%%) %s\n", other.name,
              100 * kMargin, flat ? "met" : "MISSED");
  return flat;
}

// The cases asked for on the command line, and the timed rounds if given.
struct Options {
  std::set<std::string> cases;
  int rounds = 0;  // 0: each case's own number
  bool Runs(const std::string& name) const { return cases.empty() || cases.count(name); }
  int Rounds(int byDefault) const { return rounds > 0 ? rounds : byDefault; }
};

Options ReadOptions(const QStringList& arguments) {
  Options options;
  for (int i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--rounds" && i + 1 < arguments.size())
      options.rounds = arguments[++i].toInt();
    else
      options.cases.insert(arguments[i].toStdString());
  }
  return options;
}

// Where the program's window is drawn, and whether the accessibility bridge
// (a screen reader's view of it) is on, once it has had a moment to reach
// its bus when asked to.
void PrintDisplay() {
  QDeadlineTimer moment(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ? 2000 : 0);
  while (!QAccessible::isActive() && !moment.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  std::printf("window on \"%s\", accessibility %s\n", qPrintable(QGuiApplication::platformName()),
              QAccessible::isActive() ? "on" : "off");
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication toolkit(argc, argv);
  const Options options = ReadOptions(toolkit.arguments());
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
  constexpr uint64_t kLarge = uint64_t(1) << 30;
  if (options.Runs("large")) MakeLargeFile(served / "large.bin", kLarge);

  Nginx nginx(served, root / "nginx", certificate.certificate, certificate.key);
  if (!nginx.Started()) {
    std::printf("nginx did not start (see %s)\n", (root / "nginx" / "error.log").c_str());
    return 1;
  }
  ChunkedServer chunked(MakeBody(2 << 20), 1, root / "chunked-access.log");
  if (!chunked.Started()) {
    std::printf("the chunked server did not start\n");
    return 1;
  }
  winMainDriver::WriteSources(root / "app", {"Daily\t" + nginx.HttpBase() + "d<YYYY><MM><DD>.bin",
                                             "Daily TLS\t" + nginx.HttpsBase() + "d<YYYY><MM><DD>.bin",
                                             "Large\t" + nginx.HttpBase() + "large.bin",
                                             "Chunked\t" + chunked.Url("chunked.bin")});
  winMain();
  QCoreApplication::processEvents();
  PrintDisplay();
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

  if (options.Runs("large")) {
    const auto urls = Urls(nginx.HttpBase(), {"large.bin"});
    // How far each run of the program raises its process's peak memory.
    std::vector<double> growth;
    std::vector<Client> clients = {
        {"program", [&](const fs::path& folder) {
           const PeakGrowth peak;
           const bool ok = ProgramRun(2, "1/1/2023", "1/1/2023", folder) == 1;
           growth.push_back(peak.MiB());
           return ok;
         }, {}},
        curl(urls, none)};
    WarmMemory(2 * kLarge);
    Measure("(a) HTTP, one 1 GiB file", 1, options.Rounds(5), clients, log, root);
    met = Ratio(clients[0], clients[1], 1.1) && met;
    const Spread memory = SpreadOf(growth);
    const bool small = memory.median < 16;
    std::printf("  program memory growth %.1f MiB (%.1f to %.1f; target < 16) %s\n", memory.median,
                memory.min, memory.max, small ? "met" : "MISSED");
    met = small && met;
  }

  std::vector<Client> year365 = {program(0, "1/1/2023", "12/31/2023", 365),
                                 curl(Urls(nginx.HttpBase(), year), none)};
  if (options.Runs("year")) {
    Measure("(b) HTTP, 365 days of 10 KiB", year.size(), options.Rounds(9), year365, log, root);
    met = Ratio(year365[0], year365[1], 0.9) && met;
  }
  if (options.Runs("decade")) {
    std::vector<Client> clients = {program(0, "1/1/2014", "12/31/2023", static_cast<int>(decade.size())),
                                   curl(Urls(nginx.HttpBase(), decade), none)};
    Measure("(c) HTTP, 3,652 days of 10 KiB", decade.size(), options.Rounds(5), clients, log, root);
    met = Ratio(clients[0], clients[1], 0.9) && met;
    met = GrowthWithinRun(clients[0], clients[1]) && met;
    if (!year365[0].runs.empty())
      std::printf("  per file, ten years / one year: program %.3f, curl %.3f (medians)\n",
                  PerFile(clients[0]).median / PerFile(year365[0]).median,
                  PerFile(clients[1]).median / PerFile(year365[1]).median);
  }
  if (options.Runs("tls")) {
    const auto urls = Urls(nginx.HttpsBase(), year);
    std::vector<Client> clients = {program(1, "1/1/2023", "12/31/2023", 365),
                                   wget(urls, certificate.certificate), curl(urls, certificate.certificate)};
    Measure("(d) HTTPS, 365 days of 10 KiB", year.size(), options.Rounds(9), clients, log, root);
    met = Ratio(clients[0], clients[1], 1.0) && met;
    Ratio(clients[0], clients[2], 1.0);
  }
  if (options.Runs("chunked")) {
    std::vector<Client> clients = {program(3, "1/1/2023", "1/1/2023", 1),
                                   curl({chunked.Url("chunked.bin")}, none)};
    AccessLog chunkedLog(chunked.AccessLog());
    Measure("(e) HTTP, 2 MiB in chunks of 1 byte", 1, options.Rounds(9), clients, chunkedLog, root);
    met = Ratio(clients[0], clients[1], 2.0) && met;
  }
  return met ? 0 : 1;
}
