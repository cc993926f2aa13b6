// Where a response's body ends, read from its head, and the chunked
// transfer coding decoded however its bytes are split across arrivals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/net/BodyFraming.h"
#include "framework/net/ChunkedBody.h"
#include "tests/support/FieldLines.h"

namespace {
using Kind = BodyFraming::Kind;
using State = ChunkedBody::State;

// One case for FrameBody: a status code and the header lines sent with it, the framing kind
// expected, and a length that is checked only when that kind is Length, so other rows leave it at
// 0.
struct FramingRow {
  std::string name;
  int status;
  std::vector<std::string> lines;
  Kind kind;
  int64_t length = 0;
};

// gtest finds this PrintTo overload to print a parameter in failure messages, so a failing row
// shows only its name rather than its bytes.
void PrintTo(const FramingRow& row, std::ostream* out) { *out << row.name; }

// Statuses 204, 304 and 101 expect no body whatever the header lines say, and status 0 reads to
// the end. A Transfer-Encoding line decides over any Content-Length, even a faulty one. Identity
// is passed over, and chunked must come last and only once. For lengths, "LengthsListedEqual" sees
// 5 three times and takes 5, and "LengthOneBeyond" is INT64_MAX plus one and so is Faulty.
const std::vector<FramingRow> kFramings = {
    {"NoLengthReadsToTheEnd", 200, {"Content-Type: text/plain"}, Kind::ToTheEnd},
    {"Length", 200, {"Content-Length: 42"}, Kind::Length, 42},
    {"LengthWithLeadingZeros", 200, {"content-length:  007 "}, Kind::Length, 7},
    {"LengthZero", 404, {"Content-Length: 0"}, Kind::Length, 0},
    {"LengthsListedEqual", 200, {"Content-Length: 5, 5", "Content-Length: 5"}, Kind::Length, 5},
    {"LengthsThatDiffer", 200, {"Content-Length: 5", "Content-Length: 6"}, Kind::Faulty},
    {"LengthEmpty", 200, {"Content-Length:"}, Kind::Faulty},
    {"LengthSigned", 200, {"Content-Length: +5"}, Kind::Faulty},
    {"LengthWithUnit", 200, {"Content-Length: 5 bytes"}, Kind::Faulty},
    {"LengthLargestThatFits", 200, {"Content-Length: 9223372036854775807"}, Kind::Length, INT64_MAX},
    {"LengthOneBeyond", 200, {"Content-Length: 9223372036854775808"}, Kind::Faulty},
    {"Chunked", 200, {"Transfer-Encoding: Chunked"}, Kind::Chunked},
    {"ChunkedOverridesAFaultyLength", 200, {"Content-Length: x", "Transfer-Encoding: chunked"}, Kind::Chunked},
    {"IdentityChangesNothing", 200, {"Transfer-Encoding: identity", "Content-Length: 3"}, Kind::Length, 3},
    {"IdentityThenChunked", 200, {"Transfer-Encoding: identity, chunked"}, Kind::Chunked},
    {"CodingNotDecodable", 200, {"Transfer-Encoding: gzip"}, Kind::Faulty},
    {"CodingOverChunked", 200, {"Transfer-Encoding: chunked", "Transfer-Encoding: gzip"}, Kind::Faulty},
    {"ChunkedTwice", 200, {"Transfer-Encoding: chunked, chunked"}, Kind::Faulty},
    {"NoContent", 204, {"Content-Length: 10"}, Kind::None},
    {"NotModified", 304, {"Transfer-Encoding: chunked"}, Kind::None},
    {"SwitchingProtocols", 101, {}, Kind::None},
    {"NoStatusLine", 0, {}, Kind::ToTheEnd},
};

class Framing : public ::testing::TestWithParam<FramingRow> {};

// The length is compared only for Length rows, because the other rows give none.
TEST_P(Framing, FromStatusAndHead) {
  const FramingRow& row = GetParam();
  const BodyFraming framing = FrameBody(row.status, InternetHeaders(row.lines));
  EXPECT_EQ(framing.kind, row.kind);
  if (row.kind == Kind::Length) {
    EXPECT_EQ(framing.length, row.length);
  }
}

// Each row's name becomes the test's name, so names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, Framing, ::testing::ValuesIn(kFramings),
                         [](const auto& info) { return info.param.name; });

// One case for ChunkedBody: the bytes sent, the state the last Take returns, and every byte handed
// to the sink, even when the body turns out malformed.
struct ChunkRow {
  std::string name;
  std::string sent;
  State state;
  std::string decoded;  // what reached the sink
};

void PrintTo(const ChunkRow& row, std::ostream* out) { *out << row.name; }

// A Malformed row keeps what was decoded before the error. In "DataLongerThanItsSize" the size is
// 2, so "ab" reaches the sink and then 'c' stands where a line end must be. 7fffffffffffffff is
// INT64_MAX and is accepted, while 8000000000000000 is one more and is refused. FieldLines(n)
// gives n bytes, so in "TrailerAtItsBound" the field lines plus the closing "\r\n" come to exactly
// kMaxTrailer.
const std::vector<ChunkRow> kChunks = {
    {"Whole", "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", State::Whole, "hello world"},
    {"UpperAndLowerHex", "A\r\n0123456789\r\nb\r\n0123456789a\r\n0\r\n\r\n", State::Whole,
     "01234567890123456789a"},
    {"BareLineFeeds", "3\nabc\n0\n\n", State::Whole, "abc"},
    {"ExtensionsIgnored", "3 ; name=\"v\"\r\nabc\r\n0;last\r\n\r\n", State::Whole, "abc"},
    {"TrailerThenEnd", "3\r\nabc\r\n0\r\nExpires: never\r\nX-Sum: 1\r\n\r\n", State::Whole, "abc"},
    {"BytesAfterTheEndIgnored", "1\r\nx\r\n0\r\n\r\nHTTP/1.1 200 OK\r\n", State::Whole, "x"},
    {"LineEndsInsideDataAreData", "4\r\n\r\n\r\n\r\n0\r\n\r\n", State::Whole, "\r\n\r\n"},
    {"CutInsideAChunk", "5\r\nhel", State::Open, "hel"},
    {"CutBeforeTheLastChunk", "5\r\nhello\r\n", State::Open, "hello"},
    {"CutInsideTheTrailer", "5\r\nhello\r\n0\r\nX: 1\r\n", State::Open, "hello"},
    {"SizeNotHex", "g\r\nx\r\n0\r\n\r\n", State::Malformed, ""},
    {"SizeMissing", "\r\nx\r\n0\r\n\r\n", State::Malformed, ""},
    {"SizeSigned", "-1\r\nx\r\n", State::Malformed, ""},
    // A size is its number: leading zeros are no digits of it; it must fit in 63 bits.
    {"SizeWithLeadingZeros", "00000000000000000003\r\nabc\r\n0000000000000000000\r\n\r\n", State::Whole, "abc"},
    {"SizeLargestThatFits", "7fffffffffffffff\r\nx", State::Open, "x"},
    {"SizeTooLarge", "8000000000000000\r\nx", State::Malformed, ""},
    {"SizeFarTooLarge", "100000000000000000\r\nx", State::Malformed, ""},
    // The trailer has a bound of its own, met exactly or passed by a byte.
    {"TrailerAtItsBound", "0\r\n" + FieldLines(ChunkedBody::kMaxTrailer - 2) + "\r\n", State::Whole, ""},
    {"TrailerPastItsBound", "0\r\n" + FieldLines(ChunkedBody::kMaxTrailer - 1) + "\r\n", State::Malformed, ""},
    {"DataLongerThanItsSize", "2\r\nabc\r\n0\r\n\r\n", State::Malformed, "ab"},
    {"SizeLineWithoutEnd", std::string(ChunkedBody::kMaxLine + 1, '0'), State::Malformed, ""},
};

class Chunks : public ::testing::TestWithParam<ChunkRow> {};

// Fed whole, and one byte at a time: every split of a line or a size.
TEST_P(Chunks, DecodedAsTheyArrive) {
  const ChunkRow& row = GetParam();
  // The first pass gives every byte to one Take. The second gives one byte per Take, so every
  // split of a size, a line end or a chunk's data is met.
  for (const size_t piece : {row.sent.size(), size_t{1}}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    std::string decoded;
    // A new decoder and an empty string on each pass, so nothing carries over from the pass
    // before. The sink returns true to keep decoding going.
    ChunkedBody body([&](const char* data, size_t size) {
      decoded.append(data, size);
      return true;
    });
    State state = State::Open;
    // std::min shortens the last piece. Only the state from the last call is compared, so bytes
    // after the end must leave it at Whole.
    for (size_t at = 0; at < row.sent.size(); at += piece) state = body.Take(row.sent.data() + at, std::min(piece, row.sent.size() - at));
    EXPECT_EQ(state, row.state);
    EXPECT_EQ(decoded, row.decoded);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Chunks, ::testing::ValuesIn(kChunks),
                         [](const auto& info) { return info.param.name; });

// A sink that returns false stops decoding, and Take reports SinkFailed instead of Whole. The 13
// is the length of the literal.
TEST(Chunks, ASinkThatFailsEndsTheBody) {
  ChunkedBody body([](const char*, size_t) { return false; });
  EXPECT_EQ(body.Take("3\r\nabc\r\n0\r\n\r\n", 13), State::SinkFailed);
}

}  // namespace
