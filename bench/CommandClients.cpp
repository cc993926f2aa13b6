/*
 * Fetches a list of URLs with curl or wget as a child process, for comparison runs. Each writes
 * its URLs to a file in the target folder, runs the tool through Run, and deletes that file
 * afterwards. curl gets a config file with an output path per URL; wget gets a plain URL list.
 * Success means the tool exited normally with code 0.
 */
#include "bench/CommandClients.h"

#include <QProcess>
#include <fstream>

namespace fs = std::filesystem;

namespace {
QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Standard output is discarded and standard error passes through, so a tool's error text still
  // shows.
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, arguments);
  // A crash reports CrashExit, so it fails even when the exit code reads 0.
  return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}
}  // namespace

bool RunCurl(const std::vector<std::string>& urls, const fs::path& folder, const fs::path& authority) {
  const fs::path config = folder / "curl.config";
  {
    std::ofstream out(config);
    for (const auto& url : urls)
      out << "url = \"" << url << "\"\noutput = \""
          << (folder / url.substr(url.rfind('/') + 1)).string() << "\"\n";
  }
  QStringList arguments = {"--http1.0", "--silent", "--show-error", "--fail", "--config", Text(config)};
  if (!authority.empty()) arguments << "--cacert" << Text(authority);
  const bool ok = Run("curl", arguments);
  // The config is removed whether or not curl succeeded.
  fs::remove(config);
  return ok;
}

bool RunWget(const std::vector<std::string>& urls, const fs::path& folder, const fs::path& authority) {
  const fs::path list = folder / "wget.urls";
  {
    std::ofstream out(list);
    for (const auto& url : urls) out << url << "\n";
  }
  QStringList arguments = {"--no-http-keep-alive", "--quiet", "--no-config",
                           "--directory-prefix", Text(folder), "--input-file", Text(list)};
  if (!authority.empty()) arguments << "--ca-certificate" << Text(authority);
  const bool ok = Run("wget", arguments);
  fs::remove(list);
  return ok;
}
