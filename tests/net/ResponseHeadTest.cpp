// A response's head read as its bytes arrive: every verdict the same
// whether the head comes whole, in odd pieces or a byte at a time.
#include <gtest/gtest.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/net/ResponseHead.h"
#include "tests/support/FieldLines.h"

namespace {

struct HeadRow {
  std::string name;
  std::string sent;
  enum Verdict { Complete, Open, TooLarge } verdict;
  int status = 0;
  std::vector<std::pair<std::string, std::string>> fields = {};  // name and the value read
  size_t bodyBytes = 0;  // of what was sent, after the head
};

void PrintTo(const HeadRow& row, std::ostream* out) { *out << row.name; }

// A head of exactly size bytes.
std::string HeadOf(size_t size) {
  const std::string statusLine = "HTTP/1.1 200 OK\r\n";
  return statusLine + FieldLines(size - statusLine.size() - 2) + "\r\n";
}

const std::string kInterim = "HTTP/1.1 100 Continue\r\n\r\n";

const std::vector<HeadRow> kHeads = {
    {"Plain", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", HeadRow::Complete, 200,
     {{"Content-Length", "3"}}, 3},
    {"BareLineFeeds", "HTTP/1.0 404 Not Found\nX: 1\n\nbody", HeadRow::Complete, 404, {{"X", "1"}}, 4},
    // A line that starts with a space or a tab continues the field before it.
    {"FoldedLineContinuesTheFieldBefore", "HTTP/1.1 200 OK\r\nX-A: a\r\n Content-Length: 3000\r\n\r\n",
     HeadRow::Complete, 200, {{"X-A", "a Content-Length: 3000"}, {"Content-Length", ""}}},
    {"FoldedValue", "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n\tchunked\r\nContent-Length:   \r\n 5000\r\n\r\n",
     HeadRow::Complete, 200, {{"Transfer-Encoding", "chunked"}, {"Content-Length", "5000"}}},
    {"FoldedTwice", "HTTP/1.1 200 OK\r\nX-A: a  \r\n  b\r\n\t c\r\nX-B: d\r\n\r\n", HeadRow::Complete, 200,
     {{"X-A", "a b c"}, {"X-B", "d"}}},
    // Before any field, such a line continues nothing: it is no field.
    {"FoldedLineRightAfterTheStatusLine", "HTTP/1.1 200 OK\r\n Content-Length: 3000\r\nX: 1\r\n\r\n",
     HeadRow::Complete, 200, {{"Content-Length", ""}, {"X", "1"}}},
    {"EmptyLinesBeforeTheStatusLine", "\r\n\n\r\nHTTP/1.1 404 Not Found\r\n\r\n", HeadRow::Complete, 404},
    {"StatusLineCutShort", "HTTP/1.1 2", HeadRow::Open, 0},
    {"NoStatusLine", "garbage\r\n\r\n", HeadRow::Complete, 0},
    // The bound is met exactly or passed by a byte, however the bytes come.
    {"AtTheBound", HeadOf(ResponseHead::kMaxSize) + "body", HeadRow::Complete, 200, {}, 4},
    {"OneBytePastTheBound", HeadOf(ResponseHead::kMaxSize + 1), HeadRow::TooLarge, 200},
    {"ALineWithoutEndPastTheBound", std::string(ResponseHead::kMaxSize + 1, 'h'), HeadRow::TooLarge},
    {"EmptyLinesWithoutEndPastTheBound", std::string(ResponseHead::kMaxSize + 1, '\n'), HeadRow::TooLarge},
};

// What a head makes of row.sent taken in pieces of piece bytes.
struct Reading {
  HeadRow::Verdict verdict = HeadRow::Open;
  size_t taken = 0;
};
Reading Read(ResponseHead& head, const std::string& sent, size_t piece) {
  Reading reading;
  for (size_t at = 0; at < sent.size() && reading.verdict == HeadRow::Open; at += piece) {
    const size_t size = std::min(piece, sent.size() - at);
    reading.taken += head.Take(sent.data() + at, size);
    if (head.Complete()) reading.verdict = HeadRow::Complete;
    if (head.TooLarge()) reading.verdict = HeadRow::TooLarge;
  }
  return reading;
}

class Heads : public ::testing::TestWithParam<HeadRow> {};

TEST_P(Heads, ReadTheSameHoweverTheyArrive) {
  const HeadRow& row = GetParam();
  for (const size_t piece : {row.sent.size(), size_t{7}, size_t{1}}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    ResponseHead head;
    const Reading reading = Read(head, row.sent, piece);
    EXPECT_EQ(reading.verdict, row.verdict);
    EXPECT_EQ(head.Status(), row.status);
    if (row.verdict == HeadRow::Complete) {
      EXPECT_EQ(reading.taken, row.sent.size() - row.bodyBytes);
    }
    for (const auto& [name, value] : row.fields) EXPECT_EQ(head.Headers()->Value(name), value) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Heads, ::testing::ValuesIn(kHeads),
                         [](const auto& info) { return info.param.name; });

// Interim heads take from the same bound as the head after them.
TEST(Heads, InterimHeadsCountTowardTheBound) {
  const size_t interims = 3 * kInterim.size();
  for (const auto& [finalSize, verdict] :
       {std::pair{ResponseHead::kMaxSize - interims, HeadRow::Complete},
        std::pair{ResponseHead::kMaxSize - interims + 1, HeadRow::TooLarge}}) {
    for (const size_t piece : {size_t{1} << 21, size_t{1}}) {
      ResponseHead head;
      Reading reading;
      for (int interim = 0; interim < 3; ++interim) {
        reading = Read(head, kInterim, piece);
        ASSERT_EQ(reading.verdict, HeadRow::Complete);
        EXPECT_EQ(head.Status(), 100);
        head.StartNext();
      }
      EXPECT_EQ(Read(head, HeadOf(finalSize), piece).verdict, verdict) << finalSize;
    }
  }
}

// The instructions that reading a head with a header line of lineSize bytes
// takes, when the head arrives a byte at a time. Counted by callgrind, which
// writes each count to a file of its own: ctest runs this test under it with
// --callgrind-out-file=callgrind.out, and the counts are read back here.
uint64_t InstructionsToRead(size_t lineSize) {
  static int dumps = 0;
  const std::string sent = "HTTP/1.1 200 OK\r\nX-Long: " + std::string(lineSize, 'v') + "\r\n\r\n";
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  ResponseHead head;
  for (const char byte : sent) head.Take(&byte, 1);
  CALLGRIND_DUMP_STATS;
  CALLGRIND_STOP_INSTRUMENTATION;
  EXPECT_TRUE(head.Complete());
  const std::filesystem::path dump = "callgrind.out." + std::to_string(++dumps);
  std::ifstream counts(dump);
  uint64_t total = 0;
  for (std::string line; std::getline(counts, line);)
    if (line.rfind("totals: ", 0) == 0) total = std::stoull(line.substr(8));
  std::filesystem::remove(dump);
  return total;
}

// Each byte of a head is looked at once: four times the line costs about
// four times the work, not sixteen.
TEST(HeadWork, GrowsLinearlyWithTheHeadArrivingByteByByte) {
  if (!RUNNING_ON_VALGRIND) GTEST_SKIP() << "counts instructions: ctest runs it under callgrind";
  const uint64_t small = InstructionsToRead(16 << 10);
  const uint64_t large = InstructionsToRead(64 << 10);
  ASSERT_GT(small, 0u) << "no count from callgrind in callgrind.out.N";
  EXPECT_LT(static_cast<double>(large) / static_cast<double>(small), 5.0) << small << " then " << large;
}

}  // namespace
