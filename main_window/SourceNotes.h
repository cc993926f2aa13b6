// The lines of "sources.txt" that are no source line: blank lines and notes,
// which hold no TAB. The source list leaves them out; the file keeps them
// where they stood.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SourceNote {
  size_t after = 0;  // the number of source lines before it in the file
  std::string line;
};

// The notes' places once the source list has been rebuilt: now[i] is the
// index that the source line at i has in the new list of count lines, -1
// when it is gone. The notes keep their order. A note stays after as many
// of the lines kept as stood before it, counted in their new order; the
// notes after the last source line stay at the end, and in a file without
// a source line, where every note comes first, only the line end that ends
// the file does.
std::vector<SourceNote> PlaceSourceNotes(const std::vector<SourceNote>& notes,
                                         const std::vector<int>& now, size_t count);
