// A web proxy on 127.0.0.1 (an ephemeral port) for client tests: it records
// each request head it receives, forwards plain requests (the whole URL in
// the request line) to their server, and opens CONNECT tunnels. It runs on
// the test's own event loop.
#pragma once

#include <QTcpServer>
#include <string>
#include <vector>

class QTcpSocket;

class TestProxy : public QTcpServer {
 public:
  explicit TestProxy(quint16 port = 0);

  quint16 Port() const { return serverPort(); }
  // Answers every CONNECT with these bytes and closes, opening no tunnel.
  void RefuseTunnels(const std::string& reply) { mTunnelRefusal = reply; }

  const std::vector<std::string>& Requests() const { return mRequests; }

 private:
  void Accept();
  void Read(QTcpSocket* client);
  void Forward(QTcpSocket* client, const std::string& authority, const QByteArray& firstBytes,
               bool tunnel);

  std::vector<std::string> mRequests;
  std::string mTunnelRefusal;
};
