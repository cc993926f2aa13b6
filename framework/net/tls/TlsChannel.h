// TLS as a client over a byte stream that the caller carries: bytes from the
// network go in, plain bytes come out, and what the channel has to send
// waits in Output. All channels share one context (one certificate store,
// loaded once); the server's certificate and name are verified on every full
// handshake, and a resumed session is one that such a handshake verified.
#pragma once

#include <memory>
#include <string>

struct ssl_st;

class TlsChannel {
 public:
  // A channel to server ("host:port") that checks the certificate against
  // peerName and offers the session kept for server. Null when TLS cannot
  // be set up. Starts the handshake: its first bytes wait in Output.
  static std::unique_ptr<TlsChannel> Open(const std::string& peerName, const std::string& server);
  ~TlsChannel();
  TlsChannel(const TlsChannel&) = delete;
  TlsChannel& operator=(const TlsChannel&) = delete;

  enum class Stream {
    Open,    // more may come
    Closed,  // the server ended TLS with its close_notify: nothing more comes
    Failed,  // the handshake or the certificate check failed, or not valid TLS
  };
  // Takes bytes from the network and appends the plain bytes they carry to
  // plain.
  Stream Receive(const char* data, size_t size, std::string& plain);
  // The handshake is complete and verified.
  bool Established() const { return mEstablished; }
  // Encrypts plain bytes (once established) into Output.
  bool Send(const std::string& plain);
  // The bytes to send to the network, taken out of the channel.
  std::string TakeOutput();
  // The exchange ended as it should: puts the client's close_notify into
  // Output (the answer to the server's, or the end of a body that came with
  // its length) and keeps the session resumable. A channel destroyed
  // without this (a failed request) leaves its session unusable.
  void Close();

 private:
  TlsChannel(ssl_st* ssl, std::string server);
  bool Advance();

  ssl_st* mSsl;
  std::string mServer;
  bool mEstablished = false;
};
