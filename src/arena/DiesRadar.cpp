/*
 * Looks entries up by linear scan and updates a known key in place, so each key has one entry and
 * insertion order holds.
 */
#include "arena/DiesRadar.h"

#include <algorithm>

const DiesRadar::Entry* DiesRadar::Find(int key) const {
  for (const auto& e : entries_)
    if (e.key == key) return &e;
  return nullptr;
}

void DiesRadar::Set(int key, int count, engine::Vec3 pos) {
  for (auto& e : entries_)
    if (e.key == key) {
      e.count = count;
      e.pos = pos;
      return;
    }
  entries_.push_back({key, count, pos});
}

void DiesRadar::Decrement(int key) {
  for (auto& e : entries_)
    if (e.key == key) {
      // Reaching zero does not remove the entry; RemoveAtMost or Clear does.
      --e.count;
      return;
    }
}

void DiesRadar::RemoveAtMost(int limit) {
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [limit](const Entry& e) { return e.count <= limit; }),
      entries_.end());
}
