/*
 * Collects a response head as bytes arrive. Take scans each arrival for line ends, never past the
 * 1 MiB bound counted over every head of the response. It hands each finished line to LineEnded,
 * which skips leading empty lines, reads the status when the first line ends and completes the
 * head at a later empty line. Headers splits the stored bytes after the first line. StartNext
 * clears all but the bound's count.
 */
#include "framework/net/ResponseHead.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
std::string WithoutCR(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The second word of a status line when it is three digits; else 0.
int StatusOf(const std::string& firstLine) {
  // These steps skip leading blanks, then the first word, then the blanks after it; an npos from
  // any step carries through to the check below.
  size_t at = firstLine.find_first_not_of(" \t");
  at = firstLine.find_first_of(" \t", at);
  at = firstLine.find_first_not_of(" \t", at);
  if (at == std::string::npos) return 0;
  const std::string word = firstLine.substr(at, firstLine.find_first_of(" \t", at) - at);
  // "HTTP/1.1 200 OK" gives 200; "HTTP/1.1 2000" and "HTTP/1.1 20x" give 0.
  if (word.size() != 3 || word.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(word);
}
}  // namespace

size_t ResponseHead::Take(const char* data, size_t size) {
  size_t taken = 0;
  while (taken < size && !mComplete && !mTooLarge) {
    // A line end is looked for only within the bound.
    const size_t scanned = std::min(size - taken, kMaxSize - mTaken);
    const void* found = std::memchr(data + taken, '\n', scanned);
    const size_t piece = found ? static_cast<size_t>(static_cast<const char*>(found) - (data + taken)) + 1 : scanned;
    mBytes.append(data + taken, piece);
    mTaken += piece;
    taken += piece;
    if (found)
      LineEnded();
    else
      mTooLarge = taken < size;  // more bytes, and no room left for them
  }
  return taken;
}

// An empty line ends the head, unless no line has come before it.
void ResponseHead::LineEnded() {
  const size_t length = mBytes.size() - mLineStart;
  // A line that is only LF or CR LF is empty.
  const bool empty = length == 1 || (length == 2 && mBytes[mLineStart] == '\r');
  if (empty && mLineStart == 0) {
    // An empty line before the status line is dropped, but its bytes stay counted in mTaken.
    mBytes.clear();
  } else if (empty) {
    mComplete = true;
  } else {
    if (mLineStart == 0) mStatus = StatusOf(WithoutCR(mBytes.substr(0, length - 1)));
    mLineStart = mBytes.size();
  }
}

InternetHeadersPtr ResponseHead::Headers() const {
  std::vector<std::string> lines;
  size_t start = mBytes.find('\n');
  // The scan starts after the first line's newline; the empty line that ends the head gives an
  // empty string, which is left out.
  while (start != std::string::npos && start + 1 < mBytes.size()) {
    size_t end = mBytes.find('\n', start + 1);
    std::string line = WithoutCR(mBytes.substr(start + 1, end == std::string::npos
                                                              ? std::string::npos
                                                              : end - start - 1));
    if (!line.empty()) lines.push_back(line);
    start = end;
  }
  return std::make_shared<InternetHeaders>(lines);
}

void ResponseHead::StartNext() {
  mBytes.clear();
  mLineStart = 0;
  // mTaken is kept, so the next head gets only what is left of the bound.
  mStatus = 0;
  mComplete = false;
}
