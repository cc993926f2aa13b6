// Collects the head of an HTTP response as its bytes arrive: everything up
// to the first empty line. The bytes after it are the body.
#pragma once

#include <cstddef>
#include <string>

#include "framework/net/InternetHeaders.h"

class ResponseHead {
 public:
  // A head larger than this is refused rather than buffered.
  static constexpr size_t kMaxSize = 1 << 20;

  // Takes bytes that arrived; returns how many of them belong to the head.
  // When that is less than size, the head is complete and the rest is body.
  size_t Take(const char* data, size_t size);

  bool Complete() const { return mComplete; }
  bool TooLarge() const { return !mComplete && mBytes.size() > kMaxSize; }
  // No byte has arrived.
  bool Empty() const { return mBytes.empty(); }
  // The first line's end has arrived.
  bool FirstLineEnded() const { return mLineStart > 0; }

  // The status code: the second word of the first line (of as much of it as
  // has arrived) when that is three digits; 0 when the line is no status
  // line.
  int Status() const;
  // The header lines after the first line.
  InternetHeadersPtr Headers() const;

 private:
  std::string mBytes;
  size_t mLineStart = 0;
  bool mComplete = false;
};
