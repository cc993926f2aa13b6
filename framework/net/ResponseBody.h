// The body of a response as its bytes arrive, delimited as its framing
// says: the bytes of the body go to the sink (decoded from chunks), and the
// body tells when it is whole. Bytes after a whole body are no part of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "framework/net/BodyFraming.h"
#include "framework/net/ChunkedBody.h"

class ResponseBody {
 public:
  using Sink = ChunkedBody::Sink;
  using State = ChunkedBody::State;

  // framing is not faulty.
  ResponseBody(BodyFraming framing, Sink sink);

  State Take(const char* data, size_t size);
  State Current() const;
  // True when the connection's clean end is the body's end; a body that is
  // not whole by then is cut short.
  bool EndsWithTheConnection() const { return mFraming.kind == BodyFraming::Kind::ToTheEnd; }

 private:
  BodyFraming mFraming;
  Sink mSink;  // unless chunked: the chunks' decoder has it then
  int64_t mLeft = 0;  // of a body with a length
  bool mSinkFailed = false;
  std::optional<ChunkedBody> mChunked;
};
