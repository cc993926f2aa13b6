// A TLS server on 127.0.0.1 that resumes sessions as web servers do (one
// OpenSSL context for all its connections), on a thread of its own. It answers every request with
// "HTTP/1.0 200 OK" and a body that says whether that connection resumed a
// session: "Reused" or "New". Restart brings up a fresh server, which knows
// none of the earlier sessions, on the same port.
#pragma once

#include <string>
#include <thread>

struct ssl_ctx_st;

class ResumingTlsServer {
 public:
  enum class Resumption {
    Tickets,     // TLS 1.3 with session tickets
    SessionIds,  // TLS 1.2 with the server's session cache, no tickets
  };

  // Serves with this certificate and key (PEM).
  ResumingTlsServer(const std::string& certificatePem, const std::string& keyPem,
                    Resumption resumption = Resumption::Tickets);
  ~ResumingTlsServer();
  ResumingTlsServer(const ResumingTlsServer&) = delete;
  ResumingTlsServer& operator=(const ResumingTlsServer&) = delete;

  // 0 when the server could not start.
  int Port() const { return mPort; }
  void Restart(const std::string& certificatePem, const std::string& keyPem);

 private:
  void Start(const std::string& certificatePem, const std::string& keyPem);
  void Stop();
  void Serve();

  ssl_ctx_st* mContext = nullptr;
  int mListener = -1;
  int mPort = 0;
  Resumption mResumption;
  std::thread mThread;
};
