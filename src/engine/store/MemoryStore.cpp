/*
 * Writes go straight into the live map and show at once, even inside a scope; opening a scope
 * copies the whole map, and closing it drops that copy or puts it back.
 */
#include "engine/store/MemoryStore.h"

#include "engine/core/Log.h"

namespace engine {

template <class T>
T MemoryStore::Get(const std::string& key, const T& def) const {
  auto it = values_.find(key);
  return ValueAs(key, it == values_.end() ? nullptr : &it->second, def);
}

std::optional<StoreValue> MemoryStore::Read(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int MemoryStore::GetInt(const std::string& key, int def) { return Get(key, def); }
float MemoryStore::GetFloat(const std::string& key, float def) { return Get(key, def); }
std::string MemoryStore::GetString(const std::string& key, const std::string& def) { return Get(key, def); }

int MemoryStore::AddInt(const std::string& key, int delta, int lo, int hi) {
  // With 12 stored, delta -3 and bounds 0 to 10, the 12 is first cut to 10, so 7 is stored, not 9.
  const int value = AddClamped(GetInt(key, 0), delta, lo, hi);
  SetInt(key, value);
  return value;
}

void MemoryStore::Begin() { scopes_.push_back(values_); }

void MemoryStore::Commit() {
  if (scopes_.empty()) {
    Log::Error("store: Commit without Begin ignored");
    return;
  }
  // The scope's writes stay, but an enclosing scope's older copy can still undo them.
  scopes_.pop_back();
}

void MemoryStore::Rollback() {
  if (scopes_.empty()) {
    Log::Error("store: Rollback without Begin ignored");
    return;
  }
  // Moving is enough here because the emptied copy is popped next.
  values_ = std::move(scopes_.back());
  scopes_.pop_back();
}

}  // namespace engine
