/*
 * Runs nginx as a child process serving a folder on two loopback ports, HTTP and HTTPS, picked at
 * construction. The constructor writes a configuration into the work folder and starts nginx in
 * the foreground, so QProcess owns it. It then polls both ports until they accept connections;
 * Started reports whether that happened. The destructor stops the process.
 */
#include "bench/Nginx.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// A port nothing listens on at the moment.
int FreePort() {
  QTcpServer probe;
  // Port 0 lets the system choose a port. The probe closes when it leaves scope, so nginx can bind
  // that port later.
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

bool Listening(int port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  // Each probe waits at most 100 ms to connect.
  return socket.waitForConnected(100);
}

void WriteConfiguration(const fs::path& file, const fs::path& folder, const fs::path& work,
                        const fs::path& certificate, const fs::path& key, int http, int https) {
  const std::string w = work.string();
  std::ofstream out(file);
  // The pid file, logs and every temp path point into work, so nginx writes nothing outside it.
  // Each log line holds the finish time, request time, session reuse, status, body bytes and URI.
  out << "daemon off;\nworker_processes 1;\npid " << w << "/nginx.pid;\n"
      << "error_log " << w << "/error.log warn;\n"
      << "events { worker_connections 256; }\n"
      << "http {\n"
      << "  log_format bench '$msec $request_time $ssl_session_reused $status $body_bytes_sent $request_uri';\n"
      << "  access_log " << w << "/access.log bench;\n"
      << "  client_body_temp_path " << w << "/client;\n  proxy_temp_path " << w << "/proxy;\n"
      << "  fastcgi_temp_path " << w << "/fastcgi;\n  uwsgi_temp_path " << w << "/uwsgi;\n"
      << "  scgi_temp_path " << w << "/scgi;\n"
      << "  default_type application/octet-stream;\n  sendfile on;\n"
      << "  root " << folder.string() << ";\n"
      << "  server { listen 127.0.0.1:" << http << "; }\n"
      << "  server {\n    listen 127.0.0.1:" << https << " ssl;\n"
      << "    ssl_certificate " << certificate.string() << ";\n"
      << "    ssl_certificate_key " << key.string() << ";\n"
      << "    ssl_session_cache shared:bench:10m;\n    ssl_session_tickets on;\n  }\n"
      << "}\n";
}
}  // namespace

Nginx::Nginx(const fs::path& folder, const fs::path& work, const fs::path& certificate,
             const fs::path& key)
    : mWork(work), mHttpPort(FreePort()), mHttpsPort(FreePort()) {
  fs::create_directories(work);
  const fs::path configuration = work / "nginx.conf";
  WriteConfiguration(configuration, folder, work, certificate, key, mHttpPort, mHttpsPort);
  mProcess.setProcessChannelMode(QProcess::ForwardedChannels);
  // -p makes work the prefix; -e sets the error log before the configuration is read.
  mProcess.start("nginx", {"-p", QString::fromStdString(work.string()), "-e",
                           QString::fromStdString((work / "error.log").string()), "-c",
                           QString::fromStdString(configuration.string())});
  // If nginx cannot be launched within 10 s, mStarted stays false.
  if (!mProcess.waitForStarted(10000)) return;
  QElapsedTimer waited;
  waited.start();
  // The loop stops early if nginx exits, for example on a bad configuration, rather than waiting
  // out the 10 s.
  while (waited.elapsed() < 10000 && mProcess.state() == QProcess::Running) {
    if (Listening(mHttpPort) && Listening(mHttpsPort)) {
      mStarted = true;
      return;
    }
    QThread::msleep(20);
  }
}

Nginx::~Nginx() {
  if (mProcess.state() == QProcess::NotRunning) return;
  mProcess.terminate();
  // SIGTERM comes first; after 10 s without exit the process is killed, and the last wait reaps
  // it.
  if (!mProcess.waitForFinished(10000)) mProcess.kill();
  mProcess.waitForFinished();
}

std::string Nginx::HttpBase() const { return "http://127.0.0.1:" + std::to_string(mHttpPort) + "/"; }

std::string Nginx::HttpsBase() const {
  return "https://127.0.0.1:" + std::to_string(mHttpsPort) + "/";
}
