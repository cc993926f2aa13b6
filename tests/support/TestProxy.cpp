/*
 * Runs a local proxy whose Read waits until a whole request head has arrived, records it, then
 * either answers a CONNECT with the configured refusal or hands the client to Forward. Forward
 * opens a socket to the target and, once it connects, pipes bytes both ways. A plain request goes
 * on with its full head to the host and port of its URL. A CONNECT gets a 200 line back, and only
 * the bytes after its head go on. Each upstream socket is a child of its client socket, which
 * deletes itself later when the client disconnects.
 */
#include "tests/support/TestProxy.h"

#include <QTcpSocket>

namespace {
// Carries what arrives on from to to; closes to once from has closed and
// everything is written.
void Pipe(QTcpSocket* from, QTcpSocket* to) {
  QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
  // Bytes still buffered are written before the close; disconnectFromHost lets pending writes
  // finish before the socket closes.
  QObject::connect(from, &QTcpSocket::disconnected, to, [from, to] {
    to->write(from->readAll());
    to->disconnectFromHost();
  });
}

// "host:port" of an absolute http URL, port 80 when it names none.
std::string AuthorityOf(const std::string& url) {
  auto start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  std::string authority = url.substr(start, url.find('/', start) - start);
  return authority.find(':') == std::string::npos ? authority + ":80" : authority;
}
}  // namespace

TestProxy::TestProxy(quint16 port) {
  connect(this, &QTcpServer::newConnection, this, &TestProxy::Accept);
  listen(QHostAddress::LocalHost, port);
}

void TestProxy::Accept() {
  // Takes every pending connection, not only one, per newConnection signal.
  while (QTcpSocket* client = nextPendingConnection()) {
    connect(client, &QTcpSocket::readyRead, this, [this, client] { Read(client); });
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
  }
}

void TestProxy::Read(QTcpSocket* client) {
  // The head stays in the socket's buffer until it is whole.
  const QByteArray head = client->peek(client->bytesAvailable());
  const auto end = head.indexOf("\r\n\r\n");
  if (end < 0) return;
  // Drops this client's connections to the proxy, so Read runs once per client; from here on the
  // pipes carry its bytes. The deleteLater connection has the client as receiver and stays.
  client->disconnect(this);
  const QByteArray bytes = client->readAll();
  // The recorded head keeps its terminating blank line: a "\r\n\r\n" found at 20 gives the first
  // 24 bytes.
  const std::string request = head.left(end + 4).toStdString();
  mRequests.push_back(request);
  // The target is the second word of the request line: "CONNECT h:443 HTTP/1.1" gives "h:443".
  const auto targetStart = request.find(' ') + 1;
  const std::string target =
      request.substr(targetStart, request.find(' ', targetStart) - targetStart);
  if (request.rfind("CONNECT ", 0) == 0) {
    if (!mTunnelRefusal.empty()) {
      client->write(mTunnelRefusal.data(), static_cast<qint64>(mTunnelRefusal.size()));
      client->disconnectFromHost();
      return;
    }
    // Bytes the client sent after the CONNECT head belong to the tunnel, so they go to the server
    // first.
    Forward(client, target, bytes.mid(end + 4), true);
  } else {
    Forward(client, AuthorityOf(target), bytes, false);
  }
}

void TestProxy::Forward(QTcpSocket* client, const std::string& authority,
                        const QByteArray& firstBytes, bool tunnel) {
  // Parented to the client, so it goes when the client is deleted.
  auto* server = new QTcpSocket(client);
  // The last colon separates the port from the host.
  const auto colon = authority.rfind(':');
  connect(server, &QTcpSocket::connected, client, [=] {
    if (tunnel) client->write("HTTP/1.0 200 Connection established\r\n\r\n");
    server->write(firstBytes);
    Pipe(client, server);
    Pipe(server, client);
    // Bytes that reached the client while the server was connecting had no pipe yet and waited in
    // the buffer; they are sent now.
    if (client->bytesAvailable() > 0) server->write(client->readAll());
  });
  connect(server, &QTcpSocket::errorOccurred, client, [client, server] {
    // Only a failure before the connection is made aborts the client; after that, closing is left
    // to the pipes.
    if (server->state() != QAbstractSocket::ConnectedState) client->abort();
  });
  server->connectToHost(QString::fromStdString(authority.substr(0, colon)),
                        static_cast<quint16>(std::stoi(authority.substr(colon + 1))));
}
