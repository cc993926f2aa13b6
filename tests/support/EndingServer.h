// A server on 127.0.0.1, plain or TLS, on a thread of its own, that serves
// one connection: it reads the request head, sends the bytes it was given
// (whole, or a byte at a time) and then ends the connection in the way it
// was told, so that a client can be shown every way a response can end, or
// sends more without end. It tells afterwards whether the client closed the
// connection, and over TLS whether it sent close_notify.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

struct ssl_ctx_st;

// How the reply goes out.
struct EndingServerSending {
  // From this byte of the reply on, each byte goes in a write (a TLS
  // record) of its own; the bytes before it in one write.
  size_t trickleFrom = std::string::npos;
  // When not empty, sent again and again after the reply until the client
  // ends the connection, which ends it then.
  std::string endless = "";
};

class EndingServer {
 public:
  enum class Ending {
    Close,     // an orderly close; over TLS close_notify first
    KeepOpen,  // waits for the client to close (over TLS, to send close_notify)
    Reset,     // a reset: SO_LINGER 0 and close
    Cut,       // TLS: the connection closes without close_notify
    AwaitCloseNotify,  // TLS: close_notify, then waits for the client's before closing
  };
  struct TlsKeys {
    std::string certificatePem, keyPem;
  };
  using Sending = EndingServerSending;

  // Serves reply on the first connection, then ends it as told.
  EndingServer(std::string reply, Ending ending, std::optional<TlsKeys> tls = std::nullopt,
               Sending sending = {});
  ~EndingServer();
  EndingServer(const EndingServer&) = delete;
  EndingServer& operator=(const EndingServer&) = delete;

  // 0 when the server could not start.
  int Port() const { return mPort; }
  // Waits until the connection has ended (at most as long as the server
  // waits for a client, a minute), then tells what the client did.
  bool ClientClosed();
  bool ClientSentCloseNotify();

 private:
  void Serve();
  void Finish();

  std::string mReply;
  Ending mEnding;
  Sending mSending;
  ssl_ctx_st* mContext = nullptr;
  int mListener = -1;
  int mPort = 0;
  std::atomic<bool> mClientClosed = false;
  std::atomic<bool> mClientSentCloseNotify = false;
  std::thread mThread;
};
