/*
 * Times one HTTP/1.0 curl process fetching all URLs, with the same per-URL config file as RunCurl.
 * Returns wall-clock seconds from start to exit, or -1 when curl did not finish or exited nonzero.
 */
#include "bench/CurlRun.h"

#include <QElapsedTimer>
#include <QProcess>
#include <fstream>

double TimeCurl(const std::vector<std::string>& urls, const std::filesystem::path& folder) {
  const auto config = folder / "curl.config";
  {
    std::ofstream out(config);
    for (const auto& url : urls)
      out << "url = \"" << url << "\"\noutput = \""
          << (folder / url.substr(url.rfind('/') + 1)).string() << "\"\n";
  }
  QProcess curl;
  QElapsedTimer timer;
  timer.start();
  curl.start("curl", {"--http1.0", "--silent", "--show-error", "--fail", "--config",
                      QString::fromStdString(config.string())});
  const bool finished = curl.waitForFinished(-1);
  // The time is read before the config is removed, so the removal is not counted.
  const double seconds = timer.nsecsElapsed() / 1e9;
  std::filesystem::remove(config);
  if (!finished || curl.exitCode() != 0) return -1;
  return seconds;
}
