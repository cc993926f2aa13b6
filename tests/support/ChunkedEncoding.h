// A body in the chunked transfer coding, as a server sends it: chunks of
// chunkSize bytes (the last may be shorter), the last chunk, the trailer's
// lines and the empty line.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

inline std::string ChunkedEncoding(const std::string& body, size_t chunkSize, const std::string& trailer = "") {
  std::string encoded;
  char size[32];
  for (size_t at = 0; at < body.size(); at += chunkSize) {
    const size_t length = std::min(chunkSize, body.size() - at);
    std::snprintf(size, sizeof size, "%zx\r\n", length);
    encoded.append(size).append(body, at, length).append("\r\n");
  }
  return encoded + "0\r\n" + trailer + "\r\n";
}
