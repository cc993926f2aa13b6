#include "framework/net/HTTPRequest.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <cerrno>

#include "framework/net/SocketErrorNumber.h"
#include "framework/net/TlsSessions.h"
#include "framework/net/TrustedCertificates.h"

namespace {
constexpr qint64 kReadBufferSize = 512 * 1024;

// The announced body length; -1 when the head announces none.
int64_t ContentLength(const InternetHeaders& headers) {
  const std::string text = headers.Value("Content-Length");
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoll(text);
}
}  // namespace

HTTPRequest::HTTPRequest(Plan plan, std::unique_ptr<DownloadFile> file, Completion completion,
                         Failure failure)
    : mPlan(std::move(plan)),
      mFile(std::move(file)),
      mCompletion(std::move(completion)),
      mFailure(std::move(failure)) {}

void HTTPRequest::Start() {
  if (mPlan.failure != 0) {
    QTimer::singleShot(0, this, [this] {
      if (mPhase != Phase::Finished) Fail(mPlan.failure);
    });
    return;
  }
  QSslSocket* tls = mPlan.tls ? new QSslSocket(this) : nullptr;
  mSocket = tls ? tls : new QTcpSocket(this);
  // The body passes through in pieces of at most this size, however fast it comes.
  mSocket->setReadBufferSize(kReadBufferSize);
  connect(mSocket, &QTcpSocket::connected, this, &HTTPRequest::Connected);
  connect(mSocket, &QTcpSocket::readyRead, this, &HTTPRequest::ReadyRead);
  connect(mSocket, &QTcpSocket::disconnected, this, &HTTPRequest::Closed);
  connect(mSocket, &QTcpSocket::errorOccurred, this, &HTTPRequest::SocketFailed);
  const QString host = QString::fromStdString(mPlan.host);
  const auto port = static_cast<quint16>(mPlan.port);
  if (!tls) {
    mSocket->connectToHost(host, port);
    return;
  }
  QSslConfiguration configuration = tls->sslConfiguration();
  ApplyTrustedCertificates(configuration);
  OfferTlsSession(configuration, mPlan.server);
  tls->setSslConfiguration(configuration);
  connect(tls, &QSslSocket::encrypted, this, &HTTPRequest::Encrypted);
  connect(tls, &QSslSocket::newSessionTicketReceived, this, &HTTPRequest::SessionTicketReceived);
  if (mPlan.tunnel.empty())
    tls->connectToHostEncrypted(host, port, QString::fromStdString(mPlan.peerName));
  else
    tls->connectToHost(host, port);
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
    mPhase = Phase::Handshaking;
  } else {
    mPhase = Phase::Receiving;
    Send(mPlan.request);
  }
}

void HTTPRequest::Encrypted() {
  if (mPhase != Phase::Handshaking) return;
  mPhase = Phase::Receiving;
  KeepTlsSession(*static_cast<QSslSocket*>(mSocket), mPlan.server);
  Send(mPlan.request);
}

// TLS 1.3 servers send their tickets after the handshake.
void HTTPRequest::SessionTicketReceived() {
  if (mPhase == Phase::Receiving) KeepTlsSession(*static_cast<QSslSocket*>(mSocket), mPlan.server);
}

void HTTPRequest::Send(const std::string& bytes) {
  mSocket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  mSocket->flush();  // now, not on the next pass of the event loop
}

void HTTPRequest::ReadyRead() {
  while (mPhase != Phase::Finished && mSocket->bytesAvailable() > 0) {
    const QByteArray chunk = mSocket->readAll();
    Consume(chunk.constData(), static_cast<size_t>(chunk.size()));
  }
}

void HTTPRequest::Consume(const char* data, size_t size) {
  if (mPhase == Phase::Tunnelling) {
    TakeTunnelReply(data, size);
    return;
  }
  if (mPhase != Phase::Receiving) return;
  if (!mHead.Complete()) {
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
    mHead = ResponseHead();
    mPhase = Phase::Handshaking;
    auto* tls = static_cast<QSslSocket*>(mSocket);
    tls->setPeerVerifyName(QString::fromStdString(mPlan.peerName));
    tls->startClientEncryption();
    return;
  }
  mPhase = Phase::Receiving;
  if (size > headBytes) TakeBody(data + headBytes, size - headBytes);
}

void HTTPRequest::TakeBody(const char* data, size_t size) {
  mBodySize += size;
  if (mFile && !mFile->Write(data, size)) Fail(1);
}

void HTTPRequest::Closed() {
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
  if (announced >= 0 && mBodySize < static_cast<uint64_t>(announced)) return Fail(ECONNRESET);
  if (mFile && !mFile->Commit()) return Fail(1);
  mFile.reset();
  mPhase = Phase::Finished;
  StopSocket();
  const Completion completion = std::move(mCompletion);
  mFailure = nullptr;
  if (completion) completion(mHead.Status(), headers);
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
  mSocket->disconnect(this);
  mSocket->abort();
}
