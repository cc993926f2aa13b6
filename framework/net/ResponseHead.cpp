#include "framework/net/ResponseHead.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
std::string WithoutCR(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
}  // namespace

size_t ResponseHead::Take(const char* data, size_t size) {
  if (mComplete) return 0;
  const size_t before = mBytes.size();
  mBytes.append(data, size);
  // Scan from the start of the line that was still open, so every byte is
  // looked at once however the head is split across arrivals.
  for (size_t at = mLineStart; at < mBytes.size();) {
    const void* found = std::memchr(mBytes.data() + at, '\n', mBytes.size() - at);
    if (!found) break;
    const size_t lineEnd = static_cast<const char*>(found) - mBytes.data();
    const size_t length = lineEnd - mLineStart;
    const bool emptyLine = length == 0 || (length == 1 && mBytes[mLineStart] == '\r');
    mLineStart = lineEnd + 1;
    if (emptyLine) {
      mComplete = true;
      mBytes.resize(mLineStart);
      return mLineStart - before;
    }
    at = mLineStart;
  }
  return size;
}

int ResponseHead::Status() const {
  const std::string firstLine = WithoutCR(mBytes.substr(0, mBytes.find('\n')));
  size_t at = firstLine.find_first_not_of(" \t");
  at = firstLine.find_first_of(" \t", at);
  at = firstLine.find_first_not_of(" \t", at);
  if (at == std::string::npos) return 0;
  const std::string word = firstLine.substr(at, firstLine.find_first_of(" \t", at) - at);
  if (word.size() != 3 || word.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(word);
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
