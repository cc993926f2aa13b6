/*
 * The server listens on an ephemeral loopback port from construction. incomingConnection wraps
 * each descriptor in a TLS socket when a certificate was given, and Accept attaches read and
 * disconnect handlers to every pending socket. Read gathers bytes in the socket's "head" property
 * until the head ends, records it once and asks mResponder what to do. The answer is either sent
 * before the connection closes, or the socket is kept in mHeld for SendToHeld and ReleaseHeld.
 */
#include "tests/support/ScriptedServer.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTest>

ScriptedServer::ScriptedServer() {
  // The default responder returns an empty string, so each request gets an empty write and then
  // the close.
  Respond("");
  connect(this, &QTcpServer::newConnection, this, &ScriptedServer::Accept);
  listen(QHostAddress::LocalHost, 0);
}

void ScriptedServer::UseTls(std::string certificatePem, std::string keyPem) {
  mCertificatePem = std::move(certificatePem);
  mKeyPem = std::move(keyPem);
}

void ScriptedServer::Respond(const std::string& bytes) {
  mResponder = [bytes](const std::string&) { return bytes; };
}

void ScriptedServer::Hold() {
  mResponder = [](const std::string&) { return std::nullopt; };
}

void ScriptedServer::incomingConnection(qintptr descriptor) {
  // Without a certificate the base class creates a plain socket.
  if (mCertificatePem.empty()) return QTcpServer::incomingConnection(descriptor);
  auto* socket = new QSslSocket(this);
  socket->setSocketDescriptor(descriptor);
  socket->setLocalCertificate(QSslCertificate(QByteArray::fromStdString(mCertificatePem)));
  // The key is read as an elliptic-curve key.
  socket->setPrivateKey(QSslKey(QByteArray::fromStdString(mKeyPem), QSsl::Ec));
  // The socket is queued before encryption starts, so Accept picks it up together with the others.
  addPendingConnection(socket);
  socket->startServerEncryption();
}

void ScriptedServer::Accept() {
  while (QTcpSocket* socket = nextPendingConnection()) {
    ++mConnections;
    socket->setProperty("head", QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void ScriptedServer::Read(QTcpSocket* socket) {
  QByteArray head = socket->property("head").toByteArray() + socket->readAll();
  socket->setProperty("head", head);
  const auto end = head.indexOf("\r\n\r\n");
  // Only the first head on a connection is recorded and answered; later bytes are still appended.
  if (end < 0 || socket->property("answered").toBool()) return;
  socket->setProperty("answered", true);
  // end + 4 keeps the closing blank line, so the recorded request is the head exactly as it was
  // sent.
  const std::string request = head.left(end + 4).toStdString();
  mRequests.push_back(request);
  const auto reply = mResponder(request);
  if (reply)
    Answer(socket, *reply);
  else
    mHeld.push_back(socket);
}

void ScriptedServer::Answer(QTcpSocket* socket, const std::string& bytes) {
  socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket->flush();
  socket->disconnectFromHost();
}

void ScriptedServer::SendToHeld(const std::string& bytes) {
  // A QPointer becomes null once its socket has been deleted after disconnecting; such entries are
  // skipped.
  for (const auto& socket : mHeld)
    if (socket) {
      socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
      socket->flush();
    }
}

void ScriptedServer::ReleaseHeld(const std::string& bytes) {
  // exchange empties mHeld first, so each held connection is answered at most once, and
  // connections that are no longer open are dropped.
  for (const auto& socket : std::exchange(mHeld, {}))
    if (socket && socket->state() == QAbstractSocket::ConnectedState) Answer(socket, bytes);
}

bool ScriptedServer::WaitForRequests(size_t count) {
  // Waits at most 20000 ms.
  return QTest::qWaitFor([&] { return mRequests.size() >= count; }, 20000);
}
