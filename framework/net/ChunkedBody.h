// Decodes a body sent in the chunked transfer coding as its bytes arrive:
// each chunk is a line with its size in hex (chunk extensions after ";" are
// ignored), the chunk's bytes and a line end; a chunk of size 0 is the last,
// followed by trailer lines up to an empty line. Line ends are CRLF or a
// bare LF. The chunks' bytes go to the sink, nothing else does: the bytes
// that one arrival decodes to in one call, however many chunks they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class ChunkedBody {
 public:
  // False when the bytes could not be kept.
  using Sink = std::function<bool(const char* data, size_t size)>;
  enum class State {
    Open,       // more is to come
    Whole,      // the last chunk and its trailer have arrived
    Malformed,  // what arrived is no chunked body
    SinkFailed,
  };
  // Lines longer than this (a chunk's size line, a trailer line) are not
  // buffered: the body is malformed.
  static constexpr size_t kMaxLine = 8 * 1024;
  // The trailer, its lines and its empty line together, may take no more:
  // the body is malformed at its first byte beyond.
  static constexpr size_t kMaxTrailer = 1 << 20;

  explicit ChunkedBody(Sink sink) : mSink(std::move(sink)) {}

  // Takes bytes that arrived; once the body is whole, later bytes are no
  // part of it and are ignored.
  State Take(const char* data, size_t size);
  State Current() const { return mState; }

 private:
  enum class Step { SizeLine, Data, DataEnd, Trailer };
  // Adds to the line under way; true once its line end has arrived, with
  // line the line without its line end, valid until LineEnded.
  bool TakeLine(const char*& data, size_t& size, std::string_view& line);
  void LineEnded(std::string_view line);
  // Keeps a chunk's bytes for the one call of the sink that ends Take.
  void Gather(const char* data, size_t size);
  bool Deliver();

  Sink mSink;
  State mState = State::Open;
  Step mStep = Step::SizeLine;
  std::string mLine;
  uint64_t mDataLeft = 0;
  size_t mTrailerTaken = 0;
  // The chunks' bytes of the arrival under way: the first piece where it
  // arrived, copied out only when a second follows.
  const char* mPiece = nullptr;
  size_t mPieceSize = 0;
  std::string mGathered;
};
