#include "framework/net/tls/TlsSessions.h"

#include <openssl/ssl.h>

#include <map>
#include <memory>

namespace {
using Session = std::unique_ptr<SSL_SESSION, decltype(&SSL_SESSION_free)>;

// Never destroyed: OpenSSL may have been cleaned up by the time static
// objects are, at exit.
std::map<std::string, Session>& Sessions() {
  static auto* sessions = new std::map<std::string, Session>;
  return *sessions;
}
}  // namespace

SSL_SESSION* KeptTlsSession(const std::string& server) {
  const auto kept = Sessions().find(server);
  return kept == Sessions().end() ? nullptr : kept->second.get();
}

void KeepTlsSession(const std::string& server, SSL_SESSION* session) {
  Sessions().insert_or_assign(server, Session(session, &SSL_SESSION_free));
}
