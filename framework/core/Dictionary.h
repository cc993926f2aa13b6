// Variant keys mapped to Variant values, listed in the order in which the
// keys were first added. Lookup, assignment and removal by key take constant
// time on average; reaching an entry by its position takes logarithmic time.
#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/RankIndex.h"
#include "framework/core/Variant.h"

class Dictionary {
 public:
  bool HasKey(const Variant& key) const;
  // The value stored under key; Nil when there is none.
  Variant Value(const Variant& key) const;
  // Stores value under key. A new key goes to the end of the listing; a key
  // already present keeps its place and takes the new value.
  void SetValue(const Variant& key, const Variant& value);
  void Remove(const Variant& key);
  void Clear();
  int Count() const;
  // The key and the value of the entry at index (0-based, listing order);
  // Nil when index is out of range.
  Variant Key(int index) const;
  Variant ValueAt(int index) const;

 private:
  using Entry = std::pair<Variant, Variant>;
  const Entry* EntryAt(int index) const;
  void Compact();

  std::vector<std::optional<Entry>> mSlots;  // removed entries leave empty slots
  std::unordered_map<Variant, size_t> mSlotOfKey;
  RankIndex mRanks;
};
