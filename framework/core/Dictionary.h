// Variant keys mapped to Variant values, listed in the order in which the
// keys were first added. Lookup and assignment by key take constant time on
// average, and so does reaching an entry by its position.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Variant.h"

class Dictionary {
 public:
  bool HasKey(const Variant& key) const;
  // The value stored under key; Nil when there is none.
  Variant Value(const Variant& key) const;
  // Stores value under key. A new key goes to the end of the listing; a key
  // already present keeps its place and takes the new value.
  void SetValue(const Variant& key, const Variant& value);
  void Clear();
  int Count() const;
  // The key and the value of the entry at index (0-based, listing order);
  // Nil when index is out of range.
  Variant Key(int index) const;
  Variant ValueAt(int index) const;

 private:
  using Entry = std::pair<Variant, Variant>;
  const Entry* EntryAt(int index) const;

  std::vector<Entry> mEntries;  // in listing order
  std::unordered_map<Variant, size_t> mIndexOfKey;
};
