// Request planning as a table, without sockets: the URL, the proxy and the
// headers in; out where the socket connects, whether TLS is used and against
// which name, and the exact CONNECT and request bytes, or an error.
#include <gtest/gtest.h>

#include <cerrno>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/net/RequestPlan.h"

namespace {

// One table case: the inputs to PlanRequest and the plan it must return.
struct Row {
  // Also the generated test name, so it must be unique and use only letters, digits and
  // underscores.
  std::string name;
  // The URL exactly as handed to PlanRequest, unescaped bytes included.
  std::string url;
  // Empty means a direct connection; otherwise the socket connects here instead of to the URL's
  // host.
  std::string proxy;
  // 0 stands for 80, as ProxyPort0MeansPort80 shows; 65536 and negative values are refused.
  int proxyPort;
  // Set in this order; the request carries the headers it keeps in the same order.
  std::vector<std::pair<std::string, std::string>> headers;
  // The expected result; error rows set only error, so every other field must come back at its
  // default.
  RequestPlan plan;
};

// gtest prints a parameter through PrintTo; printing only the name keeps a failure message from
// dumping the whole row.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// std::tie lets one EXPECT_EQ compare all eight fields and print each on mismatch; a field left
// out of the tie is never checked.
auto Fields(const RequestPlan& plan) {
  return std::tie(plan.error, plan.host, plan.port, plan.tls, plan.peerName, plan.server, plan.tunnel,
                  plan.request);
}

// The wire form of a header pair: "Name: value" then CRLF, in the order the row sets them.
const std::string kAccept = "Accept: */*\r\n";
// Reaches only a proxy: in the request through a plain http proxy, in the CONNECT of a tunnel, and
// dropped when there is no proxy.
const std::pair<std::string, std::string> kAuthorization{"Proxy-Authorization", "Basic dXNlcjpwYXNz"};
// An ordinary header, forwarded on every route, inside a tunnel included.
const std::pair<std::string, std::string> kReferer{"Referer", "http://example.org/<YYYY>"};
// Appears in an expected plan only where a proxy receives it, never in a request sent straight to
// the server.
const std::string kAuthorizationLine = "Proxy-Authorization: Basic dXNlcjpwYXNz\r\n";
// Follows any authorization line through a plain proxy, matching the order in which the row set
// the two.
const std::string kRefererLine = "Referer: http://example.org/<YYYY>\r\n";

// As the rows show, host and port are where the socket connects, the proxy when one is given;
// peerName is the URL's host without brackets, the name TLS checks against even through a proxy;
// server is always host:port with IPv6 in brackets. The default port is 80, or 443 for https in
// any letter case; Host names the port only when it differs from that default. Only https through
// a proxy gets a tunnel. A plain http proxy receives the whole URL, every other route the path and
// query alone. Every refused row expects EINVAL.
const std::vector<Row> kRows = {
    {"DirectHttp", "http://example.org/files/a.puz", "", 0, {{"Accept", "*/*"}},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET /files/a.puz HTTP/1.0\r\nHost: example.org\r\n" + kAccept + "\r\n"}},
    {"DirectHttpWithPortAndQuery", "http://127.0.0.1:8080/get?d=1&f=a.puz", "", 0, {},
     {.host = "127.0.0.1", .port = 8080, .peerName = "127.0.0.1", .server = "127.0.0.1:8080",
      .request = "GET /get?d=1&f=a.puz HTTP/1.0\r\nHost: 127.0.0.1:8080\r\n\r\n"}},
    {"NoPathMeansSlash", "http://example.org", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET / HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"DirectHttpsOnItsDefaultPort", "HTTPS://example.org/s.puz", "", 0, {},
     {.host = "example.org", .port = 443, .tls = true, .peerName = "example.org",
      .server = "example.org:443", .request = "GET /s.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"ProxyAuthorizationNeverGoesToAServerDirectly", "https://example.org:8443/s.puz", "", 0,
     {kAuthorization, kReferer},
     {.host = "example.org", .port = 8443, .tls = true, .peerName = "example.org",
      .server = "example.org:8443",
      .request = "GET /s.puz HTTP/1.0\r\nHost: example.org:8443\r\n" + kRefererLine + "\r\n"}},
    {"Ipv6Literal", "http://[::1]:8080/a", "", 0, {},
     {.host = "::1", .port = 8080, .peerName = "::1", .server = "[::1]:8080",
      .request = "GET /a HTTP/1.0\r\nHost: [::1]:8080\r\n\r\n"}},
    {"HttpThroughProxyAsAWholeURL", "http://example.org/a.puz", "proxy.local", 3128,
     {{"Accept", "*/*"}, kAuthorization, kReferer},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:80",
      .request = "GET http://example.org/a.puz HTTP/1.0\r\nHost: example.org\r\n" + kAccept +
                 kAuthorizationLine + kRefererLine + "\r\n"}},
    {"ProxyPort0MeansPort80", "http://example.org:81/a", "10.0.0.1", 0, {},
     {.host = "10.0.0.1", .port = 80, .peerName = "example.org", .server = "example.org:81",
      .request = "GET http://example.org:81/a HTTP/1.0\r\nHost: example.org:81\r\n\r\n"}},
    {"HttpsThroughProxyTunnel", "https://example.org/s.puz", "proxy.local", 3128,
     {{"proxy-authorization", "Basic dXNlcjpwYXNz"}, kReferer},
     {.host = "proxy.local", .port = 3128, .tls = true, .peerName = "example.org",
      .server = "example.org:443",
      .tunnel = "CONNECT example.org:443 HTTP/1.0\r\nHost: example.org:443\r\n" + kAuthorizationLine + "\r\n",
      .request = "GET /s.puz HTTP/1.0\r\nHost: example.org\r\n" + kRefererLine + "\r\n"}},
    {"TunnelWithoutAuthorization", "https://[::1]:8443/s.puz", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .tls = true, .peerName = "::1", .server = "[::1]:8443",
      .tunnel = "CONNECT [::1]:8443 HTTP/1.0\r\nHost: [::1]:8443\r\n\r\n",
      .request = "GET /s.puz HTTP/1.0\r\nHost: [::1]:8443\r\n\r\n"}},
    // What a request line cannot carry as it is becomes a "%" escape, in the
    // query too; escapes and every visible byte stay as they are.
    {"SpaceInPathIsEncoded", "http://example.org/d/my puzzle 1.bin", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET /d/my%20puzzle%201.bin HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"ControlAndNonAsciiBytesEncodedTheRestKept",
     "http://example.org/a\tb\x7f/caf\xc3\xa9 %41%zz%20?q=a b&r=~!$'()*+,;=:@[]{}|\\^`\"<>", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET /a%09b%7F/caf%C3%A9%20%41%zz%20?q=a%20b&r=~!$'()*+,;=:@[]{}|\\^`\"<> HTTP/1.0\r\n"
                 "Host: example.org\r\n\r\n"}},
    {"ProxyGetsTheWholeURLEncoded", "http://example.org:81/my puzzle.puz", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:81",
      .request = "GET http://example.org:81/my%20puzzle.puz HTTP/1.0\r\nHost: example.org:81\r\n\r\n"}},
    {"TunnelledRequestEncoded", "https://example.org/my s.puz", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .tls = true, .peerName = "example.org",
      .server = "example.org:443",
      .tunnel = "CONNECT example.org:443 HTTP/1.0\r\nHost: example.org:443\r\n\r\n",
      .request = "GET /my%20s.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    // The fragment stays with the client: neither the path, the whole URL
    // nor the "Host" value carries it, wherever it begins.
    {"FragmentDropped", "http://example.org/a.puz#part", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET /a.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"FragmentAfterQueryDroppedQueryKept", "http://example.org/get?f=a.puz#p?q=1", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET /get?f=a.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"FragmentWithoutPathMeansSlash", "http://example.org#x", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET / HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"FragmentRightAfterThePortHidesTheSlash", "http://example.org:8080#x/a.puz", "", 0, {},
     {.host = "example.org", .port = 8080, .peerName = "example.org", .server = "example.org:8080",
      .request = "GET / HTTP/1.0\r\nHost: example.org:8080\r\n\r\n"}},
    {"FragmentDroppedThroughProxy", "http://example.org:81/a.puz?d=1#part", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:81",
      .request = "GET http://example.org:81/a.puz?d=1 HTTP/1.0\r\nHost: example.org:81\r\n\r\n"}},
    {"FragmentWithoutPathThroughProxy", "http://example.org#x", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:80",
      .request = "GET http://example.org HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"FragmentDroppedInsideTheTunnel", "https://example.org/s.puz#p", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .tls = true, .peerName = "example.org",
      .server = "example.org:443",
      .tunnel = "CONNECT example.org:443 HTTP/1.0\r\nHost: example.org:443\r\n\r\n",
      .request = "GET /s.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    // A URL without a scheme is an http URL; a proxy gets it as one. Any
    // other scheme goes to the proxy as written.
    {"NoScheme", "example.org/a.puz", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET /a.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"NoSchemeThroughProxy", "example.org:81/a.puz#x", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:81",
      .request = "GET http://example.org:81/a.puz HTTP/1.0\r\nHost: example.org:81\r\n\r\n"}},
    // A scheme stands before the first "://" only when it is one: a letter,
    // then letters, digits, "+", "-" or "."; else the URL has none, and its
    // host runs from its start to the first "/".
    {"SchemeWithDigitsAndMarks", "svn+ssh.2-x://example.org/a.puz", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:80",
      .request = "GET svn+ssh.2-x://example.org/a.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"SchemeLikeTextInTheQuery", "example.org/get?u=http://other.example/x", "", 0, {},
     {.host = "example.org", .port = 80, .peerName = "example.org", .server = "example.org:80",
      .request = "GET /get?u=http://other.example/x HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"SchemeLikeTextInTheQueryThroughProxy", "example.org/get?u=http://other.example/x", "proxy.local", 3128,
     {},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:80",
      .request = "GET http://example.org/get?u=http://other.example/x HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    {"SchemeLikeTextInTheFragmentThroughProxy", "a#b://host.example/x", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "a", .server = "a:80",
      .request = "GET http://a HTTP/1.0\r\nHost: a\r\n\r\n"}},
    {"SchemeLikeTextAfterAQuestionMark", "a?x=https://host.example/x", "", 0, {}, {.error = EINVAL}},
    {"EmptySchemeIsNoScheme", "://example.org/a.puz", "proxy.local", 3128, {}, {.error = EINVAL}},
    {"SchemeStartingWithADigitIsNoScheme", "1http://example.org/a.puz", "", 0, {}, {.error = EINVAL}},
    {"OtherSchemeThroughProxyAsWritten", "Ftp://example.org/a.puz", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "example.org", .server = "example.org:80",
      .request = "GET Ftp://example.org/a.puz HTTP/1.0\r\nHost: example.org\r\n\r\n"}},
    // Brackets hold an IPv6 address, which a zone may follow; a host name
    // may hold "%" escapes. Both are sent as the URL writes them.
    {"Ipv6LiteralWithZone", "http://[fe80::1%25eth0]:8080/a", "", 0, {},
     {.host = "fe80::1%25eth0", .port = 8080, .peerName = "fe80::1%25eth0",
      .server = "[fe80::1%25eth0]:8080",
      .request = "GET /a HTTP/1.0\r\nHost: [fe80::1%25eth0]:8080\r\n\r\n"}},
    {"Ipv6LiteralWithBareZoneThroughProxy", "http://[fe80::1%eth0]/a", "proxy.local", 3128, {},
     {.host = "proxy.local", .port = 3128, .peerName = "fe80::1%eth0", .server = "[fe80::1%eth0]:80",
      .request = "GET http://[fe80::1%eth0]/a HTTP/1.0\r\nHost: [fe80::1%eth0]\r\n\r\n"}},
    {"Ipv6LiteralOfAnIpv4Address", "http://[::ffff:127.0.0.1]/a", "", 0, {},
     {.host = "::ffff:127.0.0.1", .port = 80, .peerName = "::ffff:127.0.0.1",
      .server = "[::ffff:127.0.0.1]:80",
      .request = "GET /a HTTP/1.0\r\nHost: [::ffff:127.0.0.1]\r\n\r\n"}},
    {"EscapeInHostName", "http://ex%41mple.org/a", "", 0, {},
     {.host = "ex%41mple.org", .port = 80, .peerName = "ex%41mple.org", .server = "ex%41mple.org:80",
      .request = "GET /a HTTP/1.0\r\nHost: ex%41mple.org\r\n\r\n"}},
    // What no encoding makes sendable is refused before any connection.
    {"UnclosedIpv6Literal", "http://[::1/a.puz", "", 0, {}, {.error = EINVAL}},
    {"UnclosedIpv6LiteralThroughProxy", "https://[::1/a.puz", "proxy.local", 3128, {}, {.error = EINVAL}},
    {"EmptyIpv6Literal", "http://[]:8080/a", "", 0, {}, {.error = EINVAL}},
    {"BracketedNonAddress", "http://[a]/a.puz", "", 0, {}, {.error = EINVAL}},
    {"BracketedNonAddressThroughProxy", "https://[a]:8443/s.puz", "proxy.local", 3128, {},
     {.error = EINVAL}},
    {"BracketedIpv4Address", "http://[127.0.0.1]/a", "", 0, {}, {.error = EINVAL}},
    {"ZoneWithoutAddress", "http://[%25eth0]/a", "", 0, {}, {.error = EINVAL}},
    {"EmptyZone", "http://[fe80::1%]/a", "", 0, {}, {.error = EINVAL}},
    {"ZoneWithPercentStartingNoEscape", "http://[fe80::1%25eth%zz]/a", "", 0, {}, {.error = EINVAL}},
    {"FragmentInsideBrackets", "http://[::1#x]/a", "", 0, {}, {.error = EINVAL}},
    {"PercentStartingNoEscape", "http://a%zz/a.puz", "", 0, {}, {.error = EINVAL}},
    {"PercentStartingNoEscapeThroughProxy", "a%zz:8080/a.puz", "proxy.local", 3128, {}, {.error = EINVAL}},
    {"PercentWithOneHexDigit", "http://a%4/a.puz", "", 0, {}, {.error = EINVAL}},
    {"PercentEndingTheHost", "http://example.org%:8080/a", "", 0, {}, {.error = EINVAL}},
    {"EmptyHost", "http:///a.puz", "", 0, {}, {.error = EINVAL}},
    {"EmptyHostWithPort", "http://:8080/a.puz", "", 0, {}, {.error = EINVAL}},
    {"SpaceInHost", "http://example .org/a", "", 0, {}, {.error = EINVAL}},
    {"ControlByteInHostThroughProxy", "https://example.org\t/a", "proxy.local", 3128, {},
     {.error = EINVAL}},
    {"NonAsciiHost", "http://b\xc3\xbc" "cher.example/a", "", 0, {}, {.error = EINVAL}},
    {"UserInHost", "http://user@example.org/a", "", 0, {}, {.error = EINVAL}},
    {"SpaceInTheSchemeThroughProxy", "ht tp://example.org/a", "proxy.local", 3128, {},
     {.error = EINVAL}},
    {"LineBreakInPath", "http://example.org/a HTTP/1.0\r\nX-Injected: 1\r\n\r\n", "", 0, {},
     {.error = EINVAL}},
    {"NulInURL", std::string("http://example.org/a\0b", 22), "", 0, {}, {.error = EINVAL}},
    {"LineFeedInAHeaderValue", "http://example.org/a", "", 0,
     {{"Referer", "http://example.org/\nX-Injected: 1"}}, {.error = EINVAL}},
    {"CarriageReturnInProxyAuthorizationThatIsNotSent", "https://example.org/a", "", 0,
     {{"Proxy-Authorization", "Basic x\r"}}, {.error = EINVAL}},
    {"PortTooLarge", "http://example.org:99999/a", "", 0, {}, {.error = EINVAL}},
    {"PortZero", "http://example.org:0/a", "", 0, {}, {.error = EINVAL}},
    {"PortEmpty", "http://example.org:/a", "", 0, {}, {.error = EINVAL}},
    {"PortNotANumber", "http://example.org:8o/a", "", 0, {}, {.error = EINVAL}},
    {"PortNegative", "http://example.org:-1/a", "", 0, {}, {.error = EINVAL}},
    {"TextAfterIpv6Literal", "http://[::1]x/a", "", 0, {}, {.error = EINVAL}},
    {"BadURLPortThroughProxy", "http://example.org:99999/a", "proxy.local", 3128, {}, {.error = EINVAL}},
    {"ProxyPortTooLarge", "http://example.org/a", "proxy.local", 65536, {}, {.error = EINVAL}},
    {"ProxyPortNegative", "https://example.org/a", "proxy.local", -80, {}, {.error = EINVAL}},
};

// Each row runs as its own instance of the one test below.
class RequestPlanCase : public ::testing::TestWithParam<Row> {};

// Planning is purely computed: no socket is opened, so the table can name hosts that never
// resolve.
TEST_P(RequestPlanCase, PlansTheRequest) {
  // The refused rows show what is checked before any connection: brackets must hold an IPv6
  // address, be closed and be followed only by a port; a zone needs an address and at least one
  // byte, with valid escapes; each "%" in a host needs two hex digits; a host may not be empty or
  // hold space, control, non-ASCII bytes or "@"; ports run from 1 to 65535; CR, LF or NUL in the
  // URL, and CR or LF in any header value, even one never sent, are refused. NulInURL passes
  // length 22 so its NUL byte survives.
  const Row& row = GetParam();
  RequestHeaders headers;
  // A name set in lower case, "proxy-authorization", still comes out as "Proxy-Authorization" in
  // the CONNECT, so the name's case in a row does not change the bytes sent.
  for (const auto& [name, value] : row.headers) headers.Set(name, value);
  // Bytes a request line cannot carry (controls, space, DEL, non-ASCII) become upper-case %XX,
  // while existing escapes, even a malformed %zz, and visible punctuation stay as written; a "#"
  // starts a fragment cut wherever it appears, even right after the port, where it also takes the
  // "/a.puz" that follows, leaving "/".
  EXPECT_EQ(Fields(PlanRequest(row.url, row.proxy, row.proxyPort, headers)), Fields(row.plan));
}

// Names each instance after its row, as in Rows/RequestPlanCase.PlansTheRequest/DirectHttp.
INSTANTIATE_TEST_SUITE_P(Rows, RequestPlanCase, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
