/*
 * Runs client TLS over two memory buffers: network bytes are written into one, the handshake and
 * SSL_read turn them into plain bytes, and what OpenSSL must send collects in the other until
 * TakeOutput empties it. Every channel comes from one lazily made context. Open sets the name
 * checks and any kept session and starts the handshake, Receive completes it before reading, and
 * sessions are kept per server only when verification passed.
 */
#include "framework/net/tls/TlsChannel.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "framework/net/tls/TlsSessions.h"
#include "framework/net/tls/TrustedCertificates.h"

namespace {
constexpr int kPiece = 16 * 1024;

// A server sends sessions after a verified handshake (TLS 1.3: after it);
// each one replaces the one kept for that server.
int NewSession(SSL* ssl, SSL_SESSION* session) {
  // The app data is the channel's mServer pointer, set in Open; returning 1 tells OpenSSL the
  // callback took its reference to the session, which KeepTlsSession then owns.
  const auto* server = static_cast<const std::string*>(SSL_get_app_data(ssl));
  if (!server || SSL_get_verify_result(ssl) != X509_V_OK) return 0;
  KeepTlsSession(*server, session);
  return 1;  // kept: the session is ours now
}

SSL_CTX* MakeContext() {
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  if (!context) return nullptr;
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  // Client caching without OpenSSL's own store, so sessions reach the program only through
  // NewSession.
  SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
  SSL_CTX_sess_set_new_cb(context, NewSession);
  if (!UseTrustedCertificates(SSL_CTX_get_cert_store(context))) {
    SSL_CTX_free(context);
    return nullptr;
  }
  return context;
}

SSL_CTX* Context() {
  // Made once on first use; a failed setup stays null, and every later Open then returns null.
  static SSL_CTX* context = MakeContext();
  return context;
}

bool IsAddress(const std::string& name) {
  unsigned char address[16];
  return inet_pton(AF_INET, name.c_str(), address) == 1 || inet_pton(AF_INET6, name.c_str(), address) == 1;
}

// The certificate must name the peer in its subjectAltName: an address, or
// a host name (which also goes to the server, so that it can choose its
// certificate). A name in the subject's common name alone does not count.
bool CheckPeerName(SSL* ssl, const std::string& peerName) {
  X509_VERIFY_PARAM* parameters = SSL_get0_param(ssl);
  if (IsAddress(peerName)) return X509_VERIFY_PARAM_set1_ip_asc(parameters, peerName.c_str()) == 1;
  X509_VERIFY_PARAM_set_hostflags(parameters,
                                  X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS | X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
  return SSL_set1_host(ssl, peerName.c_str()) == 1 &&
         SSL_set_tlsext_host_name(ssl, peerName.c_str()) == 1;
}
}  // namespace

std::unique_ptr<TlsChannel> TlsChannel::Open(const std::string& peerName, const std::string& server) {
  ERR_clear_error();
  SSL_CTX* context = Context();
  SSL* ssl = context ? SSL_new(context) : nullptr;
  if (!ssl) return nullptr;
  std::unique_ptr<TlsChannel> channel(new TlsChannel(ssl, server));
  SSL_set_bio(ssl, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
  SSL_set_app_data(ssl, &channel->mServer);
  SSL_set_connect_state(ssl);
  // Returning here frees the SSL through the channel's destructor; the memory buffers set above
  // belong to the SSL.
  if (!CheckPeerName(ssl, peerName)) return nullptr;
  if (SSL_SESSION* kept = KeptTlsSession(server)) SSL_set_session(ssl, kept);
  if (!channel->Advance()) return nullptr;
  return channel;
}

TlsChannel::TlsChannel(SSL* ssl, std::string server) : mSsl(ssl), mServer(std::move(server)) {}

TlsChannel::~TlsChannel() { SSL_free(mSsl); }

// Moves the handshake on as far as the bytes received allow.
bool TlsChannel::Advance() {
  if (mEstablished) return true;
  const int result = SSL_do_handshake(mSsl);
  if (result == 1) {
    mEstablished = true;
    return true;
  }
  // Only a need for more network bytes keeps the handshake going; any other result, such as a
  // failed certificate check, fails it.
  return SSL_get_error(mSsl, result) == SSL_ERROR_WANT_READ;
}

TlsChannel::Stream TlsChannel::Receive(const char* data, size_t size, std::string& plain) {
  ERR_clear_error();
  if (size > 0 && BIO_write(SSL_get_rbio(mSsl), data, static_cast<int>(size)) != static_cast<int>(size))
    return Stream::Failed;
  if (!Advance()) return Stream::Failed;
  if (!mEstablished) return Stream::Open;
  for (;;) {
    const size_t start = plain.size();
    // Grows plain by one piece, reads into the new space, then trims back to the bytes read: with
    // 100 bytes already held and 300 decrypted, it grows to 16484 and shrinks to 400.
    plain.resize(start + kPiece);
    const int n = SSL_read(mSsl, plain.data() + start, kPiece);
    plain.resize(start + static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0) continue;
    switch (SSL_get_error(mSsl, n)) {
      case SSL_ERROR_WANT_READ:
        return Stream::Open;
      case SSL_ERROR_ZERO_RETURN:
        return Stream::Closed;
      default:
        return Stream::Failed;
    }
  }
}

bool TlsChannel::Send(const std::string& plain) {
  ERR_clear_error();
  return mEstablished && SSL_write(mSsl, plain.data(), static_cast<int>(plain.size())) ==
                             static_cast<int>(plain.size());
}

void TlsChannel::Close() {
  ERR_clear_error();
  SSL_shutdown(mSsl);
}

std::string TlsChannel::TakeOutput() {
  BIO* output = SSL_get_wbio(mSsl);
  char* data = nullptr;
  const long size = BIO_get_mem_data(output, &data);
  // Copies the pending output, then empties the buffer so the same bytes are never handed out
  // twice.
  std::string bytes(data, static_cast<size_t>(size > 0 ? size : 0));
  (void)BIO_reset(output);
  return bytes;
}
