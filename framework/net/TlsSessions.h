// The TLS session of the last verified connection to each server, in memory
// only, offered to the next connection to the same server so that it can
// resume instead of making a full handshake. A server that declines makes a
// full handshake instead; the certificate and host name are checked either way.
#pragma once

#include <string>

class QSslConfiguration;
class QSslSocket;

// Lets the connection keep its session, and offers the one kept for server
// ("host:port"), if any.
void OfferTlsSession(QSslConfiguration& configuration, const std::string& server);
// Keeps the socket's session for server; call once its handshake is verified
// and again whenever the server sends a new session ticket.
void KeepTlsSession(const QSslSocket& socket, const std::string& server);
