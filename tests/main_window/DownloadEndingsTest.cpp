// How a day's download ends, through the whole program: every way a server
// can end a response (plain and TLS), and targets that cannot take the body.
// Each day's log line must match what the folder holds: "OK" only for a
// file in its place, and after any failure the earlier file byte for byte.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <memory>

#include "framework/core/Text.h"
#include "framework/gui/SelectFolderDialog.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/EndingServer.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestFiles.h"
#include "tests/support/winMainDriver.h"

namespace {
namespace fs = std::filesystem;
using namespace winMainDriver;
using Ending = EndingServer::Ending;

const std::string kEarlier = "earlier file";

std::string Head(std::optional<size_t> length) {
  return "HTTP/1.0 200 OK\r\n" + (length ? "Content-Length: " + Str(*length) + "\r\n" : std::string()) +
         "\r\n";
}
std::string Body(size_t size) {
  std::string body(size, 'b');
  for (size_t i = 0; i < size; i += 100) body[i] = '\n';
  return body;
}

class DownloadEndings : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    downloads = Folder() / "downloads";
    fs::create_directory(downloads);
    KeepForTheTest(Seams::RespondToFolderDialogs(
        [this](const SelectFolderDialog&) { return std::make_shared<FolderItem>(downloads); }));
    KeepForTheTest(Seams::TrustCertificate(TestCertificates::Get().authorityPem));
  }

  // Runs the days from f1.puz to f<lastDay>.puz from url's server, up to
  // the end of the run; returns the log.
  std::string RunDays(const std::string& url, int lastDay) {
    WriteSources(Folder(), {"Daily\t" + url});
    auto w = winMain();
    SetDates(*w, "3/1/2008", "3/" + Str(lastDay) + "/2008");
    EXPECT_TRUE(RunToEnd(*w)) << "the client waited for the server";
    const std::string log = w->EditField7->Text();
    w->Close();
    return log;
  }

  fs::path downloads;
};

struct EndingRow {
  std::string name;
  bool tls;
  std::optional<size_t> length;  // the Content-Length announced, if any
  size_t sent;                   // the body's bytes sent
  Ending ending;
  std::string outcome;  // the day's outcome in the log
  std::optional<std::string> clientSide = std::nullopt;  // "closed", "close_notify": what the client did
  std::string pastTheLength = "";                          // sent after the body

  std::string Reply() const { return Head(length) + Body(sent) + pastTheLength; }
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

const std::string kReset = "Error " + Str(ECONNRESET);
const std::vector<EndingRow> kEndings = {
    {"LengthThenClose", false, 5000, 5000, Ending::Close, "OK"},
    // The body is whole at its length: the client closes, and bytes past it are no part of it.
    {"LengthKeptOpen", false, 5000, 5000, Ending::KeepOpen, "OK", "closed", "past the length"},
    {"NoLengthThenClose", false, std::nullopt, 5000, Ending::Close, "OK"},
    {"NoLengthThenReset", false, std::nullopt, 5000, Ending::Reset, kReset},
    {"LengthThenResetShort", false, 9000, 5000, Ending::Reset, kReset},
    {"TlsNoLengthThenCloseNotify", true, std::nullopt, 3000, Ending::Close, "OK"},
    {"TlsNoLengthCutWithoutCloseNotify", true, std::nullopt, 3000, Ending::Cut, kReset},
    {"TlsLengthCutAfterTheWholeBody", true, 3000, 3000, Ending::Cut, "OK"},
    {"TlsLengthCutShort", true, 4000, 3000, Ending::Cut, kReset},
    {"TlsLengthKeptOpen", true, 3000, 3000, Ending::KeepOpen, "OK", "close_notify"},
    // The server's close_notify is answered with the client's at once.
    {"TlsServerAwaitsTheClientsCloseNotify", true, std::nullopt, 3000, Ending::AwaitCloseNotify, "OK",
     "close_notify"},
};

class DownloadEnding : public DownloadEndings, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(DownloadEnding, LogLineMatchesTheFolder) {
  const EndingRow& row = GetParam();
  const auto& certificates = TestCertificates::Get();
  std::optional<EndingServer::TlsKeys> keys;
  if (row.tls) keys = EndingServer::TlsKeys{certificates.serverCertificatePem, certificates.serverKeyPem};
  EndingServer server(row.Reply(), row.ending, keys);
  ASSERT_NE(server.Port(), 0);
  WriteFile(downloads / "f1.puz", kEarlier);

  const std::string url =
      std::string(row.tls ? "https" : "http") + "://127.0.0.1:" + Str(server.Port()) + "/f<D>.puz";
  EXPECT_EQ(RunDays(url, 1), "f1.puz ... " + row.outcome + EndOfLine);
  EXPECT_EQ(FileContent(downloads / "f1.puz"), row.outcome == "OK" ? Body(row.sent) : kEarlier);
  EXPECT_EQ(CountEntries(downloads), 1) << "nothing beside the file";
  if (row.clientSide) {
    EXPECT_TRUE(server.ClientClosed());
    EXPECT_EQ(server.ClientSentCloseNotify(), *row.clientSide == "close_notify");
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, DownloadEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return info.param.name; });

// Targets that cannot take the body: the failure is the day's own line,
// "Error 1", never "OK"; the run ends there and nothing else is left.
TEST_F(DownloadEndings, ATargetThatCannotTakeTheBodyFailsOnItsOwnDay) {
  struct Target {
    std::string name;
    std::string path;  // the URL's path; its last segment names the file
    std::function<void()> whileStreaming;
    bool connects;
  };
  const std::string longQuery = "get?f=" + std::string(NAME_MAX, 'q') + "<D>";
  const std::vector<Target> targets = {
      {"a name longer than the file system takes", longQuery, nullptr, false},
      {"a folder made under the name", "f<D>.puz",
       [this] { fs::create_directory(downloads / "f1.puz"); }, true},
      {"the download folder removed", "f<D>.puz", [this] { fs::remove_all(downloads); }, true},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    fs::create_directories(downloads);
    ScriptedServer server;
    server.SetResponder([&](const std::string&) -> std::optional<std::string> {
      if (target.whileStreaming) target.whileStreaming();  // the client's body is on its way
      return Head(std::nullopt) + Body(64 << 10);
    });
    const std::string log = RunDays("http://127.0.0.1:" + Str(server.Port()) + "/" + target.path, 2);
    const std::string name = ReplaceAll(target.path, "<D>", "1");
    EXPECT_EQ(log, name + " ... Error 1" + EndOfLine);
    EXPECT_EQ(server.Connections(), target.connects ? 1 : 0);
    if (fs::exists(downloads)) {
      EXPECT_EQ(CountEntries(downloads), target.connects ? 1 : 0) << "the folder in the way alone";
      fs::remove_all(downloads);
    }
  }
}

}  // namespace
