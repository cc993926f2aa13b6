/*
 * Re-places each note after the new index of the last kept source line before it, using prefix
 * counts of kept lines and their sorted new indexes.
 */
#include "main_window/SourceNotes.h"

#include <algorithm>

std::vector<SourceNote> PlaceSourceNotes(const std::vector<SourceNote>& notes,
                                         const std::vector<int>& now, size_t count) {
  const size_t earlier = now.size();
  // keptBefore[i]: the lines kept among the first i; keptInOrder: the new
  // indexes of the lines kept, in the new order.
  std::vector<size_t> keptBefore(earlier + 1, 0);
  std::vector<size_t> keptInOrder;
  for (size_t i = 0; i < earlier; ++i) {
    keptBefore[i + 1] = keptBefore[i] + (now[i] >= 0 ? 1 : 0);
    if (now[i] >= 0) keptInOrder.push_back(static_cast<size_t>(now[i]));
  }
  std::sort(keptInOrder.begin(), keptInOrder.end());

  std::vector<SourceNote> placed;
  for (size_t i = 0; i < notes.size(); ++i) {
    const SourceNote& note = notes[i];
    const bool endsTheFile = i + 1 == notes.size() && note.line.empty();
    size_t after;
    // Notes past the last old line go to the end; with no old lines, only a final empty note does
    // and the rest go to 0.
    if (note.after >= earlier && (earlier > 0 || endsTheFile)) {
      after = count;
    } else {
      const size_t kept = keptBefore[std::min(note.after, earlier)];
      // With now {2,-1,0}: keptBefore is {0,1,1,2} and keptInOrder {0,2}; a note after 2 old lines
      // finds 1 kept and gets after 1.
      after = kept == 0 ? 0 : keptInOrder[kept - 1] + 1;
    }
    placed.push_back({after, note.line});
  }
  return placed;
}
