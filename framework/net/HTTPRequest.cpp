/*
 * A request moves through its phases: Connecting, then Tunnelling when a CONNECT request is
 * planned, Handshaking for TLS, Receiving, and Finished. Socket signals enter through Connected,
 * ReadyRead, Closed and SocketFailed. Received bytes pass through Receive, which decrypts them
 * once TLS has started, and then through Consume, which fills the response head and streams the
 * rest to TakeBody. Finish and Fail each set Finished, stop the socket and move their report out
 * before calling it, so at most one report is made; Abandon makes none.
 */
#include "framework/net/HTTPRequest.h"

#include <QTcpSocket>
#include <QTimer>
#include <cerrno>

#include "framework/net/SocketErrorNumber.h"

namespace {
constexpr qint64 kReadBufferSize = 512 * 1024;

// The announced body length; -1 when the head announces none.
int64_t ContentLength(const InternetHeaders& headers) {
  const std::string text = headers.Value("Content-Length");
  // Taking at most 18 digits keeps std::stoll in range: 999999999999999999 is below the int64_t
  // maximum.
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoll(text);
}
}  // namespace

HTTPRequest::HTTPRequest(Plan plan, std::unique_ptr<AtomicFile> file, Completion completion,
                         Failure failure)
    : mPlan(std::move(plan)),
      mFile(std::move(file)),
      mCompletion(std::move(completion)),
      mFailure(std::move(failure)) {}

void HTTPRequest::Start() {
  if (mPlan.failure != 0) {
    // The planned failure is reported on a later turn of the event loop, never from inside Start;
    // the phase check skips it when Abandon came first.
    QTimer::singleShot(0, this, [this] {
      if (mPhase != Phase::Finished) Fail(mPlan.failure);
    });
    return;
  }
  mSocket = new QTcpSocket(this);
  // The body passes through in pieces of at most this size, however fast it comes.
  mSocket->setReadBufferSize(kReadBufferSize);
  connect(mSocket, &QTcpSocket::connected, this, &HTTPRequest::Connected);
  connect(mSocket, &QTcpSocket::readyRead, this, &HTTPRequest::ReadyRead);
  connect(mSocket, &QTcpSocket::disconnected, this, &HTTPRequest::Closed);
  connect(mSocket, &QTcpSocket::errorOccurred, this, &HTTPRequest::SocketFailed);
  mSocket->connectToHost(QString::fromStdString(mPlan.host), static_cast<quint16>(mPlan.port));
}

void HTTPRequest::Abandon() {
  mPhase = Phase::Finished;
  mCompletion = nullptr;
  mFailure = nullptr;
  StopSocket();
  mFile.reset();
  deleteLater();
}

void HTTPRequest::Connected() {
  if (mPhase != Phase::Connecting) return;
  if (!mPlan.tunnel.empty()) {
    mPhase = Phase::Tunnelling;
    Send(mPlan.tunnel);
  } else if (mPlan.tls) {
    StartTls();
  } else {
    mPhase = Phase::Receiving;
    Send(mPlan.request);
  }
}

void HTTPRequest::StartTls() {
  mPhase = Phase::Handshaking;
  mTls = TlsChannel::Open(mPlan.peerName, mPlan.server);
  if (!mTls) return Fail(EPROTO);
  Transmit(mTls->TakeOutput());
}

// Over TLS once it has started, else as they stand.
void HTTPRequest::Send(const std::string& bytes) {
  if (mTls && !mTls->Send(bytes)) return Fail(EPROTO);
  Transmit(mTls ? mTls->TakeOutput() : bytes);
}

void HTTPRequest::Transmit(const std::string& bytes) {
  if (bytes.empty()) return;
  mSocket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  mSocket->flush();  // now, not on the next pass of the event loop
}

void HTTPRequest::ReadyRead() {
  // Reading stops as soon as the request finishes, so no bytes are handled after Fail or Finish.
  while (mPhase != Phase::Finished && mSocket->bytesAvailable() > 0) {
    const QByteArray chunk = mSocket->readAll();
    Receive(chunk.constData(), static_cast<size_t>(chunk.size()));
  }
}

void HTTPRequest::Receive(const char* data, size_t size) {
  if (!mTls) return Consume(data, size);
  mPlain.clear();
  if (!mTls->Receive(data, size, mPlain)) return Fail(EPROTO);
  if (mPhase == Phase::Handshaking && mTls->Established()) {
    mPhase = Phase::Receiving;
    // The request leaves with the handshake's last bytes in one write: two
    // small writes would wait for the server's delayed acknowledgement.
    if (!mTls->Send(mPlan.request)) return Fail(EPROTO);
  }
  Transmit(mTls->TakeOutput());
  if (!mPlain.empty() && mPhase != Phase::Finished) Consume(mPlain.data(), mPlain.size());
}

void HTTPRequest::Consume(const char* data, size_t size) {
  if (mPhase == Phase::Tunnelling) {
    TakeTunnelReply(data, size);
    return;
  }
  if (mPhase != Phase::Receiving) return;
  if (!mHead.Complete()) {
    // A head split across arrivals is gathered in mHead; headBytes counts only what the head took,
    // and the bytes after its end begin the body.
    const size_t headBytes = mHead.Take(data, size);
    if (mHead.TooLarge()) return Fail(EBADMSG);
    data += headBytes;
    size -= headBytes;
  }
  if (size > 0) TakeBody(data, size);
}

// A proxy that opens the tunnel answers 2xx and then carries the TLS
// connection to the server; any other answer is the response itself.
void HTTPRequest::TakeTunnelReply(const char* data, size_t size) {
  const size_t headBytes = mHead.Take(data, size);
  if (mHead.TooLarge()) return Fail(EBADMSG);
  if (!mHead.Complete()) return;
  const int status = mHead.Status();
  if (status >= 200 && status < 300) {
    // The proxy's head is dropped so that the server's head is read afresh over TLS. Bytes that
    // came after the proxy's head are already the server's TLS bytes and go through Receive.
    mHead = ResponseHead();
    StartTls();
    if (mPhase != Phase::Finished && size > headBytes) Receive(data + headBytes, size - headBytes);
    return;
  }
  // The proxy's own answer stays in mHead and is reported as the response.
  mPhase = Phase::Receiving;
  if (size > headBytes) TakeBody(data + headBytes, size - headBytes);
}

void HTTPRequest::TakeBody(const char* data, size_t size) {
  // Every body byte is counted, whether written or dropped, for Finish's check against
  // Content-Length.
  mBodySize += size;
  if (mFile && !mFile->Write(data, size)) Fail(1);
}

void HTTPRequest::Closed() {
  // Bytes that arrived with the close are read first, so the body's last bytes are counted and
  // written before the end is judged.
  ReadyRead();
  switch (mPhase) {
    case Phase::Connecting:
    case Phase::Handshaking:
      return Fail(ECONNRESET);
    case Phase::Tunnelling:
    case Phase::Receiving:
      return Finish();
    case Phase::Finished:
      return;
  }
}

void HTTPRequest::SocketFailed(QAbstractSocket::SocketError error) {
  // A close by the server is the normal end of a response; Closed judges it.
  if (error == QAbstractSocket::RemoteHostClosedError || mPhase == Phase::Finished) return;
  Fail(SocketErrorNumber(error));
}

void HTTPRequest::Finish() {
  const InternetHeadersPtr headers = mHead.Headers();
  const int64_t announced = ContentLength(*headers);
  // A close before the announced length means the body was cut off: with Content-Length 1000 and
  // 600 bytes received, the request fails with ECONNRESET and the file is dropped.
  if (announced >= 0 && mBodySize < static_cast<uint64_t>(announced)) return Fail(ECONNRESET);
  if (mFile && !mFile->Complete()) return Fail(1);
  if (mTls) mTls->Finish();
  mPhase = Phase::Finished;
  StopSocket();
  // The completion is moved out first, so the stored one is empty while it runs and cannot run a
  // second time.
  const Completion completion = std::move(mCompletion);
  mFailure = nullptr;
  if (completion) completion(mHead.Status(), headers, std::move(mFile));
}

void HTTPRequest::Fail(int code) {
  mPhase = Phase::Finished;
  StopSocket();
  mFile.reset();
  const Failure failure = std::move(mFailure);
  mCompletion = nullptr;
  if (failure) failure(code);
}

void HTTPRequest::StopSocket() {
  if (!mSocket) return;
  // The socket's signals are cut before abort, so the disconnected and error signals that abort
  // may emit do not reach Closed or SocketFailed.
  mSocket->disconnect(this);
  mSocket->abort();
}
