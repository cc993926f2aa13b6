/*
 * Delimits a response body as its framing says. A chunked body hands every byte to a ChunkedBody,
 * which owns the sink. A body with a length counts mLeft down and passes at most that many bytes
 * on. Current derives the state from the framing, the count and whether the sink refused bytes.
 */
#include "framework/net/ResponseBody.h"

#include <algorithm>
#include <utility>

ResponseBody::ResponseBody(BodyFraming framing, Sink sink)
    : mFraming(framing), mLeft(framing.kind == BodyFraming::Kind::Length ? framing.length : 0) {
  if (mFraming.kind == BodyFraming::Kind::Chunked)
    mChunked.emplace(std::move(sink));
  else
    mSink = std::move(sink);
}

ResponseBody::State ResponseBody::Take(const char* data, size_t size) {
  if (mChunked) return mChunked->Take(data, size);
  // Once the body is whole or its sink has failed, further bytes are ignored.
  if (Current() != State::Open) return Current();
  if (mFraming.kind == BodyFraming::Kind::Length) {
    // Bytes beyond the length are dropped: with 10 left and 25 arriving, 10 reach the sink and
    // mLeft becomes 0, so the body is Whole.
    size = static_cast<size_t>(std::min<int64_t>(mLeft, static_cast<int64_t>(size)));
    mLeft -= static_cast<int64_t>(size);
  }
  if (size > 0 && !mSink(data, size)) mSinkFailed = true;
  return Current();
}

ResponseBody::State ResponseBody::Current() const {
  if (mChunked) return mChunked->Current();
  if (mSinkFailed) return State::SinkFailed;
  switch (mFraming.kind) {
    // A body framed as None is whole before any byte arrives.
    case BodyFraming::Kind::None:
      return State::Whole;
    case BodyFraming::Kind::Length:
      return mLeft == 0 ? State::Whole : State::Open;
    case BodyFraming::Kind::Chunked:
    case BodyFraming::Kind::ToTheEnd:
    case BodyFraming::Kind::Faulty:
      return State::Open;
  }
  return State::Open;
}
