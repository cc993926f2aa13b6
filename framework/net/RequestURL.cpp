#include "framework/net/RequestURL.h"

#include <strings.h>

namespace {
// The decimal port 1 to 65535; 0 for anything else.
int ParsePort(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  int port = std::stoi(text);
  return port <= 65535 ? port : 0;
}
}  // namespace

RequestURL::RequestURL(const std::string& url) {
  std::string rest = url;
  auto schemeEnd = url.find("://");
  if (schemeEnd != std::string::npos) {
    secure = strcasecmp(url.substr(0, schemeEnd).c_str(), "https") == 0;
    rest = url.substr(schemeEnd + 3);
  }
  port = secure ? 443 : 80;
  auto slash = rest.find('/');
  authority = rest.substr(0, slash);
  if (slash != std::string::npos) path = rest.substr(slash);

  size_t hostEnd = authority.size();
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    host = authority.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    hostEnd = close == std::string::npos ? authority.size() : close + 1;
  } else {
    hostEnd = authority.find(':');
    host = authority.substr(0, hostEnd);
  }
  if (hostEnd < authority.size()) {
    portNamed = true;
    port = authority[hostEnd] == ':' ? ParsePort(authority.substr(hostEnd + 1)) : 0;
  }
}

std::string RequestURL::HostAndPort() const {
  return portNamed ? authority : authority + ":" + std::to_string(port);
}
