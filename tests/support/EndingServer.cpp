#include "tests/support/EndingServer.h"

#include <openssl/ssl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <utility>

#include "tests/support/RawServer.h"

namespace {
// How long the server waits for the client to act: far longer than a test
// waits for the client's report, so that a client that waits for the
// server shows as one that never reports.
constexpr int kPatienceMs = 60 * 1000;

bool Ready(int connection, short events) {
  pollfd watched{connection, events, 0};
  return poll(&watched, 1, kPatienceMs) == 1;
}

constexpr int kTimedOut = INT_MIN;

// The connection's bytes, plain or through TLS.
struct Stream {
  int connection;
  SSL* ssl;

  // What the read returned, or kTimedOut.
  int Read(char* buffer, int size) const {
    if (!Ready(connection, POLLIN)) return kTimedOut;
    return ssl ? SSL_read(ssl, buffer, size)
               : static_cast<int>(recv(connection, buffer, static_cast<size_t>(size), 0));
  }
  bool Write(const std::string& bytes) const {
    if (!Ready(connection, POLLOUT)) return false;
    if (ssl) return SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // Reads until the client ends the connection, in any way; false when the
  // server's patience ran out first.
  bool ReadToEnd() const {
    char buffer[4096];
    int n;
    while ((n = Read(buffer, sizeof buffer)) > 0) {
    }
    return n != kTimedOut;
  }
  bool Send(const std::string& reply, size_t trickleFrom) const {
    if (trickleFrom >= reply.size()) return Write(reply);
    if (!Write(reply.substr(0, trickleFrom))) return false;
    const int on = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    for (size_t at = trickleFrom; at < reply.size(); ++at)
      if (!Write(reply.substr(at, 1))) return false;
    return true;
  }
};
}  // namespace

EndingServer::EndingServer(std::string reply, Ending ending, std::optional<TlsKeys> tls, Sending sending)
    : mReply(std::move(reply)), mEnding(ending), mSending(std::move(sending)) {
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test process
  if (tls) {
    mContext = SSL_CTX_new(TLS_server_method());
    if (!UseServerKeys(mContext, tls->certificatePem, tls->keyPem)) return;
  }
  mListener = ListenOnLoopback(mPort);
  if (mListener < 0) {
    mPort = 0;
    return;
  }
  mThread = std::thread([this] { Serve(); });
}

EndingServer::~EndingServer() {
  shutdown(mListener, SHUT_RDWR);  // wakes a thread still waiting in accept
  Finish();
  close(mListener);
  SSL_CTX_free(mContext);
}

void EndingServer::Finish() {
  if (mThread.joinable()) mThread.join();
}

bool EndingServer::ClientClosed() {
  Finish();
  return mClientClosed;
}

bool EndingServer::ClientSentCloseNotify() {
  Finish();
  return mClientSentCloseNotify;
}

void EndingServer::Serve() {
  const int connection = accept(mListener, nullptr, nullptr);
  if (connection < 0) return;
  SSL* ssl = mContext ? SSL_new(mContext) : nullptr;
  if (ssl) SSL_set_fd(ssl, connection);
  const Stream stream{connection, ssl};
  std::string head;
  char buffer[4096];
  int n = 0;
  if (!ssl || SSL_accept(ssl) == 1) {
    while (head.find("\r\n\r\n") == std::string::npos && (n = stream.Read(buffer, sizeof buffer)) > 0)
      head.append(buffer, static_cast<size_t>(n));
  }
  const bool replied = n > 0 && stream.Send(mReply, mSending.trickleFrom);
  if (n > 0 && (!replied || !mSending.endless.empty())) {
    while (replied && stream.Write(mSending.endless)) {
    }
    // A write fails at once on a connection the client has ended.
    mClientClosed = Ready(connection, POLLOUT);
  } else if (replied) {
    switch (mEnding) {
      case Ending::Close:
        if (ssl) SSL_shutdown(ssl);
        break;
      case Ending::KeepOpen:
        mClientClosed = stream.ReadToEnd();
        break;
      case Ending::Reset: {
        // The reply has reached the client before the reset.
        for (int unacknowledged = 1; ioctl(connection, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0;)
          usleep(1000);
        const linger abort{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        break;
      }
      case Ending::Cut:
        break;
      case Ending::AwaitCloseNotify:
        SSL_shutdown(ssl);
        mClientClosed = stream.ReadToEnd();
        break;
    }
  }
  mClientSentCloseNotify = ssl && (SSL_get_shutdown(ssl) & SSL_RECEIVED_SHUTDOWN);
  SSL_free(ssl);
  close(connection);
}
