// Header (or trailer) lines that take exactly size bytes with their line
// ends, none longer than 100 bytes: what fills a head to a given size.
#pragma once

#include <string>

inline std::string FieldLines(size_t size) {
  std::string lines;
  for (size_t left = size; left > 0;) {
    const size_t line = left >= 104 ? 100 : left;  // never less than "X:" and its line end
    lines += "X:" + std::string(line - 4, 'x') + "\r\n";
    left -= line;
  }
  return lines;
}
