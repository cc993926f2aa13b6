// One HTTP request on one socket, as its plan says: connects (through a
// proxy's CONNECT tunnel and over TLS when asked), sends the request, streams
// the response body into the new file as it arrives, and reports the end
// exactly once: a complete response with its body completed on disk but not
// yet in place, or a failure. The report comes from the event loop, once the
// code that found the end has returned, and holds nothing of the request: a
// handler may release the request, start another one or run a nested event
// loop (a modal alert).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/AtomicFile.h"
#include "framework/net/RequestPlan.h"
#include "framework/net/ResponseBody.h"
#include "framework/net/ResponseHead.h"
#include "framework/net/qt/StreamSocket.h"
#include "framework/net/tls/TlsChannel.h"

class HTTPRequest;

// Releasing a request closes its connection and drops it without a report,
// one that is already on its way included. The object itself goes once
// control is back in the event loop, since it may be released from inside
// one of its socket's calls.
struct HTTPRequestRelease {
  void operator()(HTTPRequest* request) const;
};
using HTTPRequestPtr = std::unique_ptr<HTTPRequest, HTTPRequestRelease>;

class HTTPRequest {
 public:
  using Completion =
      std::function<void(int status, InternetHeadersPtr headers, std::unique_ptr<AtomicFile> body)>;
  using Failure = std::function<void(int code)>;

  // A request for plan, not started yet. file may be null: the body is then
  // dropped, and the completion gets none.
  static HTTPRequestPtr Create(RequestPlan plan, std::unique_ptr<AtomicFile> file,
                               Completion completion, Failure failure);

  // Connects, or fails for a plan with an error or TLS that cannot be set
  // up. A connection made at once may have its request sent before Start
  // returns; every report comes later.
  void Start();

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
  //   Head         the status line and header lines, to the first empty
  //                line, within one bound (ResponseHead); an interim 1xx
  //                head (but 101) is skipped, and the head after it read
  //                within what is left of the bound. A first line that is
  //                no status line ends the response at once, without a
  //                status (0)
  //   Body         later bytes, through the body's framing (BodyFraming)
  //                into the file; a faulty framing fails the request
  //   Finished     reported once: the body is whole at its length or its
  //                last chunk (the request closes the connection then, and
  //                later bytes are no part of it), or, read to the end, at a
  //                clean end: the server's orderly close, over TLS its
  //                close_notify (answered with the client's own). A clean
  //                end before any byte of a response (empty lines aside) is
  //                one without a status.
  //                Any other end before the head's empty line, a reset or a
  //                cut TLS stream in Body, and any failure fail the request;
  //                a released request reports nothing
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
  void StartBody(const char* data, size_t size);
  void TakeBody(const char* data, size_t size);
  void Send(const std::string& bytes);
  void Finish();
  void Fail(int code);
  // Stops the request and reports once control is back in the event loop.
  void Report(std::function<void()> report);
  // Closes the connection and drops the file, the handlers and a report on
  // its way: nothing more is reported.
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
  bool mAfterInterim = false;  // an interim head has been skipped
  InternetHeadersPtr mHeaders;  // once the head is complete
  std::optional<ResponseBody> mBody;
  std::shared_ptr<std::function<void()>> mReport;  // on its way
};
