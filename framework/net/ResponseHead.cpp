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
  size_t at = firstLine.find_first_not_of(" \t");
  at = firstLine.find_first_of(" \t", at);
  at = firstLine.find_first_not_of(" \t", at);
  if (at == std::string::npos) return 0;
  const std::string word = firstLine.substr(at, firstLine.find_first_of(" \t", at) - at);
  if (word.size() != 3 || word.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(word);
}
}  // namespace

size_t ResponseHead::Take(const char* data, size_t size) {
  size_t taken = 0;
  while (taken < size && !mComplete && !mTooLarge) {
    const size_t room = kMaxSize - mTaken;
    const size_t available = size - taken;
    const void* found = std::memchr(data + taken, '\n', std::min(available, room));
    if (!found) {
      // Without its line end within the bound, the head cannot end within it.
      mTooLarge = available > room;
      const size_t piece = std::min(available, room);
      mBytes.append(data + taken, piece);
      mTaken += piece;
      return taken + piece;
    }
    const size_t piece = static_cast<size_t>(static_cast<const char*>(found) - (data + taken)) + 1;
    mBytes.append(data + taken, piece);
    mTaken += piece;
    taken += piece;
    LineEnded();
  }
  return taken;
}

// An empty line ends the head, unless no line has come before it.
void ResponseHead::LineEnded() {
  const size_t length = mBytes.size() - mLineStart;
  const bool empty = length == 1 || (length == 2 && mBytes[mLineStart] == '\r');
  if (empty && mLineStart == 0) {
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
  mStatus = 0;
  mComplete = false;
}
