#include "framework/core/Dictionary.h"

bool Dictionary::HasKey(const Variant& key) const { return mSlotOfKey.contains(key); }

Variant Dictionary::Value(const Variant& key) const {
  auto found = mSlotOfKey.find(key);
  return found == mSlotOfKey.end() ? Variant() : mSlots[found->second]->second;
}

void Dictionary::SetValue(const Variant& key, const Variant& value) {
  auto [found, added] = mSlotOfKey.try_emplace(key, mSlots.size());
  if (!added) {
    mSlots[found->second]->second = value;
    return;
  }
  mSlots.emplace_back(Entry(key, value));
  mRanks.Append();
}

void Dictionary::Remove(const Variant& key) {
  auto found = mSlotOfKey.find(key);
  if (found == mSlotOfKey.end()) return;
  mSlots[found->second].reset();
  mRanks.Retire(found->second);
  mSlotOfKey.erase(found);
  // Empty slots never outnumber the entries, so compacting costs a constant
  // amount per removal on average.
  if (mSlots.size() - mRanks.Live() > mRanks.Live()) Compact();
}

void Dictionary::Clear() {
  mSlots.clear();
  mSlotOfKey.clear();
  mRanks.Reset(0);
}

int Dictionary::Count() const { return static_cast<int>(mRanks.Live()); }

Variant Dictionary::Key(int index) const {
  const Entry* entry = EntryAt(index);
  return entry ? entry->first : Variant();
}

Variant Dictionary::ValueAt(int index) const {
  const Entry* entry = EntryAt(index);
  return entry ? entry->second : Variant();
}

const Dictionary::Entry* Dictionary::EntryAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  size_t rank = static_cast<size_t>(index);
  size_t slot = mSlots.size() == mRanks.Live() ? rank : mRanks.Slot(rank);
  return &*mSlots[slot];
}

void Dictionary::Compact() {
  std::vector<std::optional<Entry>> live;
  live.reserve(mRanks.Live());
  for (auto& slot : mSlots) {
    if (!slot) continue;
    mSlotOfKey[slot->first] = live.size();
    live.push_back(std::move(slot));
  }
  mSlots = std::move(live);
  mRanks.Reset(mSlots.size());
}
