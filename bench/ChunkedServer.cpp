/*
 * Runs a one-reply HTTP server on a loopback port the kernel picks: the constructor encodes the
 * reply once, binds, and starts a thread that accepts connections one at a time, and the
 * destructor shuts the listener down to end that thread and joins it. Answer times each exchange
 * from just after accept to the client's close and appends one nginx-shaped line per request to
 * the log.
 */
#include "bench/ChunkedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <csignal>

#include "tests/support/ChunkedEncoding.h"

namespace {
double Now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool SendAll(int connection, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

ChunkedServer::ChunkedServer(const std::string& body, size_t chunkSize, std::filesystem::path accessLog)
    : mReply("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
             ChunkedEncoding(body, chunkSize)),
      mAccessLog(std::move(accessLog)) {
  // Ignoring SIGPIPE keeps a client that closes early from ending the process; SendAll also passes
  // MSG_NOSIGNAL.
  std::signal(SIGPIPE, SIG_IGN);
  mListener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The zeroed port asks the kernel for a free one, and getsockname reads back which.
  socklen_t length = sizeof address;
  if (bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(mListener, 16) != 0 ||
      getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(mListener);
    // -1 makes Started false and the destructor skip shutdown and join.
    mListener = -1;
    return;
  }
  mPort = ntohs(address.sin_port);
  mThread = std::thread([this] { Serve(); });
}

ChunkedServer::~ChunkedServer() {
  if (mListener < 0) return;
  shutdown(mListener, SHUT_RDWR);  // wakes the thread waiting in accept
  mThread.join();
  close(mListener);
}

std::string ChunkedServer::Url(const std::string& name) const {
  return "http://127.0.0.1:" + std::to_string(mPort) + "/" + name;
}

void ChunkedServer::Serve() {
  for (int connection; (connection = accept(mListener, nullptr, nullptr)) >= 0;) {
    Answer(connection);
    close(connection);
  }
}

// Reads the request head, sends the reply and waits for the client to
// close: it has taken the reply by then.
void ChunkedServer::Answer(int connection) {
  const double start = Now();
  std::string request;
  char buffer[4096];
  ssize_t n = 0;
  while (request.find("\r\n\r\n") == std::string::npos && (n = recv(connection, buffer, sizeof buffer, 0)) > 0)
    request.append(buffer, static_cast<size_t>(n));
  if (n <= 0 || !SendAll(connection, mReply)) return;
  // Half-closing tells the client the reply is over; draining until it closes ends the timing only
  // once it has read everything.
  shutdown(connection, SHUT_WR);
  while (recv(connection, buffer, sizeof buffer, 0) > 0) {
  }
  const double end = Now();
  const size_t uriStart = request.find(' ') + 1;
  const std::string uri = request.substr(uriStart, request.find(' ', uriStart) - uriStart);
  if (FILE* log = std::fopen(mAccessLog.c_str(), "a")) {
    // Fields: end time, duration, "." so AccessLog never counts a resumed session, status, reply
    // bytes, request target.
    std::fprintf(log, "%.6f %.6f . 200 %zu %s\n", end, end - start, mReply.size(), uri.c_str());
    std::fclose(log);
  }
}
