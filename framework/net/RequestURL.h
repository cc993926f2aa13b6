// The parts of a URL that a request needs. A URL names a scheme when what
// stands before its first "://" is one (a letter, then letters, digits,
// "+", "-" or "."), and is split after it; otherwise the URL names none and
// is read from its start. From the first "#" on stands the fragment, which
// no request carries; the host runs to the next "/", with an optional ":"
// and port after it, and the rest is the path. Only the scheme "https"
// changes anything: the request then goes over TLS, to port 443 by default.
// The path is sent percent-encoded where a request line cannot carry its
// bytes as they are (a space, a control byte, a byte beyond ASCII); a URL
// that no such encoding makes sendable is not well formed.
#pragma once

#include <string>

struct RequestURL {
  explicit RequestURL(const std::string& url);

  bool secure = false;
  // False for a URL of which no well-formed request can be made: an empty
  // host or one with a byte no host may hold or a "%" that starts no escape,
  // brackets around what is no IPv6 address (a "%" and a zone may follow
  // it), a "[" left unclosed, or no usable port.
  bool wellFormed = false;
  std::string host;       // without the brackets of an IPv6 literal
  int port = 80;          // 0 when the URL names no usable port
  bool portNamed = false;
  std::string authority;  // host and port as the URL writes them: the "Host" value
  std::string path = "/";  // as the request line sends it
  // The URL as a proxy's request line sends it: with the path above, and
  // "http://" in front when the URL names no scheme.
  std::string whole;

  // host:port, always with the port: what a CONNECT asks the proxy for.
  std::string HostAndPort() const;
};
