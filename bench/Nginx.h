// nginx from the system's packages, started for the benchmark on two free
// loopback ports (HTTP and HTTPS) with a configuration written to a work
// folder. Every request goes to one access log with the time it ended
// ($msec) and whether its TLS session was resumed, so that each client is
// timed at the server.
#pragma once

#include <QProcess>
#include <filesystem>
#include <string>

class Nginx {
 public:
  // Serves folder; the HTTPS side uses the PEM certificate and key files.
  // Writes its configuration and logs into work.
  Nginx(const std::filesystem::path& folder, const std::filesystem::path& work,
        const std::filesystem::path& certificate, const std::filesystem::path& key);
  ~Nginx();
  Nginx(const Nginx&) = delete;
  Nginx& operator=(const Nginx&) = delete;

  // False when nginx did not start to listen on both ports.
  bool Started() const { return mStarted; }
  std::string HttpBase() const;   // "http://127.0.0.1:<port>/"
  std::string HttpsBase() const;  // "https://127.0.0.1:<port>/"
  std::filesystem::path AccessLog() const { return mWork / "access.log"; }

 private:
  std::filesystem::path mWork;
  int mHttpPort = 0, mHttpsPort = 0;
  QProcess mProcess;
  bool mStarted = false;
};
