/*
 * Start builds a single SSL_CTX, loads the keys into it, opens a loopback listener and launches
 * Serve on a thread. Serve accepts connections one at a time and hands each to Answer with that
 * shared context, which is what lets sessions resume across connections. Stop shuts down the
 * listener to end accept, joins the thread, then closes the listener and frees the context.
 * Restart runs Stop and then Start, and mPort still holds the old port, so the new server listens
 * there with an empty session store.
 */
#include "tests/support/ResumingTlsServer.h"

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "tests/support/RawServer.h"

namespace {
// One connection: the handshake, the request head, the answer, the close.
void Answer(SSL_CTX* context, int connection) {
  SSL* ssl = SSL_new(context);
  SSL_set_fd(ssl, connection);
  if (SSL_accept(ssl) == 1) {
    std::string head;
    char buffer[4096];
    // The request is read until the blank line that ends its head, or until the peer stops
    // sending; any body is ignored.
    while (head.find("\r\n\r\n") == std::string::npos) {
      const int n = SSL_read(ssl, buffer, sizeof buffer);
      if (n <= 0) break;
      head.append(buffer, static_cast<size_t>(n));
    }
    const std::string reply =
        std::string("HTTP/1.0 200 OK\r\n\r\n") + (SSL_session_reused(ssl) ? "Reused" : "New");
    SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
  close(connection);
}
}  // namespace

ResumingTlsServer::ResumingTlsServer(const std::string& certificatePem, const std::string& keyPem,
                                     Resumption resumption)
    : mResumption(resumption) {
  // A client that hangs up mid-handshake must not end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  Start(certificatePem, keyPem);
}

ResumingTlsServer::~ResumingTlsServer() { Stop(); }

void ResumingTlsServer::Restart(const std::string& certificatePem, const std::string& keyPem) {
  Stop();
  Start(certificatePem, keyPem);
}

void ResumingTlsServer::Start(const std::string& certificatePem, const std::string& keyPem) {
  mContext = SSL_CTX_new(TLS_server_method());
  if (mResumption == Resumption::SessionIds) {
    // TLS 1.3 resumes only through tickets, so the version is capped at 1.2 and tickets are turned
    // off, which leaves the server's session cache.
    SSL_CTX_set_max_proto_version(mContext, TLS1_2_VERSION);
    SSL_CTX_set_options(mContext, SSL_OP_NO_TICKET);
    static const unsigned char kContext[] = "test";
    // sizeof counts the terminating null, so the context is five bytes long.
    SSL_CTX_set_session_id_context(mContext, kContext, sizeof kContext);
  }
  // On failure the port is reset to 0 and no thread starts, which is how Port() reports that the
  // server could not start.
  if (!UseServerKeys(mContext, certificatePem, keyPem) || (mListener = ListenOnLoopback(mPort)) < 0) {
    mPort = 0;
    return;
  }
  mThread = std::thread([this] { Serve(); });
}

void ResumingTlsServer::Serve() {
  for (;;) {
    const int connection = accept(mListener, nullptr, nullptr);
    if (connection >= 0)
      Answer(mContext, connection);
    else if (errno != EINTR)
      return;  // the listener was shut down
  }
}

// Wakes the thread out of accept, then frees what it used.
void ResumingTlsServer::Stop() {
  // shutdown makes a blocked accept fail with an error other than EINTR, so Serve returns and the
  // join can finish.
  shutdown(mListener, SHUT_RDWR);
  if (mThread.joinable()) mThread.join();
  close(mListener);
  SSL_CTX_free(mContext);
}
