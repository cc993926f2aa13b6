// A server on loopback, on a thread of its own, that answers every request
// with one body in the chunked transfer coding, in chunks of a given size,
// as a careless server may send it. It logs each request as the benchmark's
// nginx does ("<msec> <request_time> <ssl_session_reused> <status>
// <body_bytes_sent> <request_uri>"), timed from the connection's accept to
// the client's close, so the client is timed at the server until it has
// taken the whole reply.
#pragma once

#include <filesystem>
#include <string>
#include <thread>

class ChunkedServer {
 public:
  ChunkedServer(const std::string& body, size_t chunkSize, std::filesystem::path accessLog);
  ~ChunkedServer();
  ChunkedServer(const ChunkedServer&) = delete;
  ChunkedServer& operator=(const ChunkedServer&) = delete;

  bool Started() const { return mListener >= 0; }
  std::string Url(const std::string& name) const;  // "http://127.0.0.1:<port>/<name>"
  const std::filesystem::path& AccessLog() const { return mAccessLog; }

 private:
  void Serve();
  void Answer(int connection);

  std::string mReply;
  std::filesystem::path mAccessLog;
  int mListener = -1;
  int mPort = 0;
  std::thread mThread;
};
