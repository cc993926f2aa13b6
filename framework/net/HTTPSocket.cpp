#include "framework/net/HTTPSocket.h"

#include <strings.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "framework/net/HTTPRequest.h"
#include "framework/net/RequestURL.h"

namespace {
const char kProxyAuthorization[] = "Proxy-Authorization";

bool SameName(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}
}  // namespace

struct HTTPSocket::Impl {
  std::vector<std::pair<std::string, std::string>> headers{{"Accept", "*/*"},
                                                           {"Accept-Language", "en"}};
  HTTPRequest* request = nullptr;
  // Gone with the client, which a handler may release.
  const std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  void Retire() {
    if (request) request->Abandon();
    request = nullptr;
  }

  std::string Header(const std::string& name) const {
    for (const auto& [headerName, value] : headers)
      if (SameName(headerName, name)) return value;
    return {};
  }

  // The request line and headers; the proxy's own header only when the
  // request goes to the proxy as it stands.
  std::string Request(const std::string& target, const RequestURL& url, bool toProxy) const {
    std::string bytes = "GET " + target + " HTTP/1.0\r\nHost: " + url.authority + "\r\n";
    for (const auto& [name, value] : headers)
      if (toProxy || !SameName(name, kProxyAuthorization)) bytes += name + ": " + value + "\r\n";
    return bytes + "\r\n";
  }

  std::string Tunnel(const RequestURL& url) const {
    std::string bytes = "CONNECT " + url.HostAndPort() + " HTTP/1.0\r\nHost: " +
                        url.HostAndPort() + "\r\n";
    const std::string authorization = Header(kProxyAuthorization);
    if (!authorization.empty()) bytes += std::string(kProxyAuthorization) + ": " + authorization + "\r\n";
    return bytes + "\r\n";
  }
};

HTTPSocket::HTTPSocket() : d(std::make_unique<Impl>()) {}

HTTPSocket::~HTTPSocket() { d->Retire(); }

void HTTPSocket::SetRequestHeader(const std::string& name, const std::string& value) {
  auto& headers = d->headers;
  for (auto it = headers.begin(); it != headers.end(); ++it) {
    if (!SameName(it->first, name)) continue;
    if (value.empty())
      headers.erase(it);
    else
      it->second = value;
    return;
  }
  if (!value.empty()) headers.emplace_back(name, value);
}

void HTTPSocket::Disconnect() { d->Retire(); }

void HTTPSocket::Get(const std::string& url, const FolderItemPtr& file) {
  d->Retire();
  std::unique_ptr<AtomicFile> target;
  if (file && !(target = AtomicFile::Create(file->Path()))) return Error.Raise(1);

  const RequestURL parts(url);
  HTTPRequest::Plan plan;
  plan.tls = parts.secure;
  plan.peerName = parts.host;
  plan.server = parts.HostAndPort();
  const bool viaProxy = !HTTPProxyAddress.empty();
  if (viaProxy) {
    plan.host = HTTPProxyAddress;
    plan.port = HTTPProxyPort == 0 ? 80 : HTTPProxyPort;
  } else {
    plan.host = parts.host;
    plan.port = parts.port;
  }
  if (viaProxy && parts.secure) plan.tunnel = d->Tunnel(parts);
  const bool wholeURL = viaProxy && !parts.secure;
  plan.request = d->Request(wholeURL ? url : parts.path, parts, wholeURL);
  if (parts.port == 0 || plan.port <= 0 || plan.port > 65535) plan.failure = EINVAL;

  d->request = new HTTPRequest(
      std::move(plan), std::move(target),
      [this, url, file, alive = std::weak_ptr<bool>(d->alive)](
          int status, const InternetHeadersPtr& headers, std::unique_ptr<AtomicFile> body) {
        d->Retire();
        // The handler judges the new body through file; a body it did not
        // delete then takes the file's place, and an earlier file stays as
        // it was until then, and for good when the body is deleted.
        if (file) file->HoldReplacement(std::move(body));
        DownloadComplete.Raise(url, status, headers, file);
        const std::unique_ptr<AtomicFile> kept = file ? file->TakeReplacement() : nullptr;
        if (kept && !kept->Commit() && !alive.expired()) Error.Raise(1);
      },
      [this](int code) {
        d->Retire();
        Error.Raise(code);
      });
  d->request->Start();
}
