#pragma once
// The store that keeps values in memory only: the tests' store, and the session store when
// the data file cannot be written (it is then the only copy, lost when the program ends).

#include <map>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoredValue.h"

namespace engine {

/// Typed values in an ordered map; Begin/Commit/Rollback nest like savepoints.
class MemoryStore : public KeyValueStore {
 public:
  MemoryStore() = default;
  /// Starts with these values (the session over a file that is only read).
  explicit MemoryStore(std::map<std::string, StoreValue> values) : values_(std::move(values)) {}

  int GetInt(const std::string& key, int def = 0) override;
  float GetFloat(const std::string& key, float def = 0) override;
  std::string GetString(const std::string& key, const std::string& def = "") override;
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  int AddInt(const std::string& key, int delta, int lo, int hi) override;
  bool HasKey(const std::string& key) override { return values_.count(key) != 0; }
  std::optional<StoreValue> Read(const std::string& key) override;
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  void Flush() override {}
  void Begin() override;
  void Commit() override;
  void Rollback() override;
  bool persistent() const override { return false; }

 private:
  template <class T>
  T Get(const std::string& key, const T& def) const;

  std::map<std::string, StoreValue> values_;
  // The values as they were when each open scope began, innermost last.
  std::vector<std::map<std::string, StoreValue>> scopes_;
};

}  // namespace engine
