// One HTTP request on one socket, as its plan says: connects (through a
// proxy's CONNECT tunnel and over TLS when asked), sends the request, streams
// the response body into the new file as it arrives, and reports the end
// exactly once: a complete response with its body completed on disk but not
// yet in place, or a failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/AtomicFile.h"
#include "framework/net/RequestPlan.h"
#include "framework/net/ResponseHead.h"
#include "framework/net/qt/StreamSocket.h"
#include "framework/net/tls/TlsChannel.h"

class HTTPRequest;

// Releasing a request closes its connection and drops it without a report.
// The object itself goes once control is back in the event loop, since it
// may be released from inside its own report.
struct HTTPRequestRelease {
  void operator()(HTTPRequest* request) const;
};
using HTTPRequestPtr = std::unique_ptr<HTTPRequest, HTTPRequestRelease>;

class HTTPRequest {
 public:
  using Completion =
      std::function<void(int status, InternetHeadersPtr headers, std::unique_ptr<AtomicFile> body)>;
  using Failure = std::function<void(int code)>;

  // A request for a plan without error, not started yet. file may be null:
  // the body is then dropped, and the completion gets none.
  static HTTPRequestPtr Create(RequestPlan plan, std::unique_ptr<AtomicFile> file,
                               Completion completion, Failure failure);

  // Connects: 0, or the error that kept the request from starting (TLS that
  // cannot be set up), which it does not report itself. A connection made at
  // once may have its request sent before Start returns; every report comes
  // later, from the event loop.
  int Start();

 private:
  friend HTTPRequestRelease;

  // The phases, in order; those in brackets only when the plan asks for them:
  //
  //   Connecting -> [Tunnelling ->] [Handshaking ->] Head -> Body -> Finished
  //
  //   Connecting   the socket connects to the server or the proxy
  //   Tunnelling   CONNECT sent; the head of the proxy's reply: 2xx opens the
  //                tunnel (on to Handshaking), any other reply is the
  //                response itself (on to Body)
  //   Handshaking  the TLS handshake; the request leaves with its last bytes
  //   Head         the status line and header lines, to the first empty line
  //   Body         later bytes, into the file
  //   Finished     reported once: the body is whole when as many bytes as its
  //                Content-Length have arrived (the request closes the
  //                connection then, and later bytes are no part of it), or,
  //                without a length, at a clean end: the server's orderly
  //                close, over TLS its close_notify (answered with the
  //                client's own). An end in Tunnelling or Head is a response
  //                without a complete head. A reset or a cut TLS stream in
  //                Body, any other end before Head and any failure fail the
  //                request; a released request reports nothing
  enum class Phase { Connecting, Tunnelling, Handshaking, Head, Body, Finished };

  HTTPRequest(RequestPlan plan, std::unique_ptr<AtomicFile> file, Completion completion,
              Failure failure);
  void Connected();
  void StartTls();
  void Receive(const char* data, size_t size);
  void Closed(StreamSocket::Ending how);
  // The server ended the connection; clean when nothing it sent can have
  // been lost (an orderly close of plain HTTP, a TLS close_notify).
  void Ended(bool clean);
  void Consume(const char* data, size_t size);
  void TakeHead(const char* data, size_t size);
  void TakeBody(const char* data, size_t size);
  void Send(const std::string& bytes);
  void Finish();
  void Fail(int code);
  // Closes the connection and drops the file and the handlers: nothing more
  // is reported.
  void Stop();

  RequestPlan mPlan;
  std::unique_ptr<AtomicFile> mFile;
  Completion mCompletion;
  Failure mFailure;
  StreamSocket mSocket;
  std::unique_ptr<TlsChannel> mTls;  // once TLS has started
  std::string mPlain;                // what the last bytes received carried
  Phase mPhase = Phase::Connecting;
  ResponseHead mHead;
  InternetHeadersPtr mHeaders;  // once the head is complete
  int64_t mBodyLeft = -1;  // the bytes of the body still to come; -1 without a length
};
