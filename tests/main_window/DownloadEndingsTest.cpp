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

  // Runs the two days f1.puz and f2.puz (the second only when the first
  // does not end the run) from url's server; returns the log.
  std::string RunTwoDays(const std::string& url) {
    WriteSources(Folder(), {"Daily\t" + url});
    auto w = winMain();
    SetDates(*w, "3/1/2008", "3/2/2008");
    EXPECT_TRUE(RunToEnd(*w));
    const std::string log = w->EditField7->Text();
    w->Close();
    return log;
  }

  fs::path downloads;
};

struct EndingRow {
  std::string name;
  bool tls;
  std::string reply;
  Ending ending;
  std::string outcome;                   // the first day's outcome in the log
  std::optional<std::string> clientSide = std::nullopt;  // "closed", "close_notify": what the client did
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

const std::vector<EndingRow> kEndings = {
    {"LengthThenClose", false, Head(5000) + Body(5000), Ending::Close, "OK"},
    // The body is whole at its length: the client closes, and bytes past it are no part of it.
    {"LengthKeptOpen", false, Head(5000) + Body(5000) + "past the length", Ending::KeepOpen, "OK", "closed"},
    {"NoLengthThenClose", false, Head(std::nullopt) + Body(5000), Ending::Close, "OK"},
    {"NoLengthThenReset", false, Head(std::nullopt) + Body(5000), Ending::Reset, "Error " + Str(ECONNRESET)},
    {"LengthThenResetShort", false, Head(9000) + Body(5000), Ending::Reset, "Error " + Str(ECONNRESET)},
    {"TlsNoLengthThenCloseNotify", true, Head(std::nullopt) + Body(3000), Ending::Close, "OK"},
    {"TlsNoLengthCutWithoutCloseNotify", true, Head(std::nullopt) + Body(3000), Ending::Cut,
     "Error " + Str(ECONNRESET)},
    {"TlsLengthCutAfterTheWholeBody", true, Head(3000) + Body(3000), Ending::Cut, "OK"},
    {"TlsLengthCutShort", true, Head(4000) + Body(3000), Ending::Cut, "Error " + Str(ECONNRESET)},
    {"TlsLengthKeptOpen", true, Head(3000) + Body(3000), Ending::KeepOpen, "OK", "close_notify"},
    // The server's close_notify is answered with the client's at once.
    {"TlsServerAwaitsTheClientsCloseNotify", true, Head(std::nullopt) + Body(3000),
     Ending::AwaitCloseNotify, "OK", "close_notify"},
};

class DownloadEnding : public DownloadEndings, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(DownloadEnding, LogLineMatchesTheFolder) {
  const EndingRow& row = GetParam();
  const auto& certificates = TestCertificates::Get();
  std::optional<EndingServer::TlsKeys> keys;
  if (row.tls) keys = EndingServer::TlsKeys{certificates.serverCertificatePem, certificates.serverKeyPem};
  EndingServer server(row.reply, row.ending, keys);
  ASSERT_NE(server.Port(), 0);
  WriteFile(downloads / "f1.puz", kEarlier);

  // One day: the run ends with the first response.
  WriteSources(Folder(), {"Daily\t" + std::string(row.tls ? "https" : "http") + "://127.0.0.1:" +
                              Str(server.Port()) + "/f<D>.puz"});
  auto w = winMain();
  SetDates(*w, "3/1/2008", "3/1/2008");
  ASSERT_TRUE(RunToEnd(*w)) << "the client waited for the server";
  EXPECT_EQ(w->EditField7->Text(), "f1.puz ... " + row.outcome + EndOfLine);
  const std::string body = row.reply.substr(row.reply.find("\r\n\r\n") + 4);
  const size_t length = row.reply.find("Content-Length: ") == std::string::npos
                            ? body.size()
                            : static_cast<size_t>(Val(Mid(row.reply, InStr(row.reply, "Length: ") + 8)));
  EXPECT_EQ(FileContent(downloads / "f1.puz"), row.outcome == "OK" ? body.substr(0, length) : kEarlier);
  EXPECT_EQ(CountEntries(downloads), 1) << "nothing beside the file";
  if (row.clientSide) {
    EXPECT_TRUE(server.ClientClosed());
    EXPECT_EQ(server.ClientSentCloseNotify(), *row.clientSide == "close_notify");
  }
  w->Close();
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
    const std::string log = RunTwoDays("http://127.0.0.1:" + Str(server.Port()) + "/" + target.path);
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
