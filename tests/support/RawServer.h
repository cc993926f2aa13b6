// What the tests' own raw servers (on threads of their own, on plain
// sockets and OpenSSL) are made of: a listener on 127.0.0.1 and the keys of
// a TLS server.
#pragma once

#include <string>

struct ssl_ctx_st;

// A listening socket on 127.0.0.1 at port (0: any free one); port is set to
// the one taken. -1 when it cannot listen.
int ListenOnLoopback(int& port);

// Puts a server's certificate and key, given as PEM text, into context; false
// when either cannot be read or they do not belong together.
bool UseServerKeys(ssl_ctx_st* context, const std::string& certificatePem, const std::string& keyPem);
