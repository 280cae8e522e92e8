#pragma once
// An open-addressing map from entity id to object pointer (the map's `mapFood` and
// `mapSnake`). Linear probing with backward-shift deletion, so lookups stay short and no
// tombstones build up; it grows to the largest population it ever held and then stops
// allocating. Iteration order is never used by a rule.

#include <cstdint>
#include <vector>

template <class T>
class IdMap {
 public:
  /// Room for 16384 entries before the first growth: a full arena of long snakes.
  IdMap() { Rehash(32768); }
  T* Find(int id) const {
    size_t i = Slot(id);
    for (;;) {
      const Entry& e = table_[i];
      if (e.id == id) return e.value;
      if (e.id == 0) return nullptr;
      i = (i + 1) & mask_;
    }
  }
  bool Contains(int id) const { return Find(id) != nullptr; }
  /// Inserts or replaces. Ids are positive.
  void Set(int id, T* value) {
    if ((count_ + 1) * 2 > table_.size()) Rehash(table_.size() * 2);
    size_t i = Slot(id);
    while (table_[i].id != 0 && table_[i].id != id) i = (i + 1) & mask_;
    if (table_[i].id == 0) ++count_;
    table_[i] = {id, value};
  }
  /// Removes the id if present; true if it was.
  bool Remove(int id) {
    size_t i = Slot(id);
    while (table_[i].id != id) {
      if (table_[i].id == 0) return false;
      i = (i + 1) & mask_;
    }
    // Backward-shift: pull later entries of the probe run into the hole.
    size_t hole = i;
    for (size_t j = (hole + 1) & mask_; table_[j].id != 0; j = (j + 1) & mask_) {
      size_t home = Slot(table_[j].id);
      bool movable = (hole <= j) ? (home <= hole || home > j) : (home <= hole && home > j);
      if (movable) {
        table_[hole] = table_[j];
        hole = j;
      }
    }
    table_[hole] = {};
    --count_;
    return true;
  }
  void Clear() {
    for (auto& e : table_) e = {};
    count_ = 0;
  }
  size_t size() const { return count_; }
  /// Calls f(id, value) for every entry (unordered; for clean-up and hashing sums only).
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& e : table_)
      if (e.id != 0) f(e.id, e.value);
  }

 private:
  struct Entry {
    int id = 0;
    T* value = nullptr;
  };
  size_t Slot(int id) const { return (uint32_t(id) * 2654435761u) & mask_; }
  void Rehash(size_t cap) {
    std::vector<Entry> old = std::move(table_);
    table_.assign(cap, Entry{});
    mask_ = cap - 1;
    count_ = 0;
    for (const auto& e : old)
      if (e.id != 0) Set(e.id, e.value);
  }
  std::vector<Entry> table_;
  size_t mask_ = 0;
  size_t count_ = 0;
};
