/*
 * Take walks each arrival. In Step::Data it hands the chunk's bytes to Gather; in the other steps
 * TakeLine collects a line and LineEnded moves from the size line to the data, the data's line end
 * and the next size line, or to the trailer after a size of 0. Deliver passes what was gathered to
 * the sink once, at the end of each Take.
 */
#include "framework/net/ChunkedBody.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The size a chunk's line gives: hex digits, then optional blanks and
// extensions after ";". Leading zeros are no part of the number, which
// must fit in 63 bits.
std::optional<uint64_t> ChunkSize(std::string_view line) {
  constexpr uint64_t kLargest = std::numeric_limits<int64_t>::max();
  size_t digits = 0;
  uint64_t size = 0;
  for (int digit; digits < line.size() && (digit = HexDigit(line[digits])) >= 0; ++digits) {
    // Checked before the multiply, so the size never passes 2^63−1: "7fffffffffffffff" fits, and
    // one more digit gives no size.
    if (size > (kLargest - static_cast<uint64_t>(digit)) / 16) return std::nullopt;
    size = size * 16 + static_cast<uint64_t>(digit);
  }
  if (digits == 0) return std::nullopt;
  // For "1a ; name=x" the digits give 26 and the blanks before ";" are allowed, while "1a x" is
  // refused.
  const size_t rest = line.find_first_not_of(" \t", digits);
  if (rest != std::string_view::npos && line[rest] != ';') return std::nullopt;
  return size;
}
}  // namespace

ChunkedBody::State ChunkedBody::Take(const char* data, size_t size) {
  while (size > 0 && mState == State::Open) {
    if (mStep == Step::Data) {
      const size_t piece = static_cast<size_t>(std::min<uint64_t>(mDataLeft, size));
      Gather(data, piece);
      data += piece;
      size -= piece;
      mDataLeft -= piece;
      if (mDataLeft == 0) mStep = Step::DataEnd;
    } else if (std::string_view line; TakeLine(data, size, line)) {
      LineEnded(line);
    }
  }
  // Deliver runs on every call, so bytes decoded before a malformed line still reach the sink; a
  // refused delivery never replaces Malformed.
  if (!Deliver() && mState != State::Malformed) mState = State::SinkFailed;
  return mState;
}

void ChunkedBody::Gather(const char* data, size_t size) {
  // The first piece stays a pointer into the caller's data, which lasts until Deliver at the end
  // of Take; only a second piece makes both be copied.
  if (!mPiece && mGathered.empty()) {
    mPiece = data;
    mPieceSize = size;
    return;
  }
  if (mPiece) mGathered.assign(mPiece, mPieceSize);
  mPiece = nullptr;
  mGathered.append(data, size);
}

bool ChunkedBody::Deliver() {
  // With nothing gathered the sink is not called, and the bytes count as kept.
  const bool kept = mPiece ? mSink(mPiece, mPieceSize) : mGathered.empty() || mSink(mGathered.data(), mGathered.size());
  mPiece = nullptr;
  mGathered.clear();
  return kept;
}

// A line that arrives whole is read where it arrived; one split across
// arrivals is gathered in mLine.
bool ChunkedBody::TakeLine(const char*& data, size_t& size, std::string_view& line) {
  const char* found = static_cast<const char*>(std::memchr(data, '\n', size));
  // taken includes the line feed, and kept, what joins the line, leaves it out; without a line
  // feed the whole rest is taken and the line stays open.
  const size_t taken = found ? static_cast<size_t>(found - data) + 1 : size;
  const size_t kept = found ? taken - 1 : taken;
  if (mStep == Step::Trailer) mTrailerTaken += taken;
  if (mLine.size() + kept > kMaxLine || mTrailerTaken > kMaxTrailer) {
    mState = State::Malformed;
    return false;
  }
  if (found && mLine.empty()) {
    line = std::string_view(data, kept);
  } else {
    mLine.append(data, kept);
    line = mLine;
  }
  data += taken;
  size -= taken;
  if (found && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  return found != nullptr;
}

void ChunkedBody::LineEnded(std::string_view line) {
  switch (mStep) {
    case Step::SizeLine: {
      const std::optional<uint64_t> chunk = ChunkSize(line);
      if (!chunk) {
        mState = State::Malformed;
      } else {
        mDataLeft = *chunk;
        mStep = *chunk == 0 ? Step::Trailer : Step::Data;
      }
      break;
    }
    case Step::DataEnd:
      // The line after a chunk's bytes must be empty: anything before its line end makes the body
      // malformed.
      if (!line.empty()) mState = State::Malformed;
      mStep = Step::SizeLine;
      break;
    case Step::Trailer:
      if (line.empty()) mState = State::Whole;
      break;
    case Step::Data:
      break;
  }
  mLine.clear();
}
