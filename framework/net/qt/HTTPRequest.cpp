#include "framework/net/qt/HTTPRequest.h"

#include <cerrno>

#include "framework/net/qt/CallLater.h"

void HTTPRequestRelease::operator()(HTTPRequest* request) const {
  request->Stop();
  CallLater([request] { delete request; });
}

HTTPRequestPtr HTTPRequest::Create(RequestPlan plan, std::unique_ptr<AtomicFile> file,
                                   Completion completion, Failure failure) {
  return HTTPRequestPtr(
      new HTTPRequest(std::move(plan), std::move(file), std::move(completion), std::move(failure)));
}

HTTPRequest::HTTPRequest(RequestPlan plan, std::unique_ptr<AtomicFile> file, Completion completion,
                         Failure failure)
    : mPlan(std::move(plan)),
      mFile(std::move(file)),
      mCompletion(std::move(completion)),
      mFailure(std::move(failure)),
      mSocket({[this] { Connected(); }, [this](const char* data, size_t size) { Receive(data, size); },
               [this](StreamSocket::Ending how) { Closed(how); }, [this](int code) { Fail(code); }}) {}

void HTTPRequest::Start() {
  if (mPlan.error != 0) return Fail(mPlan.error);
  // TLS straight to the server is set up before connecting; through a
  // tunnel, once the proxy has opened it.
  if (mPlan.tls && mPlan.tunnel.empty() && !(mTls = TlsChannel::Open(mPlan.peerName, mPlan.server)))
    return Fail(EPROTO);
  mSocket.Connect(mPlan.host, mPlan.port);
}

void HTTPRequest::Connected() {
  if (mPhase != Phase::Connecting) return;
  if (!mPlan.tunnel.empty()) {
    mPhase = Phase::Tunnelling;
    Send(mPlan.tunnel);
  } else if (mPlan.tls) {
    StartTls();
  } else {
    mPhase = Phase::Head;
    Send(mPlan.request);
  }
}

void HTTPRequest::StartTls() {
  mPhase = Phase::Handshaking;
  if (!mTls) mTls = TlsChannel::Open(mPlan.peerName, mPlan.server);
  if (!mTls) return Fail(EPROTO);
  mSocket.Write(mTls->TakeOutput());
}

// Over TLS once it has started, else as they stand.
void HTTPRequest::Send(const std::string& bytes) {
  if (mTls && !mTls->Send(bytes)) return Fail(EPROTO);
  mSocket.Write(mTls ? mTls->TakeOutput() : bytes);
}

void HTTPRequest::Receive(const char* data, size_t size) {
  if (!mTls) return Consume(data, size);
  mPlain.clear();
  const TlsChannel::Stream stream = mTls->Receive(data, size, mPlain);
  if (stream == TlsChannel::Stream::Failed) return Fail(EPROTO);
  if (mPhase == Phase::Handshaking && mTls->Established()) {
    mPhase = Phase::Head;
    // The request leaves with the handshake's last bytes in one write: two
    // small writes would wait for the server's delayed acknowledgement.
    if (!mTls->Send(mPlan.request)) return Fail(EPROTO);
  }
  mSocket.Write(mTls->TakeOutput());
  if (!mPlain.empty() && mPhase != Phase::Finished) Consume(mPlain.data(), mPlain.size());
  if (stream == TlsChannel::Stream::Closed && mPhase != Phase::Finished) Ended(true);
}

void HTTPRequest::Consume(const char* data, size_t size) {
  switch (mPhase) {
    case Phase::Tunnelling:
    case Phase::Head:
      return TakeHead(data, size);
    case Phase::Body:
      return TakeBody(data, size);
    case Phase::Connecting:
    case Phase::Handshaking:
    case Phase::Finished:
      return;
  }
}

// A proxy that opens the tunnel answers 2xx and then carries the TLS
// connection to the server; any other answer is the response itself.
void HTTPRequest::TakeHead(const char* data, size_t size) {
  for (;;) {
    const size_t headBytes = mHead.Take(data, size);
    if (mHead.TooLarge()) return Fail(EBADMSG);
    // A response without a status line has no head to wait for.
    if (mHead.FirstLineEnded() && mHead.Status() == 0) return Finish();
    if (!mHead.Complete()) return;
    data += headBytes;
    size -= headBytes;
    const int status = mHead.Status();
    if (status >= 100 && status < 200 && status != 101) {
      mHead.StartNext();
      mAfterInterim = true;
      if (size == 0) return;
      continue;
    }
    if (mPhase == Phase::Tunnelling && status >= 200 && status < 300) {
      mHead = ResponseHead();
      mAfterInterim = false;
      StartTls();
      if (mPhase != Phase::Finished && size > 0) Receive(data, size);
      return;
    }
    return StartBody(data, size);
  }
}

void HTTPRequest::StartBody(const char* data, size_t size) {
  mPhase = Phase::Body;
  mHeaders = mHead.Headers();
  const BodyFraming framing = FrameBody(mHead.Status(), *mHeaders);
  if (framing.kind == BodyFraming::Kind::Faulty) return Fail(EBADMSG);
  mBody.emplace(framing, [this](const char* bytes, size_t count) { return !mFile || mFile->Write(bytes, count); });
  if (mBody->Current() == ResponseBody::State::Whole) return Finish();
  if (size > 0) TakeBody(data, size);
}

void HTTPRequest::TakeBody(const char* data, size_t size) {
  switch (mBody->Take(data, size)) {
    case ResponseBody::State::Open:
      return;
    case ResponseBody::State::Whole:
      return Finish();
    case ResponseBody::State::Malformed:
      return Fail(EBADMSG);
    case ResponseBody::State::SinkFailed:
      return Fail(1);
  }
}

// Over TLS, a close of the connection itself may be anyone's on the path.
void HTTPRequest::Closed(StreamSocket::Ending how) {
  Ended(how == StreamSocket::Ending::Closed && !mTls);
}

void HTTPRequest::Ended(bool clean) {
  switch (mPhase) {
    case Phase::Connecting:
    case Phase::Handshaking:
      return Fail(ECONNRESET);
    case Phase::Tunnelling:
    case Phase::Head:
      // Nothing at all: a response without a status. Anything else (a
      // first line that is no status line has ended the response already)
      // is a head cut short.
      if (clean && !mAfterInterim && mHead.Empty()) return Finish();
      return Fail(ECONNRESET);
    case Phase::Body:
      if (clean && mBody->EndsWithTheConnection()) return Finish();
      return Fail(ECONNRESET);
    case Phase::Finished:
      return;
  }
}

// Everything that can fail for the file happens before the report: the
// body is then completed beside its target, and only its rename is left.
void HTTPRequest::Finish() {
  if (mFile && !mFile->Complete()) return Fail(1);
  auto body = std::make_shared<std::unique_ptr<AtomicFile>>(std::move(mFile));
  Completion completion = std::move(mCompletion);
  if (mTls) {
    mTls->Close();
    mSocket.Write(mTls->TakeOutput());
  }
  const InternetHeadersPtr headers = mHeaders ? mHeaders : mHead.Headers();
  Report([completion = std::move(completion), status = mHead.Status(), headers, body] {
    if (completion) completion(status, headers, std::move(*body));
  });
}

void HTTPRequest::Fail(int code) {
  Report([failure = std::move(mFailure), code] {
    if (failure) failure(code);
  });
}

// The first report wins; the call that found the end returns before it is
// made, so nothing of this request is in use while a handler runs.
void HTTPRequest::Report(std::function<void()> report) {
  if (mPhase == Phase::Finished) return;
  Stop();
  mReport = std::make_shared<std::function<void()>>(std::move(report));
  CallLater([pending = std::weak_ptr<std::function<void()>>(mReport)] {
    if (const std::shared_ptr<std::function<void()>> report = pending.lock()) (*report)();
  });
}

void HTTPRequest::Stop() {
  mPhase = Phase::Finished;
  mCompletion = nullptr;
  mFailure = nullptr;
  mFile.reset();
  mReport.reset();
  mSocket.Close();
}
