/*
 * Keeps one TLS session ticket per "host:port" in a map for the whole process. KeepTlsSession
 * stores a socket's ticket, replacing any earlier one. OfferTlsSession turns session persistence
 * on and puts the stored ticket into a configuration.
 */
#include "framework/net/TlsSessions.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <map>

namespace {
std::map<std::string, QByteArray>& Sessions() {
  static std::map<std::string, QByteArray> sessions;
  return sessions;
}
}  // namespace

void OfferTlsSession(QSslConfiguration& configuration, const std::string& server) {
  configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
  const auto kept = Sessions().find(server);
  if (kept != Sessions().end()) configuration.setSessionTicket(kept->second);
}

void KeepTlsSession(const QSslSocket& socket, const std::string& server) {
  const QByteArray session = socket.sslConfiguration().sessionTicket();
  // An empty ticket leaves the kept one in place.
  if (!session.isEmpty()) Sessions()[server] = session;
}
