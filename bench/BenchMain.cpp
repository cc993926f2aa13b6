// Benchmark: the program's own download run, headless, against a local file
// server, side by side with curl --http1.0 on the same URLs, for a year of
// small daily files and for one large file. Prints both times, their ratio
// and the program's peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "bench/BenchData.h"
#include "bench/CurlRun.h"
#include "bench/ProgramRun.h"
#include "framework/core/Text.h"
#include "framework/testing/Seams.h"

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

struct Scenario {
  const char* title;
  int row;
  std::string first, last;
  std::vector<std::string> names;
  double target;
  int repeats;  // the best of this many runs counts
};

bool Measure(const Scenario& scenario, const fs::path& work, const std::string& base) {
  std::vector<std::string> urls;
  for (const auto& name : scenario.names) urls.push_back(base + name);
  double program = 1e9, curl = 1e9;
  bool ok = true;
  auto runProgram = [&] {
    const auto run = TimeProgramRun(scenario.row, scenario.first, scenario.last,
                                    FreshFolder(work / "program"));
    if (run.seconds < 0 || run.okLines != static_cast<int>(scenario.names.size())) {
      std::printf("  program run failed (%d of %zu files OK)\n", run.okLines, scenario.names.size());
      ok = false;
    }
    program = std::min(program, run.seconds);
    fs::remove_all(work / "program");
  };
  auto runCurl = [&] {
    const double seconds = TimeCurl(urls, FreshFolder(work / "curl"));
    if (seconds < 0) {
      std::printf("  curl failed\n");
      ok = false;
    }
    curl = std::min(curl, seconds);
    fs::remove_all(work / "curl");
  };
  // Best of several runs, taking turns at going first.
  for (int i = 0; i < scenario.repeats; ++i) {
    if (i % 2 == 0) {
      runProgram();
      runCurl();
    } else {
      runCurl();
      runProgram();
    }
  }
  const double ratio = program / curl;
  std::printf("%s\n  program %.3f s   curl %.3f s   ratio %.3f (target <= %.1f) %s\n",
              scenario.title, program, curl, ratio, scenario.target,
              ratio <= scenario.target ? "met" : "MISSED");
  return ok && ratio <= scenario.target;
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication toolkit(argc, argv);
  // On disk beside the benchmark, not in a memory-backed /tmp.
  QTemporaryDir work(QCoreApplication::applicationDirPath() + "/bench-work-XXXXXX");
  const fs::path root = work.path().toStdString();
  const fs::path served = root / "served";
  fs::create_directories(served);
  fs::create_directories(root / "app");
  const auto applicationFolder = Seams::ApplicationFolder(root / "app");
  const auto preferencesFolder = Seams::PreferencesFolder(root / "app");
  const auto alerts =
      Seams::RespondToAlerts([](const std::string& text) { std::printf("alert: %s\n", text.c_str()); });

  const auto daily = MakeDailyFiles(served, 2023, 10 * 1024);

  QProcess server;
  server.start(QCoreApplication::applicationDirPath() + "/pelmora_bench_server",
               {QString::fromStdString(served.string())});
  if (!server.waitForReadyRead(10000)) {
    std::printf("the file server did not start\n");
    return 1;
  }
  const std::string base = "http://127.0.0.1:" + Trim(server.readLine().toStdString()) + "/";
  {
    std::ofstream sources(root / "app" / "sources.txt");
    sources << "Daily\t" << base << "d<YYYY><MM><DD>.bin" << EndOfLine;
    sources << "Large\t" << base << "large.bin" << EndOfLine;
  }

  const double baseline = PeakMemoryMiB();
  bool met = Measure({"(a) 365 days of 10 KiB files", 0, "1/1/2023", "12/31/2023", daily, 1.0, 9},
                     root, base);
  MakeLargeFile(served / "large.bin", uint64_t(1) << 30);
  met = Measure({"(b) one 1 GiB file", 1, "1/1/2023", "1/1/2023", {"large.bin"}, 1.1, 3}, root,
                base) && met;
  const double peak = PeakMemoryMiB();
  std::printf("program peak memory %.1f MiB (%.1f MiB before the runs; target <= 64) %s\n", peak,
              baseline, peak <= 64 ? "met" : "MISSED");
  server.kill();
  server.waitForFinished();
  return met && peak <= 64 ? 0 : 1;
}
