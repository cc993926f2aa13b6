// Positions of the live slots in a sequence that grows at its end and loses
// slots anywhere: appending a slot, retiring one and finding the slot of the
// i-th live one each take logarithmic time (a Fenwick tree of live counts).
#pragma once

#include <cstddef>
#include <vector>

class RankIndex {
 public:
  // Adds a live slot at the end.
  void Append();
  // Marks slot (0-based) as no longer live.
  void Retire(size_t slot);
  // The slot of the live entry at rank (0-based); rank must be below Live().
  size_t Slot(size_t rank) const;
  size_t Live() const { return mLive; }
  // Forgets every slot and starts again with count live slots.
  void Reset(size_t count);

 private:
  // Number of live slots among the first count slots.
  size_t LiveBefore(size_t count) const;

  std::vector<size_t> mTree;  // 1-based: mTree[0] is unused
  size_t mLive = 0;
};
