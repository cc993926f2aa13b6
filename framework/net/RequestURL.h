// The parts of a URL that a request needs. The URL is split after its first
// "://"; the host runs to the next "/", with an optional ":" and port after
// it, and the rest is the path. Only "https" before the "://" changes
// anything: the request then goes over TLS, to port 443 by default.
#pragma once

#include <string>

struct RequestURL {
  explicit RequestURL(const std::string& url);

  bool secure = false;
  std::string host;       // without the brackets of an IPv6 literal
  int port = 80;          // 0 when the URL names no usable port
  bool portNamed = false;
  std::string authority;  // host and port as the URL writes them: the "Host" value
  std::string path = "/";

  // host:port, always with the port: what a CONNECT asks the proxy for.
  std::string HostAndPort() const;
};
