#include "framework/net/RequestURL.h"

#include <arpa/inet.h>
#include <strings.h>

#include <algorithm>
#include <cctype>

namespace {
// The decimal port 1 to 65535; 0 for anything else.
int ParsePort(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  int port = std::stoi(text);
  return port <= 65535 ? port : 0;
}

// Visible ASCII: what a request line carries as it is.
bool Visible(unsigned char byte) { return byte > ' ' && byte < 0x7f; }

// Every other byte becomes a "%" escape; escapes already there stay as they are.
std::string PercentEncoded(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char byte : text) {
    if (Visible(byte)) {
      encoded += static_cast<char>(byte);
    } else {
      encoded += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
    }
  }
  return encoded;
}

// Whether every "%" in text starts an escape: "%" and two hex digits.
bool EveryPercentEscapes(const std::string& text) {
  for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    if (at + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[at + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[at + 2])))
      return false;
  }
  return true;
}

// What a URL's host name may hold: letters, digits, "-._~", the
// sub-delimiters and "%" escapes; in an IPv6 zone, ":" too.
bool IsName(const std::string& text, bool zone) {
  static const std::string kMarks = "-._~!$&'()*+,;=%";
  const auto allowed = [zone](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.find(static_cast<char>(c)) != std::string::npos || (zone && c == ':');
  };
  return !text.empty() && std::all_of(text.begin(), text.end(), allowed) && EveryPercentEscapes(text);
}

// What stands inside brackets: an IPv6 address, optionally followed by "%"
// and a zone (written "%25" in a URL, or with the bare "%" of the system's
// own address text).
bool IsIPv6Literal(const std::string& text) {
  const auto percent = text.find('%');
  in6_addr address{};
  return inet_pton(AF_INET6, text.substr(0, percent).c_str(), &address) == 1 &&
         (percent == std::string::npos || IsName(text.substr(percent + 1), true));
}

// A scheme: a letter, then letters, digits, "+", "-" or ".".
bool IsScheme(const std::string& text) {
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
         std::all_of(text.begin(), text.end(), allowed);
}
}  // namespace

RequestURL::RequestURL(const std::string& url) {
  std::string rest = url;
  std::string scheme;
  auto schemeEnd = url.find("://");
  if (schemeEnd != std::string::npos && IsScheme(url.substr(0, schemeEnd))) {
    scheme = url.substr(0, schemeEnd);
    secure = strcasecmp(scheme.c_str(), "https") == 0;
    rest = url.substr(schemeEnd + 3);
  }
  rest = rest.substr(0, rest.find('#'));  // the fragment stays with the client
  port = secure ? 443 : 80;
  auto slash = rest.find('/');
  authority = rest.substr(0, slash);
  if (slash != std::string::npos) path = PercentEncoded(rest.substr(slash));
  whole = (scheme.empty() ? "http" : scheme) + "://" + authority + (slash != std::string::npos ? path : "");

  size_t hostEnd = authority.size();
  bool closed = true;
  const bool bracketed = !authority.empty() && authority.front() == '[';
  if (bracketed) {
    auto close = authority.find(']');
    closed = close != std::string::npos;
    host = authority.substr(1, closed ? close - 1 : std::string::npos);
    hostEnd = closed ? close + 1 : authority.size();
  } else {
    hostEnd = authority.find(':');
    host = authority.substr(0, hostEnd);
  }
  if (hostEnd < authority.size()) {
    portNamed = true;
    port = authority[hostEnd] == ':' ? ParsePort(authority.substr(hostEnd + 1)) : 0;
  }
  wellFormed = closed && (bracketed ? IsIPv6Literal(host) : IsName(host, false)) && port != 0;
}

std::string RequestURL::HostAndPort() const {
  return portNamed ? authority : authority + ":" + std::to_string(port);
}
