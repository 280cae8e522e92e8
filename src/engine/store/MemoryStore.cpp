#include "engine/store/MemoryStore.h"

#include "engine/core/Log.h"

namespace engine {

template <class T>
T MemoryStore::Get(const std::string& key, const T& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : def;
}

int MemoryStore::GetInt(const std::string& key, int def) { return Get(key, def); }
float MemoryStore::GetFloat(const std::string& key, float def) { return Get(key, def); }
std::string MemoryStore::GetString(const std::string& key, const std::string& def) { return Get(key, def); }

void MemoryStore::Begin() { scopes_.push_back(values_); }

void MemoryStore::Commit() {
  if (scopes_.empty()) {
    Log::Error("store: Commit without Begin ignored");
    return;
  }
  scopes_.pop_back();
}

void MemoryStore::Rollback() {
  if (scopes_.empty()) {
    Log::Error("store: Rollback without Begin ignored");
    return;
  }
  values_ = std::move(scopes_.back());
  scopes_.pop_back();
}

}  // namespace engine
