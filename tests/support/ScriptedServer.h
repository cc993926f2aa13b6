// A server on 127.0.0.1 (an ephemeral port) for client tests. It records the
// exact bytes of each request head it receives and answers with exactly the
// bytes the test gives, then closes; or closes at once, or never answers.
// It runs on the test's own event loop. With a certificate it speaks TLS.
#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedServer : public QTcpServer {
 public:
  // The bytes to send for a request head; "" closes without a reply,
  // nullopt holds the connection open, unanswered.
  using Responder = std::function<std::optional<std::string>(const std::string& request)>;

  ScriptedServer();
  // Speak TLS with this certificate and key (PEM).
  void UseTls(std::string certificatePem, std::string keyPem);

  quint16 Port() const { return serverPort(); }
  void Respond(const std::string& bytes);
  void Hold();
  void SetResponder(Responder responder) { mResponder = std::move(responder); }
  // Sends bytes on the held connections and keeps them open.
  void SendToHeld(const std::string& bytes);
  // Answers the held connections with bytes, then closes them.
  void ReleaseHeld(const std::string& bytes);

  const std::vector<std::string>& Requests() const { return mRequests; }
  int Connections() const { return mConnections; }
  // Waits (bounded) until count request heads have arrived.
  bool WaitForRequests(size_t count);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  void Accept();
  void Read(QTcpSocket* socket);
  void Answer(QTcpSocket* socket, const std::string& bytes);

  Responder mResponder;
  std::string mCertificatePem, mKeyPem;
  std::vector<std::string> mRequests;
  std::vector<QPointer<QTcpSocket>> mHeld;
  int mConnections = 0;
};
