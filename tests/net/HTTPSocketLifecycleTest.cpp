// The HTTP client over time: abandoned and destroyed requests stay silent,
// a completion may issue the next request, and the body reaches the disk
// while it arrives.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <memory>

#include "framework/core/AtomicFile.h"
#include "framework/core/TextInputStream.h"
#include "framework/net/HTTPSocket.h"
#include "framework/testing/Seams.h"
#include "tests/net/ClientEvents.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestFiles.h"

namespace {

// A status line and an empty header block with no Content-Length, so under HTTP/1.0 the body a
// test appends runs until the connection ends.
const std::string kOK = "HTTP/1.0 200 OK\r\n\r\n";

// Each test gets its own temporary folder, scripted loopback server and event recorder; every
// target lies in that folder, so CountEntries(Path("")) counts exactly what a download left beside
// the files the test wrote itself.
class HTTPSocketLifecycle : public ::testing::Test {
 protected:
  // The name becomes the URL path, so "named/a.puz" asks for a two-segment path on the server's
  // current port.
  std::string Url(const std::string& name) {
    return "http://127.0.0.1:" + std::to_string(server.Port()) + "/" + name;
  }
  FolderItemPtr Target(const std::string& name) {
    return std::make_shared<FolderItem>(Path(name));
  }
  // Issues a request that the server receives and holds unanswered.
  bool GetHeld(HTTPSocket& client, const std::string& name) {
    // Hold comes before Get so the server cannot answer in the gap, and Bind before Get so no
    // event from this request is missed; the result is false if no request arrives, which callers
    // assert on.
    server.Hold();
    events.Bind(client);
    client.Get(Url(name), Target(name));
    return server.WaitForRequests(1);
  }
  // Path("") ends with a separator, so a prefix match against its string selects only entries
  // inside the folder, not a sibling whose name merely starts the same.
  std::filesystem::path Path(const std::string& name) {
    return std::filesystem::path(folder.path().toStdString()) / name;
  }

  QTemporaryDir folder;
  ScriptedServer server;
  ClientEvents events;
};

TEST_F(HTTPSocketLifecycle, DisconnectedRequestIsNeverReported) {
  WriteFile(Path("a.puz"), "earlier");
  HTTPSocket client;
  ASSERT_TRUE(GetHeld(client, "a.puz"));
  server.ReleaseHeld(kOK + "late body");  // already on its way when the client lets go
  // The second Disconnect reaches an idle client and must raise nothing either.
  client.Disconnect();
  client.Disconnect();
  // Waiting runs the event loop, so bytes already on the wire and any queued report get their
  // chance to surface before the checks.
  QTest::qWait(200);
  EXPECT_TRUE(events.events.empty());
  EXPECT_EQ(FileContent(Path("a.puz")), "earlier") << "the earlier file stays whole";
  EXPECT_EQ(CountEntries(Path("")), 1) << "no partial body is left";
}

TEST_F(HTTPSocketLifecycle, DestroyedClientNeverCallsBack) {
  auto client = std::make_unique<HTTPSocket>();
  ASSERT_TRUE(GetHeld(*client, "a.puz"));
  // Destruction rather than Disconnect ends the held request; the response released next must
  // reach no handler and create no file, so the folder stays empty.
  client.reset();
  server.ReleaseHeld(kOK + "late body");
  QTest::qWait(200);
  EXPECT_TRUE(events.events.empty());
  EXPECT_EQ(CountEntries(Path("")), 0);
}

TEST_F(HTTPSocketLifecycle, ARequestAbandonedWhileItsHostIsLookedUpNeverConnects) {
  HTTPSocket client;
  events.Bind(client);
  // "localhost" needs a name lookup, unlike the numeric address, so the Disconnect below lands
  // while the lookup is pending; Connections() staying 0 shows the lookup never turns into a
  // connection.
  client.Get("http://localhost:" + std::to_string(server.Port()) + "/a.puz", Target("a.puz"));
  client.Disconnect();
  QTest::qWait(200);
  EXPECT_TRUE(events.events.empty());
  EXPECT_EQ(server.Connections(), 0);
}

// The server's end of the connection reads only once the client's write
// has returned, so a request this large leaves in several writes.
TEST_F(HTTPSocketLifecycle, ARequestLargerThanTheConnectionTakesAtOnceArrivesWhole) {
  // Four mebibytes (4 << 20 bytes) of header value, far more than one write on the socket carries.
  const std::string filler(4 << 20, 'f');
  server.Respond(kOK + "body");
  HTTPSocket client;
  events.Bind(client);
  client.SetRequestHeader("X-Filler", filler);
  client.Get(Url("a.puz"), Target("a.puz"));
  ASSERT_TRUE(events.WaitFor());
  EXPECT_EQ(events.events, std::vector<std::string>{"DownloadComplete(200)"});
  // The exact bytes expected: the request line, Host with the port since it is not 80, Accept and
  // Accept-Language, which the client adds itself, and last the header this test set.
  const std::string expected = "GET /a.puz HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                               "\r\nAccept: */*\r\nAccept-Language: en\r\nX-Filler: " + filler + "\r\n\r\n";
  ASSERT_EQ(server.Requests().size(), 1u);
  // Compared through EXPECT_TRUE so a mismatch prints the two sizes rather than megabytes of
  // filler.
  EXPECT_TRUE(server.Requests()[0] == expected)
      << "received " << server.Requests()[0].size() << " bytes of " << expected.size();
  EXPECT_EQ(FileContent(Path("a.puz")), "body");
}

TEST_F(HTTPSocketLifecycle, AnIpv6LiteralConnectsToThatAddress) {
  QTcpServer six;
  // Port 0 lets the system pick a free port; a host without an IPv6 loopback skips rather than
  // fails.
  if (!six.listen(QHostAddress::LocalHostIPv6, 0)) GTEST_SKIP() << "no IPv6 loopback here";
  QObject::connect(&six, &QTcpServer::newConnection, [&six] {
    QTcpSocket* socket = six.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
      // Peeking leaves the bytes unread until the blank line ending the request head has arrived,
      // since the head may come in several reads.
      if (!socket->peek(1 << 16).contains("\r\n\r\n")) return;
      socket->write(QByteArray::fromStdString(kOK + "six"));
      // Closing ends the body, as kOK carries no Content-Length.
      socket->disconnectFromHost();
    });
  });
  HTTPSocket client;
  events.Bind(client);
  // The brackets keep the literal's colons from being read as the port separator.
  client.Get("http://[::1]:" + std::to_string(six.serverPort()) + "/a.puz", Target("a.puz"));
  ASSERT_TRUE(events.WaitFor());
  EXPECT_EQ(events.events, std::vector<std::string>{"DownloadComplete(200)"});
  EXPECT_EQ(FileContent(Path("a.puz")), "six");
}

TEST_F(HTTPSocketLifecycle, ARequestThatCannotStartFailsAfterGetUnlessLetGoFirst) {
  // Port 99999 is out of range, so planning refuses the URL with EINVAL and no connection is
  // tried.
  const std::string badURL = "http://127.0.0.1:99999/a";
  server.Respond(kOK + "good");
  enum class Then { Wait, Disconnect, Destroy, GetAgain };
  // After the failed Get: wait, disconnect, destroy, or issue a good request; only waiting hears
  // the error, and a new Get replaces it with its own completion.
  for (const Then then : {Then::Wait, Then::Disconnect, Then::Destroy, Then::GetAgain}) {
    // Failures are labelled with the enum's index, 0 for Wait through 3 for GetAgain.
    SCOPED_TRACE(static_cast<int>(then));
    // A fresh recorder per round keeps one round's late events out of the next.
    ClientEvents seen;
    auto client = std::make_unique<HTTPSocket>();
    seen.Bind(*client);
    client->Get(badURL, Target("a.puz"));
    // The error comes later from the event loop, not from inside Get, which is what leaves
    // Disconnect or destruction time to suppress it.
    EXPECT_TRUE(seen.events.empty()) << "raised inside Get";
    if (then == Then::Disconnect) client->Disconnect();
    if (then == Then::Destroy) client.reset();
    if (then == Then::GetAgain) client->Get(Url("a.puz"), Target("a.puz"));
    const std::vector<std::string> expected =
        then == Then::Wait       ? std::vector<std::string>{ErrorEvent(EINVAL)}
        : then == Then::GetAgain ? std::vector<std::string>{"DownloadComplete(200)"}
                                 : std::vector<std::string>{};
    if (!expected.empty()) {
      EXPECT_TRUE(seen.WaitFor());
    }
    QTest::qWait(50);  // a late report would show here
    EXPECT_EQ(seen.events, expected);
  }
  // Requests() accumulates over all four rounds; only the GetAgain round reaches the server.
  EXPECT_EQ(server.Requests().size(), 1u) << "only the good URL reaches the server";
}

TEST_F(HTTPSocketLifecycle, CompletionCanIssueTheNextRequestWithTheSameHeaders) {
  // Answers each request with its own path as the body: for "GET /2 HTTP/1.0", find(' ', 4) is 6,
  // so substr(4, 2) yields "/2".
  server.SetResponder([](const std::string& request) -> std::optional<std::string> {
    return kOK + request.substr(4, request.find(' ', 4) - 4);
  });
  HTTPSocket client;
  events.Bind(client);
  client.SetRequestHeader("Referer", "http://example.org/");
  // next numbers the request in flight; the handler issues 2 and 3, and at the third completion it
  // becomes 4 and stops.
  int next = 1;
  client.DownloadComplete.Connect(
      [&](const std::string&, int, const InternetHeadersPtr&, const FolderItemPtr&) {
        // Get is called from inside this client's own DownloadComplete handler, while the previous
        // download is still being finished.
        if (++next <= 3) client.Get(Url(std::to_string(next)), Target(std::to_string(next)));
      });
  client.Get(Url("1"), Target("1"));
  ASSERT_TRUE(events.WaitFor(3));
  EXPECT_EQ(events.events, std::vector<std::string>(3, "DownloadComplete(200)"));
  for (const char* name : {"1", "2", "3"}) {
    EXPECT_EQ(FileContent(Path(name)), std::string("/") + name);
  }
  ASSERT_EQ(server.Requests().size(), 3u);
  // The Referer set once before the first Get must persist into the requests issued from the
  // handler.
  for (const auto& request : server.Requests())
    EXPECT_NE(request.find("\r\nReferer: http://example.org/\r\n"), std::string::npos);
}

TEST_F(HTTPSocketLifecycle, HeadSplitAcrossArrivals) {
  HTTPSocket client;
  ASSERT_TRUE(GetHeld(client, "a.puz"));
  // The pieces split the status line, a header name and the blank line's CR and LF across
  // arrivals, ending with 4 of the 7 body bytes that Content-Length announces.
  for (const char* piece : {"HTTP/1.", "1 404 Not", " Found\r\nContent-Le", "ngth: 7\r\n\r", "\nmiss"}) {
    server.SendToHeld(piece);
    QTest::qWait(30);  // each piece arrives on its own
  }
  // With the head complete but the body short, nothing is reported yet.
  EXPECT_TRUE(events.events.empty());
  server.SendToHeld("ing");  // the body's last bytes end it; the server need not close
  ASSERT_TRUE(events.WaitFor());
  // A 404 still completes as a download, its body written to the target.
  EXPECT_EQ(events.events[0], "DownloadComplete(404)");
  // The server wrote "Content-Length"; the lower-case lookup shows header names match regardless
  // of case.
  EXPECT_EQ(events.headers->Value("content-length"), "7");
  EXPECT_EQ(FileContent(Path("a.puz")), "missing");
}

TEST_F(HTTPSocketLifecycle, BodyReachesTheDiskWhileItArrives) {
  HTTPSocket client;
  ASSERT_TRUE(GetHeld(client, "big"));
  // The body is sent while the connection stays held, so the download cannot finish before the
  // check.
  const std::string part(4 << 20, 'x');
  server.SendToHeld(kOK + part);
  // The bytes so far are on disk, not in memory, in a file of the target's
  // folder that has no name yet: this process reaches it only through its
  // descriptor.
  auto written = [&] {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      // The error-code overloads keep a descriptor that closes mid-scan from throwing; a failed
      // file_size returns static_cast<uintmax_t>(-1), which never equals part.size().
      const std::string opened = std::filesystem::read_symlink(entry.path(), error).string();
      if (opened.rfind(Path("").string(), 0) == 0 && std::filesystem::file_size(entry.path(), error) == part.size())
        return FileContent(entry.path()) == part;
    }
    return false;
  };
  // Polls for up to 20000 ms while running the event loop, so the client keeps receiving and
  // writing.
  ASSERT_TRUE(QTest::qWaitFor(written, 20000));
  EXPECT_EQ(CountEntries(Path("")), 0) << "nothing stands under any name before the end";
  EXPECT_TRUE(events.events.empty());
  // The last bytes and the end of the connection complete the body, which then stands under the
  // target name alone.
  server.ReleaseHeld("end");
  ASSERT_TRUE(events.WaitFor());
  EXPECT_EQ(events.events[0], "DownloadComplete(200)");
  EXPECT_EQ(FileContent(Path("big")), part + "end");
  EXPECT_EQ(CountEntries(Path("")), 1);
}

TEST_F(HTTPSocketLifecycle, TheHandlerJudgesTheNewBodyWhichTakesThePlaceOnlyWhenKept) {
  // The same file twice, the second request issued by the first's handler:
  // the first body is kept, the second (a 404) deleted.
  std::vector<std::string> replies = {kOK + "one", "HTTP/1.0 404 Not Found\r\n\r\nmissing"};
  // Each request takes the next canned reply in order: the first gets 200 "one", the second 404
  // "missing".
  server.SetResponder([&](const std::string&) -> std::optional<std::string> {
    const std::string reply = replies.front();
    replies.erase(replies.begin());
    return reply;
  });
  WriteFile(Path("a.puz"), "earlier");
  HTTPSocket client;
  events.Bind(client);
  std::vector<std::optional<std::string>> read, underTheName, afterTheHandler;
  std::vector<int> besideIt;
  client.DownloadComplete.Connect(
      [&](const std::string&, int status, const InternetHeadersPtr&, const FolderItemPtr& file) {
        // A null stream is recorded as nullopt, so an unreadable body shows as a missing value
        // rather than a crash.
        auto stream = file->OpenAsTextFile();
        read.push_back(stream ? std::optional(stream->ReadAll()) : std::nullopt);
        underTheName.push_back(FileContent(Path("a.puz")));
        besideIt.push_back(CountEntries(Path("")) - 1);  // the body, complete under a hidden name
        // A zero-delay timer runs after the handler returns, recording what the target name holds
        // once the client has acted on the handler's choice.
        QTimer::singleShot(0, [&] { afterTheHandler.push_back(FileContent(Path("a.puz"))); });
        // A 200 leads to a second request for the same target from inside the handler; the 404
        // body is deleted, so it must never take the name.
        if (status == 200)
          client.Get(Url("a.puz"), Target("a.puz"));
        else
          EXPECT_TRUE(file->Delete());
      });
  client.Get(Url("a.puz"), Target("a.puz"));
  ASSERT_TRUE(events.WaitFor(2));
  QTest::qWait(20);
  using Contents = std::vector<std::optional<std::string>>;
  EXPECT_EQ(read, (Contents{"one", "missing"}));
  // While a handler runs, the name still holds the previous content, "earlier" then "one"; a kept
  // body takes the name only after its handler returns.
  EXPECT_EQ(underTheName, (Contents{"earlier", "one"}));
  // After both handlers the name holds "one": the deleted 404 body never took its place.
  EXPECT_EQ(afterTheHandler, (Contents{"one", "one"}));
  EXPECT_EQ(besideIt, (std::vector<int>{1, 1}));
  EXPECT_EQ(CountEntries(Path("")), 1);
}

TEST_F(HTTPSocketLifecycle, ABodyThatCannotTakeItsPlaceIsReportedAfterTheHandler) {
  server.Respond(kOK + "body");
  auto client = std::make_unique<HTTPSocket>();
  events.Bind(*client);
  bool release = false;
  client->DownloadComplete.Connect([&](const std::string&, int, const InternetHeadersPtr&, const FolderItemPtr&) {
    // Each completion puts a folder at the target path, so the body cannot be moved onto that
    // name.
    std::filesystem::create_directories(Path("a.puz") / "in the way");
    // Destroys the client from inside its own handler; nothing may be reported from it afterwards.
    if (release) client.reset();
  });
  client->Get(Url("a.puz"), Target("a.puz"));
  ASSERT_TRUE(events.WaitFor(2));
  // The placement failure comes after the handler, as a separate error event.
  EXPECT_EQ(events.events, (std::vector<std::string>{"DownloadComplete(200)", ErrorEvent(1)}));
  EXPECT_EQ(CountEntries(Path("")), 1) << "only the folder in the way";

  // A handler that releases the client hears nothing more.
  events.events.clear();
  // The obstacle is removed, but the handler creates it again; with the client destroyed inside
  // that handler, the renewed failure must stay unreported.
  std::filesystem::remove_all(Path("a.puz"));
  release = true;
  client->Get(Url("a.puz"), Target("a.puz"));
  ASSERT_TRUE(events.WaitFor(1));
  QTest::qWait(20);
  EXPECT_EQ(events.events, std::vector<std::string>{"DownloadComplete(200)"});
}

TEST_F(HTTPSocketLifecycle, AKilledDownloadLeavesTheEarlierFileAndNothingThatOutlivesIt) {
  // Unnamed mode first, then named, each in its own subfolder so the entry counts stay apart.
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    const std::string name = unnamed ? "unnamed/a.puz" : "named/a.puz";
    std::filesystem::create_directory(Path(name).parent_path());
    WriteFile(Path(name), "earlier");
    // Held before fork so the child's request stays unanswered while the parent watches it write.
    server.Hold();
    const std::string url = Url(name);
    // The client runs in a child process so SIGKILL can stop it with no chance to clean up.
    const pid_t child = fork();
    if (child == 0) {
      // Only the parent serves; the child drops its copy of the server.
      server.close();
      // Selects unnamed or named temporary files for as long as this local lives.
      const auto naming = Seams::UnnamedFiles(unnamed);
      HTTPSocket client;
      client.Get(url, Target(name));
      QTest::qWait(60000);
      // _exit skips atexit handlers and static destructors, so a child that outlives its wait runs
      // none of the test framework's teardown.
      _exit(1);
    }
    // The count is cumulative: the unnamed round makes request 1, the named round request 2.
    ASSERT_TRUE(server.WaitForRequests(unnamed ? 1 : 2));
    // One mebibyte (1 << 20 bytes) of body, which the child writes to disk as it arrives.
    server.SendToHeld(kOK + std::string(1 << 20, 'x'));
    // Killed in the middle of the body, once some of it is on disk.
    const std::string folderPath = Path(name).parent_path().string();
    auto writing = [&] {
      std::error_code error;
      // Scans the child's descriptors for a file under the subfolder that already holds bytes;
      // error codes keep a vanished process or descriptor from throwing.
      for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(child) + "/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error).string().rfind(folderPath, 0) == 0 &&
            std::filesystem::file_size(entry.path(), error) > 0)
          return true;
      }
      return false;
    };
    const bool wrote = QTest::qWaitFor(writing, 20000);
    // Kill and reap before asserting, so a failed wait cannot leave the child running.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Ends the held connection now that its client is gone.
    server.ReleaseHeld("");
    ASSERT_TRUE(wrote);
    EXPECT_EQ(FileContent(Path(name)), "earlier");
    // An unnamed partial file vanishes with the process, leaving only the earlier file; a named
    // one remains as a second entry.
    EXPECT_EQ(CountEntries(Path(name).parent_path()), unnamed ? 1 : 2);
  }
  // What the named file left goes with the next download in its folder.
  server.Respond(kOK + "later");
  HTTPSocket client;
  events.Bind(client);
  client.Get(Url("named/a.puz"), Target("named/a.puz"));
  ASSERT_TRUE(events.WaitFor());
  EXPECT_EQ(FileContent(Path("named/a.puz")), "later");
  // A single entry shows the named leftover went with this download.
  EXPECT_EQ(CountEntries(Path("named")), 1);
}

}  // namespace
