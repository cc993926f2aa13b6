/*
 * Turns a URL, an optional proxy and the client's headers into a RequestPlan. RequestURL splits
 * the URL, and the port comes from the proxy or the URL. A bad part or a line-breaking byte makes
 * the plan an EINVAL error; otherwise the plan gets the connect target, the TLS names, an optional
 * CONNECT and the GET.
 */
#include "framework/net/RequestPlan.h"

#include <cerrno>

#include "framework/net/RequestURL.h"

namespace {
const char kProxyAuthorization[] = "Proxy-Authorization";

std::string Tunnel(const RequestURL& url, const RequestHeaders& headers) {
  std::string bytes = "CONNECT " + url.HostAndPort() + " HTTP/1.0\r\nHost: " + url.HostAndPort() + "\r\n";
  const std::string authorization = headers.Value(kProxyAuthorization);
  if (!authorization.empty()) bytes += std::string(kProxyAuthorization) + ": " + authorization + "\r\n";
  return bytes + "\r\n";
}
}  // namespace

RequestPlan PlanRequest(const std::string& url, const std::string& proxyAddress, int proxyPort,
                        const RequestHeaders& headers) {
  const RequestURL parts(url);
  const bool viaProxy = !proxyAddress.empty();
  // With a proxy, its port counts and 0 gives 80; without one, the URL's port counts, which
  // RequestURL sets to 0 when unusable.
  const int port = !viaProxy ? parts.port : proxyPort == 0 ? 80 : proxyPort;
  if (!parts.wellFormed || port <= 0 || port > 65535 || BreaksALine(url) || headers.AnyBreaksALine())
    return {.error = EINVAL};

  RequestPlan plan;
  plan.host = viaProxy ? proxyAddress : parts.host;
  plan.port = port;
  plan.tls = parts.secure;
  plan.peerName = parts.host;
  plan.server = parts.HostAndPort();
  if (viaProxy && parts.secure) plan.tunnel = Tunnel(parts, headers);
  const bool wholeURL = viaProxy && !parts.secure;
  RequestHeaders sent = headers;
  // The empty value removes Proxy-Authorization from the copy, so the server never receives it,
  // neither directly nor inside a tunnel.
  if (!wholeURL) sent.Set(kProxyAuthorization, "");
  plan.request = "GET " + (wholeURL ? parts.whole : parts.path) + " HTTP/1.0\r\nHost: " + parts.authority +
                 "\r\n" + sent.Lines() + "\r\n";
  return plan;
}
