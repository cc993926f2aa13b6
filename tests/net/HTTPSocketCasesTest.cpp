// The HTTP client, case by case: what the server sends, the exact request
// bytes the server (and the proxy) receive, the event raised and the file
// left under the target's name. A new case is a new row.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <optional>

#include "framework/net/HTTPSocket.h"
#include "framework/net/ResponseHead.h"
#include "framework/testing/Seams.h"
#include "tests/net/ClientEvents.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProxy.h"

namespace {

// Plain serves without TLS; Tls uses the trusted server certificate; OtherNameTls, SubjectOnlyTls
// and UntrustedTls each present a certificate that fails one check; Closed takes a port and then
// stops listening on it.
enum class Server { Plain, Tls, UntrustedTls, OtherNameTls, SubjectOnlyTls, Closed };
// Direct connects to the server; Proxy goes through a TestProxy on its own port; ProxyPort0 gives
// the client port 0 while a proxy listens on 80, so the client must treat 0 as 80.
enum class Route { Direct, Proxy, ProxyPort0 };
// What stands under the target's name before the request.
enum class Target { New, OldFile, Folder, Nil, InMissingFolder };

// One case; the fields from server on have defaults, so a short row states only how it differs
// from a plain direct GET into a new target.
struct Row {
  std::string name;
  std::string url;  // "{port}" stands for the server's port
  std::string reply;
  std::string serverRequest;  // "" when none may arrive
  std::string event;
  std::optional<std::string> file;  // what the target holds afterwards
  Server server = Server::Plain;
  Route route = Route::Direct;
  Target target = Target::New;
  std::vector<std::pair<std::string, std::string>> headers = {};
  // proxyRequest holds the exact bytes the proxy must receive, with {port} placeholders; an empty
  // value skips the check. tunnelRefusal is handed to the proxy's RefuseTunnels.
  std::string proxyRequest = "";
  std::string tunnelRefusal = "";
};

// gtest prints a failing parameter through PrintTo, so a row shows by its name instead of its raw
// bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string kOK = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
const std::string kOld = "earlier file";

std::string Get(const std::string& target, const std::string& host, const std::string& extra = "") {
  return "GET " + target + " HTTP/1.0\r\nHost: " + host + "\r\nAccept: */*\r\nAccept-Language: en\r\n" +
         extra + "\r\n";
}
// {port} stays in the text until WithPort fills in the server's port.
const std::string kLocal = "127.0.0.1:{port}";

// In the header rows, a later set replaces an earlier header whose name matches without regard to
// case, keeping the first spelling and place; an empty value removes a header, and removing an
// absent one does nothing. Proxy-Authorization reaches only a proxy, as a header on a forwarded
// GET or on the CONNECT.
const std::vector<Row> kRows = {
    {"PlainGet", "http://127.0.0.1:{port}/files/a.puz", kOK + "body bytes",
     Get("/files/a.puz", kLocal), "DownloadComplete(200)", "body bytes"},
    {"StatusLineOfHttp11", "http://127.0.0.1:{port}/a",
     "HTTP/1.1 200 OK\r\nServer: real\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbody",
     Get("/a", kLocal), "DownloadComplete(200)", "body"},
    {"HostByName", "http://localhost:{port}/a", kOK + "named", Get("/a", "localhost:{port}"),
     "DownloadComplete(200)", "named"},
    {"NoPathMeansSlash", "http://127.0.0.1:{port}", kOK + "x", Get("/", kLocal),
     "DownloadComplete(200)", "x"},
    {"QueryStaysInPath", "http://127.0.0.1:{port}/get?d=1&f=a.puz", kOK, Get("/get?d=1&f=a.puz", kLocal),
     "DownloadComplete(200)", ""},
    {"SchemeOtherThanHttpsIsPlain", "ftp://127.0.0.1:{port}/a", kOK + "y", Get("/a", kLocal),
     "DownloadComplete(200)", "y"},
    {"HeadersSetChangedAndRemoved", "http://127.0.0.1:{port}/a", kOK,
     Get("/a", kLocal, "Referer: http://example.org/<YYYY>\r\nX-Two: second\r\n"),
     "DownloadComplete(200)", "", Server::Plain, Route::Direct, Target::New,
     {{"Referer", "http://old.example/"}, {"X-One", "gone"}, {"X-Two", "second"},
      {"referer", "http://example.org/<YYYY>"}, {"X-One", ""}, {"X-Missing", ""}}},
    {"DefaultHeadersCanBeReplaced", "http://127.0.0.1:{port}/a", kOK,
     "GET /a HTTP/1.0\r\nHost: 127.0.0.1:{port}\r\nAccept: text/plain\r\n\r\n",
     "DownloadComplete(200)", "", Server::Plain, Route::Direct, Target::New,
     {{"Accept", "text/plain"}, {"Accept-Language", ""}}},
    {"ProxyAuthorizationNeverGoesToAServerDirectly", "http://127.0.0.1:{port}/a", kOK,
     Get("/a", kLocal), "DownloadComplete(200)", "", Server::Plain, Route::Direct, Target::New,
     {{"Proxy-Authorization", "Basic dXNlcjpwYXNz"}}},
    {"ThroughProxyTheWholeURL", "http://127.0.0.1:{port}/a.puz", kOK + "via proxy",
     Get("http://127.0.0.1:{port}/a.puz", kLocal, "Proxy-Authorization: Basic dXNlcjpwYXNz\r\n"),
     "DownloadComplete(200)", "via proxy", Server::Plain, Route::Proxy, Target::New,
     {{"Proxy-Authorization", "Basic dXNlcjpwYXNz"}},
     Get("http://127.0.0.1:{port}/a.puz", kLocal, "Proxy-Authorization: Basic dXNlcjpwYXNz\r\n")},
    {"ProxyPort0MeansPort80", "http://127.0.0.1:{port}/a", kOK + "z",
     Get("http://127.0.0.1:{port}/a", kLocal), "DownloadComplete(200)", "z", Server::Plain,
     Route::ProxyPort0, Target::New, {}, Get("http://127.0.0.1:{port}/a", kLocal)},
    {"ServerClosesWithoutReply", "http://127.0.0.1:{port}/a", "", Get("/a", kLocal),
     "DownloadComplete(0)", ""},
    {"NoStatusLine", "http://127.0.0.1:{port}/a", "garbage\r\nmore", Get("/a", kLocal),
     "DownloadComplete(0)", ""},
    {"FirstLineCutShort", "http://127.0.0.1:{port}/a", "garbage", Get("/a", kLocal), ErrorEvent(ECONNRESET),
     std::nullopt},
    {"NotFoundKeepsItsBody", "http://127.0.0.1:{port}/a",
     "HTTP/1.0 404 Not Found\r\n\r\n<h1>missing</h1>", Get("/a", kLocal), "DownloadComplete(404)",
     "<h1>missing</h1>"},
    {"RedirectIsNotFollowed", "http://127.0.0.1:{port}/a",
     "HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/b\r\n\r\n", Get("/a", kLocal),
     "DownloadComplete(302)", ""},
    {"HeadEndsAtFirstEmptyLine", "http://127.0.0.1:{port}/a",
     "HTTP/1.0 200 OK\nX-A: 1\n\nline\r\n\r\nafter\n\nend", Get("/a", kLocal),
     "DownloadComplete(200)", "line\r\n\r\nafter\n\nend"},
    {"BodyOfBinaryBytes", "http://127.0.0.1:{port}/a",
     kOK + std::string("\0\r\n\xff\x80", 5), Get("/a", kLocal), "DownloadComplete(200)",
     std::string("\0\r\n\xff\x80", 5)},
    {"ContentLengthMet", "http://127.0.0.1:{port}/a",
     "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n12345", Get("/a", kLocal),
     "DownloadComplete(200)", "12345", Server::Plain, Route::Direct, Target::OldFile},
    {"BodyShorterThanContentLength", "http://127.0.0.1:{port}/a",
     "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\n12345", Get("/a", kLocal),
     ErrorEvent(ECONNRESET), kOld, Server::Plain, Route::Direct, Target::OldFile},
    {"BodyShorterThanContentLengthNoEarlierFile", "http://127.0.0.1:{port}/a",
     "HTTP/1.0 200 OK\r\ncontent-length: 50\r\n\r\n12345", Get("/a", kLocal),
     ErrorEvent(ECONNRESET), std::nullopt},
    {"HeadWithoutEnd", "http://127.0.0.1:{port}/a",
     std::string(ResponseHead::kMaxSize + 100, 'h'), Get("/a", kLocal), ErrorEvent(EBADMSG),
     std::nullopt},
    {"CompleteResponseReplacesEarlierFile", "http://127.0.0.1:{port}/a", kOK + "new",
     Get("/a", kLocal), "DownloadComplete(200)", "new", Server::Plain, Route::Direct,
     Target::OldFile},
    {"NoTargetDropsTheBody", "http://127.0.0.1:{port}/a", kOK + "dropped", Get("/a", kLocal),
     "DownloadComplete(200)", std::nullopt, Server::Plain, Route::Direct, Target::Nil},
    {"FolderInTheWay", "http://127.0.0.1:{port}/a", kOK, "", ErrorEvent(1), std::nullopt,
     Server::Plain, Route::Direct, Target::Folder},
    {"TargetCannotBeCreated", "http://127.0.0.1:{port}/a", kOK, "", ErrorEvent(1), std::nullopt,
     Server::Plain, Route::Direct, Target::InMissingFolder},
    {"ConnectionRefused", "http://127.0.0.1:{port}/a", "", "", ErrorEvent(ECONNREFUSED),
     std::nullopt, Server::Closed},
    {"ConnectionRefusedKeepsTheEarlierFile", "http://127.0.0.1:{port}/a", "", "",
     ErrorEvent(ECONNREFUSED), kOld, Server::Closed, Route::Direct, Target::OldFile},
    {"ProxyRefused", "http://127.0.0.1:{port}/a", "", "", ErrorEvent(ECONNREFUSED), std::nullopt,
     Server::Closed, Route::Proxy},
    {"BadPort", "http://127.0.0.1:99999/a", "", "", ErrorEvent(EINVAL), std::nullopt},
    {"SpaceInPathArrivesEncoded", "http://127.0.0.1:{port}/d/my puzzle 1.bin", kOK + "x",
     Get("/d/my%20puzzle%201.bin", kLocal), "DownloadComplete(200)", "x"},
    {"FragmentIsNotSent", "http://127.0.0.1:{port}/a.puz?d=1#part", kOK + "x", Get("/a.puz?d=1", kLocal),
     "DownloadComplete(200)", "x"},
    {"WithoutSchemeTheProxyGetsAnHttpURL", "127.0.0.1:{port}/a.puz#part", kOK + "via proxy",
     Get("http://127.0.0.1:{port}/a.puz", kLocal), "DownloadComplete(200)", "via proxy", Server::Plain,
     Route::Proxy, Target::New, {}, Get("http://127.0.0.1:{port}/a.puz", kLocal)},
    // "://" after the host is no scheme's: the host named first is asked.
    {"SchemeLikeTextInTheQuery", "127.0.0.1:{port}/get?u=http://other.example/x", kOK + "x",
     Get("/get?u=http://other.example/x", kLocal), "DownloadComplete(200)", "x"},
    {"SchemeLikeTextInTheQueryThroughProxy", "127.0.0.1:{port}/get?u=http://other.example/x", kOK + "x",
     Get("http://127.0.0.1:{port}/get?u=http://other.example/x", kLocal), "DownloadComplete(200)", "x",
     Server::Plain, Route::Proxy, Target::New, {}, Get("http://127.0.0.1:{port}/get?u=http://other.example/x", kLocal)},
    {"BracketedNonAddressConnectsNowhere", "http://[a]:{port}/a", kOK, "", ErrorEvent(EINVAL),
     std::nullopt},
    {"PercentStartingNoEscapeReachesNoProxy", "http://a%zz:{port}/a", kOK, "", ErrorEvent(EINVAL),
     std::nullopt, Server::Plain, Route::Proxy},
    {"LineBreakInURLConnectsNowhere", "http://127.0.0.1:{port}/a HTTP/1.0\r\nX-Injected: 1\r\n", kOK, "",
     ErrorEvent(EINVAL), kOld, Server::Plain, Route::Direct, Target::OldFile},
    {"UnclosedBracketReachesNoProxy", "https://[::1/s.puz", kOK, "", ErrorEvent(EINVAL), std::nullopt,
     Server::Plain, Route::Proxy},
    {"HttpsDirect", "https://127.0.0.1:{port}/s.puz", kOK + "secret", Get("/s.puz", kLocal),
     "DownloadComplete(200)", "secret", Server::Tls},
    // Many TLS records, which arrive split across reads.
    {"HttpsLargeBody", "https://127.0.0.1:{port}/s.puz", kOK + std::string(300 * 1024, 'x'),
     Get("/s.puz", kLocal), "DownloadComplete(200)", std::string(300 * 1024, 'x'), Server::Tls},
    {"HttpsByName", "https://localhost:{port}/s.puz", kOK + "secret",
     Get("/s.puz", "localhost:{port}"), "DownloadComplete(200)", "secret", Server::Tls},
    {"HttpsThroughProxyTunnel", "https://127.0.0.1:{port}/s.puz", kOK + "tunnelled",
     Get("/s.puz", kLocal, "Referer: http://example.org/\r\n"), "DownloadComplete(200)",
     "tunnelled", Server::Tls, Route::Proxy, Target::New,
     {{"Proxy-Authorization", "Basic dXNlcjpwYXNz"}, {"Referer", "http://example.org/"}},
     "CONNECT 127.0.0.1:{port} HTTP/1.0\r\nHost: 127.0.0.1:{port}\r\n"
     "Proxy-Authorization: Basic dXNlcjpwYXNz\r\n\r\n"},
    {"FoldedLineInsideTheTunnel", "https://127.0.0.1:{port}/s.puz",
     "HTTP/1.1 200 OK\r\nX-A: a\r\n Content-Length: 3\r\n\r\ntunnelled", Get("/s.puz", kLocal),
     "DownloadComplete(200)", "tunnelled", Server::Tls, Route::Proxy, Target::New, {},
     "CONNECT 127.0.0.1:{port} HTTP/1.0\r\nHost: 127.0.0.1:{port}\r\n\r\n"},
    {"TunnelRefusedByProxy", "https://127.0.0.1:{port}/s.puz", "", "",
     "DownloadComplete(407)", "denied", Server::Tls, Route::Proxy, Target::New, {},
     "CONNECT 127.0.0.1:{port} HTTP/1.0\r\nHost: 127.0.0.1:{port}\r\n\r\n",
     "HTTP/1.0 407 Proxy Authentication Required\r\n\r\ndenied"},
    {"UntrustedCertificate", "https://127.0.0.1:{port}/s.puz", kOK + "x", "", ErrorEvent(EPROTO),
     std::nullopt, Server::UntrustedTls},
    {"CertificateForAnotherName", "https://127.0.0.1:{port}/s.puz", kOK + "x", "",
     ErrorEvent(EPROTO), kOld, Server::OtherNameTls, Route::Direct, Target::OldFile},
    // Trusted, and "localhost" in its subject's common name, but in no subjectAltName.
    {"CertificateNamingTheHostInItsSubjectOnly", "https://localhost:{port}/s.puz", kOK + "x", "",
     ErrorEvent(EPROTO), kOld, Server::SubjectOnlyTls, Route::Direct, Target::OldFile},
    {"UntrustedCertificateThroughProxy", "https://127.0.0.1:{port}/s.puz", kOK + "x", "",
     ErrorEvent(EPROTO), std::nullopt, Server::UntrustedTls, Route::Proxy},
};

std::string WithPort(std::string text, quint16 port) {
  for (auto at = text.find("{port}"); at != std::string::npos; at = text.find("{port}"))
    text.replace(at, 6, std::to_string(port));
  return text;
}

class HTTPSocketCase : public ::testing::TestWithParam<Row> {};

// Sets up the server, proxy and target the row asks for, makes one Get, then waits for the first
// event and checks the events, the bytes each side received and what is left at the target's path.
TEST_P(HTTPSocketCase, RequestEventAndFile) {
  const Row& row = GetParam();
  const auto& certificates = TestCertificates::Get();
  // The test authority is trusted for every row, so the TLS failures come from the rogue
  // certificate or from the name checks.
  const auto trusted = Seams::TrustCertificate(certificates.authorityPem);

  ScriptedServer server;
  server.Respond(row.reply);
  if (row.server == Server::Tls) server.UseTls(certificates.serverCertificatePem, certificates.serverKeyPem);
  if (row.server == Server::OtherNameTls)
    server.UseTls(certificates.otherNameCertificatePem, certificates.serverKeyPem);
  if (row.server == Server::SubjectOnlyTls)
    server.UseTls(certificates.subjectOnlyCertificatePem, certificates.serverKeyPem);
  if (row.server == Server::UntrustedTls)
    server.UseTls(certificates.rogueCertificatePem, certificates.rogueKeyPem);
  // The port is read before closing, so Closed rows aim at a port that was just bound but now has
  // no listener.
  const quint16 port = server.Port();
  if (row.server == Server::Closed) server.close();

  std::unique_ptr<TestProxy> proxy;
  if (row.route == Route::Proxy) proxy = std::make_unique<TestProxy>();
  // ProxyPort0 needs a real listener on port 80; where binding fails, the row is skipped instead
  // of failed.
  if (row.route == Route::ProxyPort0 && row.server != Server::Closed) {
    proxy = std::make_unique<TestProxy>(80);
    if (!proxy->isListening()) GTEST_SKIP() << "port 80 is not available here";
  }
  if (proxy) proxy->RefuseTunnels(row.tunnelRefusal);
  // For Closed proxy rows the proxy stops listening too, so the refusal comes from the proxy's
  // port.
  if (proxy && row.server == Server::Closed) proxy->close();

  // Each row gets a fresh temporary folder that QTemporaryDir removes afterwards, so target files
  // never carry over between rows.
  QTemporaryDir folder;
  const std::filesystem::path path = folder.filePath("a.puz").toStdString();
  FolderItemPtr target = std::make_shared<FolderItem>(path);
  // The target variants are: an earlier file to be kept or replaced, a folder in the way, no
  // target at all, or a path under a folder that does not exist; path itself stays a.puz for the
  // later checks.
  if (row.target == Target::OldFile) WriteFile(path, kOld);
  if (row.target == Target::Folder) std::filesystem::create_directory(path);
  if (row.target == Target::Nil) target = nullptr;
  if (row.target == Target::InMissingFolder)
    target = std::make_shared<FolderItem>(path.parent_path() / "missing" / "a.puz");

  HTTPSocket client;
  ClientEvents events;
  events.Bind(client);
  // Headers are applied in row order, so later entries replace or remove earlier ones.
  for (const auto& [name, value] : row.headers) client.SetRequestHeader(name, value);
  if (row.route != Route::Direct) {
    // Proxy rows point the client at the local proxy; ProxyPort0 rows give port 0 while the proxy
    // listens on 80.
    client.HTTPProxyAddress = "127.0.0.1";
    client.HTTPProxyPort = row.route == Route::Proxy ? proxy->Port() : 0;
  }

  const std::string url = WithPort(row.url, port);
  client.Get(url, target);
  // Events already raised during Get are captured before waiting, so failures found before any
  // connection can be told apart from later ones.
  const auto eventsInsideGet = events.events;
  ASSERT_TRUE(events.WaitFor()) << "no event";
  QTest::qWait(20);  // a second event would show here

  // Exactly one event per request; the short wait above lets a second one show up here.
  EXPECT_EQ(events.events, std::vector<std::string>{row.event});
  // The rows expecting ErrorEvent(1), a folder in the way or a target that cannot be created, must
  // report from within Get itself.
  if (row.event == ErrorEvent(1)) {
    EXPECT_EQ(eventsInsideGet, events.events) << "raised inside Get";
  }
  // A completion must echo the URL with its port filled in and the very same target pointer, null
  // included.
  if (row.event.rfind("DownloadComplete", 0) == 0) {
    EXPECT_EQ(events.url, url);
    EXPECT_EQ(events.file, target);
  }
  // An empty serverRequest means no request may reach the server; otherwise exactly one must
  // arrive, byte for byte.
  if (row.serverRequest.empty()) {
    EXPECT_TRUE(server.Requests().empty());
  } else {
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], WithPort(row.serverRequest, port));
  }
  // Target problems and EINVAL URLs must fail before any connection opens, to the server or to the
  // proxy.
  if (row.target == Target::Folder || row.target == Target::InMissingFolder ||
      row.event == ErrorEvent(EINVAL)) {
    EXPECT_EQ(server.Connections(), 0);
    if (proxy) {
      EXPECT_TRUE(proxy->Requests().empty());
    }
  }
  if (!row.proxyRequest.empty()) {
    // ASSERT guards the index below; every row with a proxyRequest also creates a proxy.
    ASSERT_EQ(proxy->Requests().size(), 1u);
    EXPECT_EQ(proxy->Requests()[0], WithPort(row.proxyRequest, port));
  }
  // The folder case is skipped here because it leaves no file content to compare.
  if (row.target != Target::Folder) {
    EXPECT_EQ(FileContent(path), row.file);
  }
  // Nothing but the target (or nothing at all) is left in the folder.
  EXPECT_EQ(CountEntries(path.parent_path()), FileContent(path) || row.target == Target::Folder ? 1 : 0);
}

// Each row becomes its own test named by its name field, so names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, HTTPSocketCase, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
