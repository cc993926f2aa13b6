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
#include "framework/net/ResponseHead.h"
#include "framework/testing/Seams.h"
#include "main_window/winMain.h"
#include "tests/support/ChunkedEncoding.h"
#include "tests/support/EndingServer.h"
#include "tests/support/FieldLines.h"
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
  std::string reply;  // what the server sends before it ends the connection
  Ending ending;
  std::string outcome;  // the day's outcome in the log
  std::string saved = "";  // the file after "OK"; after anything else the earlier file stays
  std::optional<std::string> clientSide = std::nullopt;  // "closed", "close_notify": what the client did
  EndingServer::Sending sending = {};
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

std::string ChunkedHead(const std::string& more = "") {
  return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" + more + "\r\n";
}
std::string WithLength(const std::string& value, size_t sent) {
  return "HTTP/1.0 200 OK\r\nContent-Length: " + value + "\r\n\r\n" + Body(sent);
}

// A head of exactly size bytes, announcing a body of 100 bytes.
std::string HeadOf(size_t size) {
  const std::string start = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n";
  return start + FieldLines(size - start.size() - 2) + "\r\n";
}
// The heads up to 8 KiB before the bound in one write, then a byte at a time.
const EndingServer::Sending kByteByByte{.trickleFrom = ResponseHead::kMaxSize - 8192};
EndingServer::Sending Endless(const std::string& bytes) { return {.endless = bytes}; }

const std::string kReset = "Error " + Str(ECONNRESET);
const std::string kFaulty = "Error " + Str(EBADMSG);
const std::string kNoStatus = "0:";
const std::string kCutHead = "HTTP/1.0 200 OK\r\nContent-Length: 8000\r\n";
const std::vector<EndingRow> kEndings = {
    {"LengthThenClose", false, Head(5000) + Body(5000), Ending::Close, "OK", Body(5000)},
    // The body is whole at its length: the client closes, and bytes past it are no part of it.
    {"LengthKeptOpen", false, Head(5000) + Body(5000) + "past the length", Ending::KeepOpen, "OK", Body(5000),
     "closed"},
    {"NoLengthThenClose", false, Head(std::nullopt) + Body(5000), Ending::Close, "OK", Body(5000)},
    {"NoLengthThenReset", false, Head(std::nullopt) + Body(5000), Ending::Reset, kReset},
    {"LengthThenResetShort", false, Head(9000) + Body(5000), Ending::Reset, kReset},
    {"TlsNoLengthThenCloseNotify", true, Head(std::nullopt) + Body(3000), Ending::Close, "OK", Body(3000)},
    {"TlsNoLengthCutWithoutCloseNotify", true, Head(std::nullopt) + Body(3000), Ending::Cut, kReset},
    {"TlsLengthCutAfterTheWholeBody", true, Head(3000) + Body(3000), Ending::Cut, "OK", Body(3000)},
    {"TlsLengthCutShort", true, Head(4000) + Body(3000), Ending::Cut, kReset},
    {"TlsLengthKeptOpen", true, Head(3000) + Body(3000), Ending::KeepOpen, "OK", Body(3000), "close_notify"},
    // The server's close_notify is answered with the client's at once.
    {"TlsServerAwaitsTheClientsCloseNotify", true, Head(std::nullopt) + Body(3000), Ending::AwaitCloseNotify,
     "OK", Body(3000), "close_notify"},

    // A head cut before its empty line, however the connection ends; only
    // a close before any byte is a response without a status line.
    {"HeadCutByReset", false, kCutHead, Ending::Reset, kReset},
    {"HeadCutByClose", false, kCutHead, Ending::Close, kReset},
    {"StatusLineAloneThenClose", false, "HTTP/1.0 200 OK\r\n", Ending::Close, kReset},
    {"TlsHeadCutWithoutCloseNotify", true, kCutHead, Ending::Cut, kReset},
    {"TlsHeadCutByCloseNotify", true, kCutHead, Ending::Close, kReset},
    {"NothingThenClose", false, "", Ending::Close, kNoStatus},
    {"NothingThenReset", false, "", Ending::Reset, kReset},
    {"StatusNotThreeDigits", false, "HTTP/1.0 2e2 OK\r\nContent-Length: 10\r\n\r\n" + Body(10), Ending::Close,
     kNoStatus},
    {"InterimReplySkipped", false, "HTTP/1.1 100 Continue\r\n\r\n" + Head(3000) + Body(3000), Ending::KeepOpen,
     "OK", Body(3000), "closed"},
    {"InterimReplyThenClose", false, "HTTP/1.1 100 Continue\r\n\r\n", Ending::Close, kReset},
    {"StatusLineCutShort", false, "HTTP/1.1 2", Ending::Close, kReset},
    {"TlsStatusLineCutShortByCloseNotify", true, "HTTP/1.1 200", Ending::Close, kReset},
    // Empty lines before a status line are skipped, after an interim reply too.
    {"EmptyLinesBeforeTheStatusLine", false, "\r\n\n" + Head(3000) + Body(3000), Ending::Close, "OK",
     Body(3000)},
    {"EmptyLineAfterAnInterimReply", false,
     "HTTP/1.1 100 Continue\r\n\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", Ending::KeepOpen,
     "404:Not Found", "", "closed"},

    // A line that starts with a space or a tab continues the field before
    // it; right after the status line it continues nothing and is no field.
    {"FoldedLineIsPartOfTheFieldBefore", false,
     "HTTP/1.1 200 OK\r\nX-A: a\r\n Content-Length: 3000\r\n\r\n" + Body(5000), Ending::Close, "OK", Body(5000)},
    {"TlsFoldedLineIsPartOfTheFieldBefore", true,
     "HTTP/1.1 200 OK\r\nX-A: a\r\n\tContent-Length: 3000\r\n\r\n" + Body(5000), Ending::Close, "OK",
     Body(5000)},
    {"FoldedLineRightAfterTheStatusLine", false,
     "HTTP/1.1 200 OK\r\n Content-Length: 3000\r\n\r\n" + Body(5000), Ending::Close, "OK", Body(5000)},
    {"FoldedTransferEncoding", false,
     "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n chunked\r\n\r\n" + ChunkedEncoding(Body(5000), 1000), Ending::KeepOpen,
     "OK", Body(5000), "closed"},
    {"FoldedContentLength", false, "HTTP/1.1 200 OK\r\nContent-Length:\r\n 5000\r\n\r\n" + Body(5000),
     Ending::KeepOpen, "OK", Body(5000), "closed"},

    // One bound for the heads, met or passed at the byte however they arrive.
    {"HeadAtTheBound", false, HeadOf(ResponseHead::kMaxSize) + Body(100), Ending::KeepOpen, "OK", Body(100),
     "closed"},
    {"HeadAtTheBoundByteByByte", false, HeadOf(ResponseHead::kMaxSize) + Body(100), Ending::KeepOpen, "OK",
     Body(100), "closed", kByteByByte},
    {"HeadPastTheBound", false, HeadOf(ResponseHead::kMaxSize + 1) + Body(100), Ending::KeepOpen, kFaulty, "",
     "closed"},
    {"HeadPastTheBoundByteByByte", false, HeadOf(ResponseHead::kMaxSize + 1) + Body(100), Ending::KeepOpen,
     kFaulty, "", "closed", kByteByByte},
    {"TlsHeadPastTheBound", true, HeadOf(ResponseHead::kMaxSize + 1) + Body(100), Ending::KeepOpen, kFaulty, "",
     "closed"},
    {"InterimHeadsWithoutEnd", false, "", Ending::KeepOpen, kFaulty, "", "closed",
     Endless("HTTP/1.1 100 Continue\r\n\r\n")},
    {"TlsInterimHeadsWithoutEnd", true, "", Ending::KeepOpen, kFaulty, "", "closed",
     Endless("HTTP/1.1 102 Processing\r\nX: y\r\n\r\n")},
    {"EmptyLinesWithoutEnd", false, "", Ending::KeepOpen, kFaulty, "", "closed", Endless(std::string(4096, '\n'))},
    {"TrailerWithoutEnd", false, ChunkedHead() + "5\r\nhello\r\n0\r\n", Ending::KeepOpen, kFaulty, "", "closed",
     Endless("X-Trailer: more\r\n")},

    // Chunked bodies are decoded, whole at their last chunk and trailer.
    {"ChunkedThenClose", false, ChunkedHead() + ChunkedEncoding(Body(5000), 1000), Ending::Close, "OK", Body(5000)},
    {"ChunkedKeptOpen", false, ChunkedHead() + ChunkedEncoding(Body(5000), 4096, "Expires: never\r\n") + "past the end",
     Ending::KeepOpen, "OK", Body(5000), "closed"},
    {"ChunkedOverridesALength", false, ChunkedHead("Content-Length: 10\r\n") + ChunkedEncoding(Body(3000), 700),
     Ending::KeepOpen, "OK", Body(3000), "closed"},
    {"TlsChunkedKeptOpen", true, ChunkedHead() + ChunkedEncoding(Body(3000), 1000), Ending::KeepOpen, "OK", Body(3000),
     "close_notify"},
    {"ChunkedCutByClose", false, ChunkedHead() + ChunkedEncoding(Body(5000), 1000).substr(0, 3000), Ending::Close, kReset},
    {"ChunkedWithoutItsLastChunk", false, ChunkedHead() + "10\r\n" + Body(16) + "\r\n", Ending::Close, kReset},
    {"ChunkSizeWithLeadingZeros", false, ChunkedHead() + "00000000000003e8\r\n" + Body(1000) + "\r\n0\r\n\r\n",
     Ending::KeepOpen, "OK", Body(1000), "closed"},
    {"ChunkSizeNotHex", false, ChunkedHead() + "zz\r\n" + Body(16) + "\r\n0\r\n\r\n", Ending::KeepOpen,
     kFaulty},
    {"ChunkLongerThanItsSize", false, ChunkedHead() + "4\r\n" + Body(16) + "\r\n0\r\n\r\n", Ending::KeepOpen,
     kFaulty},
    {"TransferCodingNotDecodable", false,
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + ChunkedEncoding(Body(100), 50), Ending::KeepOpen,
     kFaulty},

    // A Content-Length is digits only; equal values count once.
    {"LengthWithPlus", false, WithLength("+3000", 3000), Ending::Close, kFaulty},
    {"LengthInHex", false, WithLength("0x100", 256), Ending::Close, kFaulty},
    {"LengthNegative", false, WithLength("-1", 3000), Ending::Close, kFaulty},
    {"LengthBeyondAnyFile", false, WithLength("18446744073709551617", 3000), Ending::Close, kFaulty},
    {"LengthsThatDiffer", false,
     "HTTP/1.0 200 OK\r\nContent-Length: 3000\r\nContent-Length: 2000\r\n\r\n" + Body(3000), Ending::Close,
     kFaulty},
    {"LengthListedTwiceEqual", false, WithLength("3000, 3000", 3000), Ending::KeepOpen, "OK", Body(3000),
     "closed"},
};

class DownloadEnding : public DownloadEndings, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(DownloadEnding, LogLineMatchesTheFolder) {
  const EndingRow& row = GetParam();
  const auto& certificates = TestCertificates::Get();
  std::optional<EndingServer::TlsKeys> keys;
  if (row.tls) keys = EndingServer::TlsKeys{certificates.serverCertificatePem, certificates.serverKeyPem};
  EndingServer server(row.reply, row.ending, keys, row.sending);
  ASSERT_NE(server.Port(), 0);
  WriteFile(downloads / "f1.puz", kEarlier);

  const std::string url =
      std::string(row.tls ? "https" : "http") + "://127.0.0.1:" + Str(server.Port()) + "/f<D>.puz";
  EXPECT_EQ(RunDays(url, 1), "f1.puz ... " + row.outcome + EndOfLine);
  EXPECT_EQ(FileContent(downloads / "f1.puz"), row.outcome == "OK" ? row.saved : kEarlier);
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
