#include "framework/net/qt/StreamSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <QHostInfo>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <utility>

#include "framework/net/qt/SocketErrorNumber.h"

namespace {
// Every read goes through this one buffer and is handed on at once, so a
// connection holds no more than it; a wake-up reads at most kReadsPerWakeUp
// pieces, so that a fast peer cannot keep the event loop from other work.
constexpr size_t kReadSize = 256 * 1024;
constexpr int kReadsPerWakeUp = 8;
// How long one address may take to accept the connection.
constexpr int kConnectTimeoutMs = 30000;
char gReadBuffer[kReadSize];

// The address of an IPv4 or IPv6 literal, or none for a host name.
std::vector<sockaddr_storage> LiteralAddress(const std::string& host) {
  sockaddr_storage address{};
  auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
  if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
  } else if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
  } else {
    return {};
  }
  return {address};
}

// An IPv6 address keeps its scope: a link-local one is reached through its
// interface.
sockaddr_storage SystemAddress(const QHostAddress& found) {
  sockaddr_storage address{};
  if (found.protocol() == QAbstractSocket::IPv4Protocol) {
    auto& v4 = reinterpret_cast<sockaddr_in&>(address);
    v4.sin_family = AF_INET;
    v4.sin_addr.s_addr = htonl(found.toIPv4Address());
    return address;
  }
  auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
  v6.sin6_family = AF_INET6;
  const Q_IPV6ADDR bytes = found.toIPv6Address();
  std::memcpy(&v6.sin6_addr, bytes.c, sizeof bytes.c);
  bool numbered = false;
  v6.sin6_scope_id = found.scopeId().toUInt(&numbered);
  if (!numbered) v6.sin6_scope_id = QNetworkInterface::interfaceIndexFromName(found.scopeId());
  return address;
}

std::vector<sockaddr_storage> Addresses(const QHostInfo& info) {
  std::vector<sockaddr_storage> addresses;
  if (info.error() != QHostInfo::NoError) return addresses;
  for (const QHostAddress& found : info.addresses()) {
    if (found.protocol() == QAbstractSocket::IPv4Protocol ||
        found.protocol() == QAbstractSocket::IPv6Protocol)
      addresses.push_back(SystemAddress(found));
  }
  return addresses;
}

socklen_t Length(const sockaddr_storage& address) {
  return address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

void SetPort(sockaddr_storage& address, int port) {
  const uint16_t value = htons(static_cast<uint16_t>(port));
  if (address.ss_family == AF_INET) reinterpret_cast<sockaddr_in&>(address).sin_port = value;
  else reinterpret_cast<sockaddr_in6&>(address).sin6_port = value;
}
}  // namespace

StreamSocket::StreamSocket(Handlers handlers)
    : mHandlers(std::move(handlers)),
      mReadNotifier(std::make_unique<QSocketNotifier>(QSocketNotifier::Read)),
      mWriteNotifier(std::make_unique<QSocketNotifier>(QSocketNotifier::Write)),
      mConnectTimer(std::make_unique<QTimer>()) {
  mConnectTimer->setSingleShot(true);
  mConnectTimer->setInterval(kConnectTimeoutMs);
  QObject::connect(mConnectTimer.get(), &QTimer::timeout, [this] {
    CloseSocket();
    TryNextAddress(ETIMEDOUT);
  });
  QObject::connect(mReadNotifier.get(), &QSocketNotifier::activated, [this] { Readable(); });
  QObject::connect(mWriteNotifier.get(), &QSocketNotifier::activated, [this] { Writable(); });
}

StreamSocket::~StreamSocket() { Close(); }

void StreamSocket::Connect(const std::string& host, int port) {
  mPort = port;
  std::vector<sockaddr_storage> literal = LiteralAddress(host);
  if (!literal.empty()) return Resolved(std::move(literal));
  mLookup = std::make_unique<QObject>();
  QHostInfo::lookupHost(QString::fromStdString(host), mLookup.get(), [this](const QHostInfo& info) {
    mLookup.release()->deleteLater();  // it is delivering this call
    Resolved(Addresses(info));
  });
}

void StreamSocket::Resolved(std::vector<sockaddr_storage> addresses) {
  if (addresses.empty()) return Fail(EHOSTUNREACH);
  for (sockaddr_storage& address : addresses) SetPort(address, mPort);
  mAddresses = std::move(addresses);
  mNextAddress = 0;
  TryNextAddress(0);
}

// Connects to the next address; a failed connection moves on to the one
// after, and the last address's error (code, already the number to report,
// when none is left) is the one reported.
void StreamSocket::TryNextAddress(int code) {
  while (mNextAddress < mAddresses.size()) {
    const sockaddr_storage& address = mAddresses[mNextAddress++];
    mFd = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (mFd < 0) {
      code = SocketErrorNumber(errno);
      continue;
    }
    if (connect(mFd, reinterpret_cast<const sockaddr*>(&address), Length(address)) == 0 ||
        errno == EINPROGRESS) {
      // A connection made at once (as on this machine's own addresses) goes
      // on at once; else it is writable once connected or failed, and
      // Writable tells which.
      pollfd made{mFd, POLLOUT, 0};
      if (poll(&made, 1, 0) == 1) return Writable();
      Watch(*mWriteNotifier);
      mConnectTimer->start();
      return;
    }
    code = SocketErrorNumber(errno);
    CloseSocket();
  }
  Fail(code);
}

// The notifiers live as long as the socket and follow its descriptor, since
// one of them may be the notifier whose activation is being handled.
void StreamSocket::Watch(QSocketNotifier& notifier) {
  notifier.setSocket(mFd);
  notifier.setEnabled(true);
}

void StreamSocket::Writable() {
  if (mConnected) {
    if (Flush()) mWriteNotifier->setEnabled(false);
    return;
  }
  int code = 0;
  socklen_t size = sizeof code;
  if (getsockopt(mFd, SOL_SOCKET, SO_ERROR, &code, &size) != 0) code = errno;
  if (code != 0) {
    CloseSocket();
    return TryNextAddress(SocketErrorNumber(code));
  }
  mConnected = true;
  mConnectTimer->stop();
  mWriteNotifier->setEnabled(false);
  Watch(*mReadNotifier);
  if (mHandlers.connected) mHandlers.connected();
}

void StreamSocket::Write(const std::string& bytes) {
  if (!mConnected || bytes.empty()) return;
  const bool waiting = !mUnsent.empty();
  mUnsent += bytes;
  if (!waiting && !Flush()) Watch(*mWriteNotifier);
}

// Sends what waits; true when nothing is left or the connection has ended.
bool StreamSocket::Flush() {
  size_t sent = 0;
  while (sent < mUnsent.size()) {
    const ssize_t n = send(mFd, mUnsent.data() + sent, mUnsent.size() - sent, MSG_NOSIGNAL);
    if (n >= 0) {
      sent += static_cast<size_t>(n);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      mUnsent.erase(0, sent);
      return false;
    } else if (errno == ECONNRESET || errno == EPIPE) {
      break;  // the peer has gone: reading tells the end
    } else if (errno != EINTR) {
      Fail(SocketErrorNumber(errno));
      return true;
    }
  }
  mUnsent.clear();
  return true;
}

void StreamSocket::Readable() {
  for (int reads = 0; reads < kReadsPerWakeUp && mConnected; ++reads) {
    const ssize_t n = read(mFd, gReadBuffer, kReadSize);
    if (n > 0) {
      mHandlers.received(gReadBuffer, static_cast<size_t>(n));
    } else if (n == 0) {
      return End(0);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return;
    } else if (errno != EINTR) {
      return End(errno);
    }
  }
}

// A reset or a broken pipe ends the connection as a close by the peer does,
// told apart from an orderly close: whoever reads the response judges
// whether it was complete.
void StreamSocket::End(int code) {
  if (code == 0 || code == ECONNRESET || code == EPIPE) {
    const std::function<void(Ending)> closed = mHandlers.closed;
    Close();
    if (closed) closed(code == 0 ? Ending::Closed : Ending::Reset);
  } else {
    Fail(SocketErrorNumber(code));
  }
}

void StreamSocket::Fail(int code) {
  const std::function<void(int)> failed = mHandlers.failed;
  Close();
  if (failed) failed(code);
}

void StreamSocket::Close() {
  mLookup.reset();  // a lookup under way reports to nothing
  mAddresses.clear();
  mNextAddress = 0;
  mUnsent.clear();
  CloseSocket();
}

void StreamSocket::CloseSocket() {
  mConnectTimer->stop();
  mReadNotifier->setEnabled(false);
  mWriteNotifier->setEnabled(false);
  mConnected = false;
  if (mFd >= 0) ::close(mFd);
  mFd = -1;
}
