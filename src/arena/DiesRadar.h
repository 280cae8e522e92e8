#pragma once
// The remains counters of dead snakes (the match driver's `diesRadar` and `diesRadarPos`):
// for each dead snake's build index, how many pieces of its remains are still uneaten and
// where its head was. Kept in insertion order like the driver's maps; a handful of entries,
// so a flat list beats any tree.

#include <vector>

#include "engine/core/Math.h"

class DiesRadar {
 public:
  struct Entry {
    int key;           ///< the dead snake's BuildIndex
    int count;         ///< its remains still in the arena
    engine::Vec3 pos;  ///< its head at death
  };
  DiesRadar() { entries_.reserve(512); }
  /// diesRadar[key] = count and diesRadarPos[key] = pos.
  void Set(int key, int count, engine::Vec3 pos);
  bool Has(int key) const { return Find(key) != nullptr; }
  /// Lowers the count of `key` by one if the key is present.
  void Decrement(int key);
  /// Number of dead snakes on the radar.
  int Count() const { return int(entries_.size()); }
  /// Drops every entry whose count is `limit` or less (FoodUpdate's clean-up).
  void RemoveAtMost(int limit);
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* Find(int key) const;

 private:
  std::vector<Entry> entries_;
};
