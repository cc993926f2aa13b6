// Collects the head of an HTTP response as its bytes arrive: the status line
// and the header lines, up to the first empty line; the bytes after it are
// the body. Empty lines before the status line are skipped. Each byte is
// looked at once, however the head is split across arrivals.
#pragma once

#include <cstddef>
#include <string>

#include "framework/net/InternetHeaders.h"

class ResponseHead {
 public:
  // The most a response's heads may take, the interim heads before the
  // final one included: a head that does not end within it is refused at
  // its first byte beyond, whatever the arrivals' sizes.
  static constexpr size_t kMaxSize = 1 << 20;

  // Takes bytes that arrived; returns how many of them belong to the head.
  // When that is less than size, the head is complete (or too large) and
  // the rest is not the head's.
  size_t Take(const char* data, size_t size);

  bool Complete() const { return mComplete; }
  bool TooLarge() const { return mTooLarge; }
  // No byte of a line has arrived (skipped empty lines aside).
  bool Empty() const { return mBytes.empty(); }
  // The first line's end has arrived.
  bool FirstLineEnded() const { return mLineStart > 0; }

  // The status code: the second word of the first line once it has ended,
  // when that is three digits; else 0.
  int Status() const { return mStatus; }
  // The header lines after the first line.
  InternetHeadersPtr Headers() const;

  // Drops this head, an interim one, to read the next head of the same
  // response within what is left of the bound.
  void StartNext();

 private:
  void LineEnded();

  std::string mBytes;     // from the first line on
  size_t mLineStart = 0;  // of the line under way, in mBytes
  size_t mTaken = 0;      // by this response's heads: counts toward the bound
  int mStatus = 0;
  bool mComplete = false;
  bool mTooLarge = false;
};
