// The TLS session of the last verified connection to each server ("host:port"),
// in memory only, offered to the next connection to the same server so that
// it can resume instead of making a full handshake. A server that declines
// makes a full handshake instead, and its certificate is checked as always.
#pragma once

#include <string>

struct ssl_session_st;

// The session kept for server, or null; the caller does not own it.
ssl_session_st* KeptTlsSession(const std::string& server);
// Keeps session for server in place of any earlier one, and owns it.
void KeepTlsSession(const std::string& server, ssl_session_st* session);
