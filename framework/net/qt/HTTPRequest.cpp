#include "framework/net/qt/HTTPRequest.h"

#include <algorithm>
#include <cerrno>

#include "framework/net/qt/CallLater.h"

namespace {
// The announced body length; -1 when the head announces none.
int64_t ContentLength(const InternetHeaders& headers) {
  const std::string text = headers.Value("Content-Length");
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoll(text);
}
}  // namespace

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

int HTTPRequest::Start() {
  // TLS straight to the server is set up before connecting; through a
  // tunnel, once the proxy has opened it.
  if (mPlan.tls && mPlan.tunnel.empty() && !(mTls = TlsChannel::Open(mPlan.peerName, mPlan.server)))
    return EPROTO;
  mSocket.Connect(mPlan.host, mPlan.port);
  return 0;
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
  const size_t headBytes = mHead.Take(data, size);
  if (mHead.TooLarge()) return Fail(EBADMSG);
  if (!mHead.Complete()) return;
  data += headBytes;
  size -= headBytes;
  const int status = mHead.Status();
  if (mPhase == Phase::Tunnelling && status >= 200 && status < 300) {
    mHead = ResponseHead();
    StartTls();
    if (mPhase != Phase::Finished && size > 0) Receive(data, size);
    return;
  }
  mPhase = Phase::Body;
  mHeaders = mHead.Headers();
  mBodyLeft = ContentLength(*mHeaders);
  if (mBodyLeft == 0) return Finish();
  if (size > 0) TakeBody(data, size);
}

void HTTPRequest::TakeBody(const char* data, size_t size) {
  if (mBodyLeft >= 0) size = static_cast<size_t>(std::min<int64_t>(mBodyLeft, static_cast<int64_t>(size)));
  if (mFile && !mFile->Write(data, size)) return Fail(1);
  if (mBodyLeft < 0) return;
  mBodyLeft -= static_cast<int64_t>(size);
  if (mBodyLeft == 0) Finish();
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
      return Finish();
    case Phase::Body:
      // A body with a length that ends here is short of it.
      if (!clean || mBodyLeft >= 0) return Fail(ECONNRESET);
      return Finish();
    case Phase::Finished:
      return;
  }
}

// Everything that can fail for the file happens before the report: the
// body is then completed beside its target, and only its rename is left.
void HTTPRequest::Finish() {
  if (mFile && !mFile->Complete()) return Fail(1);
  if (mTls) {
    mTls->Close();
    mSocket.Write(mTls->TakeOutput());
  }
  const InternetHeadersPtr headers = mHeaders ? mHeaders : mHead.Headers();
  std::unique_ptr<AtomicFile> body = std::move(mFile);
  const Completion completion = std::move(mCompletion);
  Stop();
  if (completion) completion(mHead.Status(), headers, std::move(body));
}

void HTTPRequest::Fail(int code) {
  const Failure failure = std::move(mFailure);
  Stop();
  if (failure) failure(code);
}

void HTTPRequest::Stop() {
  mPhase = Phase::Finished;
  mCompletion = nullptr;
  mFailure = nullptr;
  mFile.reset();
  mSocket.Close();
}
