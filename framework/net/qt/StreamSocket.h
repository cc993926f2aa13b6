// A nonblocking TCP connection on the event loop, with no buffering of its
// own: it connects to a host (an IP literal at once, a name after an
// asynchronous lookup, trying each of its addresses in turn), hands every
// piece it reads to its owner as it arrives, and keeps only the bytes the
// peer could not take yet. Its owner hears exactly one of closed or failed,
// unless it closes the socket first; after Close nothing more is reported.
// The owner may call Close from inside a handler, but must not destroy the
// socket there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>

class QObject;
class QSocketNotifier;
class QTimer;

class StreamSocket {
 public:
  // How the peer ended the connection.
  enum class Ending {
    Closed,  // an orderly close: everything it sent has arrived
    Reset,   // a reset (or a broken pipe): what it sent may be cut short
  };
  // connected and failed may be called from inside Connect, when the
  // connection is made or fails at once (as to this machine's own addresses).
  struct Handlers {
    std::function<void()> connected;
    std::function<void(const char* data, size_t size)> received;
    // The peer ended the connection.
    std::function<void(Ending how)> closed;
    // The error number to report: EHOSTUNREACH for a name not found,
    // ETIMEDOUT when the last address tried did not answer within 30
    // seconds, else the system's error by its kind (SocketErrorNumber).
    std::function<void(int code)> failed;
  };

  explicit StreamSocket(Handlers handlers);
  ~StreamSocket();
  StreamSocket(const StreamSocket&) = delete;
  StreamSocket& operator=(const StreamSocket&) = delete;

  void Connect(const std::string& host, int port);
  // Once connected: sends what the peer takes now and the rest as it
  // becomes able to take it.
  void Write(const std::string& bytes);
  // Closes the connection and abandons a lookup: nothing more is reported.
  void Close();

 private:
  void Resolved(std::vector<sockaddr_storage> addresses);
  void TryNextAddress(int code);
  void Watch(QSocketNotifier& notifier);
  void Writable();
  void Readable();
  bool Flush();
  void End(int code);
  void Fail(int code);
  void CloseSocket();

  Handlers mHandlers;
  std::unique_ptr<QSocketNotifier> mReadNotifier;
  std::unique_ptr<QSocketNotifier> mWriteNotifier;
  std::unique_ptr<QTimer> mConnectTimer;  // while an address is connecting
  std::unique_ptr<QObject> mLookup;  // while a host name is looked up
  std::vector<sockaddr_storage> mAddresses;
  size_t mNextAddress = 0;
  int mPort = 0;
  int mFd = -1;
  bool mConnected = false;
  std::string mUnsent;
};
