/*
 * A Fenwick tree over slots in which node i (1-based) holds the number of live slots in (i -
 * LowBit(i), i]. Append fills a new node from prefix sums, Retire decrements every node that
 * covers a slot, and Slot descends by powers of two to find a rank.
 */
#include "framework/core/RankIndex.h"

namespace {
// The lowest set bit of i; for example, 12 gives 4.
size_t LowBit(size_t i) { return i & (~i + 1); }
}  // namespace

void RankIndex::Append() {
  if (mTree.empty()) mTree.push_back(0);
  size_t position = mTree.size();
  // A node covers the slots (position - LowBit(position), position].
  mTree.push_back(1 + LiveBefore(position - 1) - LiveBefore(position - LowBit(position)));
  ++mLive;
}

void RankIndex::Retire(size_t slot) {
  // Converts the slot to 1-based and climbs through every node whose range contains it.
  for (size_t i = slot + 1; i < mTree.size(); i += LowBit(i)) --mTree[i];
  --mLive;
}

size_t RankIndex::Slot(size_t rank) const {
  size_t size = mTree.empty() ? 0 : mTree.size() - 1;
  size_t step = 1;
  while (step * 2 <= size) step *= 2;
  size_t position = 0, remaining = rank + 1;
  for (; step > 0; step /= 2) {
    // Moves right while the prefix count is still below rank + 1, so position ends just before the
    // slot of that rank.
    if (position + step <= size && mTree[position + step] < remaining) {
      position += step;
      remaining -= mTree[position];
    }
  }
  return position;  // the 1-based node after position is the 0-based slot position
}

void RankIndex::Reset(size_t count) {
  mTree.assign(count + 1, 0);
  // When every slot is live, node i covers LowBit(i) slots.
  for (size_t i = 1; i <= count; ++i) mTree[i] = LowBit(i);
  mLive = count;
}

size_t RankIndex::LiveBefore(size_t count) const {
  size_t sum = 0;
  for (size_t i = count; i > 0; i -= LowBit(i)) sum += mTree[i];
  return sum;
}
