// One HTTP request on one socket: connects (through a proxy's CONNECT tunnel
// and over TLS when asked), sends the request, streams the response body
// into the new file as it arrives, and reports the end exactly once: a
// complete response with its body completed on disk but not yet in place.
#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/AtomicFile.h"
#include "framework/net/ResponseHead.h"
#include "framework/net/TlsChannel.h"

class QTcpSocket;

class HTTPRequest : public QObject {
 public:
  struct Plan {
    std::string host;  // where the socket connects: the server or the proxy
    int port = 0;
    bool tls = false;
    std::string peerName;  // the server's name, checked against its certificate
    std::string server;    // the server's "host:port", whose TLS session is kept
    std::string tunnel;    // a CONNECT request sent to the proxy first, or ""
    std::string request;
    int failure = 0;  // when not 0, reported instead of connecting
  };
  using Completion =
      std::function<void(int status, InternetHeadersPtr headers, std::unique_ptr<AtomicFile> body)>;
  using Failure = std::function<void(int code)>;

  // file may be null: the body is then dropped, and the completion gets none.
  HTTPRequest(Plan plan, std::unique_ptr<AtomicFile> file, Completion completion,
              Failure failure);

  void Start();
  // Closes the connection and drops the request without a report; the
  // object deletes itself once control is back in the event loop.
  void Abandon();

 private:
  enum class Phase { Connecting, Tunnelling, Handshaking, Receiving, Finished };

  void Connected();
  void StartTls();
  void ReadyRead();
  void Receive(const char* data, size_t size);
  void Closed();
  void SocketFailed(QAbstractSocket::SocketError error);
  void Consume(const char* data, size_t size);
  void TakeTunnelReply(const char* data, size_t size);
  void TakeBody(const char* data, size_t size);
  void Send(const std::string& bytes);
  void Transmit(const std::string& bytes);
  void Finish();
  void Fail(int code);
  void StopSocket();

  Plan mPlan;
  std::unique_ptr<AtomicFile> mFile;
  Completion mCompletion;
  Failure mFailure;
  QTcpSocket* mSocket = nullptr;  // a child of this object
  std::unique_ptr<TlsChannel> mTls;  // once TLS has started
  std::string mPlain;                // what the last bytes received carried
  Phase mPhase = Phase::Connecting;
  ResponseHead mHead;
  uint64_t mBodySize = 0;
};
