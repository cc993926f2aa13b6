// Where a GET of a URL goes and the exact bytes it sends, planned before any
// socket opens. Straight to the server, the request line names the path; a
// proxy (port 0 meaning 80) gets an http URL whole in the request line and
// an https URL through a CONNECT tunnel, inside which the server gets the
// path. "Proxy-Authorization" goes to the proxy only: with the whole-URL
// request, or on the CONNECT and never inside the tunnel.
#pragma once

#include <string>

#include "framework/net/RequestHeaders.h"

struct RequestPlan {
  // EINVAL when no well-formed request can be made: a URL that cannot be
  // sent (see RequestURL) or that holds a CR, LF or NUL, a header that holds
  // one, or a proxy with no usable port. The rest is then empty and nothing
  // may be sent.
  int error = 0;
  std::string host{};  // where the socket connects: the server or the proxy
  int port = 0;
  bool tls = false;
  std::string peerName{};  // the server's name, checked against its certificate
  std::string server{};    // the server's "host:port", whose TLS session is kept
  std::string tunnel{};    // the CONNECT request sent to the proxy first, or ""
  std::string request{};   // the request the server (or the proxy) receives
};

RequestPlan PlanRequest(const std::string& url, const std::string& proxyAddress, int proxyPort,
                        const RequestHeaders& headers);
