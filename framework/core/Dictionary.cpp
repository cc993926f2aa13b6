/*
 * Keeps entries in a vector in insertion order, plus a hash map from each key to its index in that
 * vector. Lookups by key go through the map, and access by position indexes the vector directly.
 * Clear empties both together, and nothing removes a single entry, so stored indices stay valid.
 */
#include "framework/core/Dictionary.h"

bool Dictionary::HasKey(const Variant& key) const { return mIndexOfKey.contains(key); }

Variant Dictionary::Value(const Variant& key) const {
  auto found = mIndexOfKey.find(key);
  return found == mIndexOfKey.end() ? Variant() : mEntries[found->second].second;
}

void Dictionary::SetValue(const Variant& key, const Variant& value) {
  // Records the index that the new entry will take (the current size), and only when the key is
  // absent; otherwise found points at the existing index.
  auto [found, added] = mIndexOfKey.try_emplace(key, mEntries.size());
  if (added)
    mEntries.emplace_back(key, value);
  else
    mEntries[found->second].second = value;
}

void Dictionary::Clear() {
  mEntries.clear();
  mIndexOfKey.clear();
}

int Dictionary::Count() const { return static_cast<int>(mEntries.size()); }

Variant Dictionary::Key(int index) const {
  const Entry* entry = EntryAt(index);
  return entry ? entry->first : Variant();
}

Variant Dictionary::ValueAt(int index) const {
  const Entry* entry = EntryAt(index);
  return entry ? entry->second : Variant();
}

const Dictionary::Entry* Dictionary::EntryAt(int index) const {
  // A bounds check, so an out-of-range index gives Nil instead of reading past the vector.
  if (index < 0 || index >= Count()) return nullptr;
  return &mEntries[static_cast<size_t>(index)];
}
