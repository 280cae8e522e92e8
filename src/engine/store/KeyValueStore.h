#pragma once
// The persistent key-value store of ints, floats and strings. Every write is durable when it
// returns (one transaction per write), unless a Transaction scope is open, in which case the
// scope's writes commit together or not at all. Reading a key under another type than it was
// written gives the caller's default (and a log line naming the key).

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/StoredValue.h"

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual int GetInt(const std::string& key, int def = 0) = 0;
  virtual float GetFloat(const std::string& key, float def = 0) = 0;
  virtual std::string GetString(const std::string& key, const std::string& def = "") = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  /// Adds delta to the integer under key as one step, so an addition made at the same time
  /// elsewhere (another process on the file) is never lost: the stored integer (absent or of
  /// another type: 0) kept within [lo, hi], plus delta, kept within [lo, hi]. Stores and
  /// returns the result.
  virtual int AddInt(const std::string& key, int delta, int lo = INT_MIN, int hi = INT_MAX) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  /// The value under key as it was written, whatever its type; nullopt when there is none.
  /// For readers that do not know a key's type (UI scripts checking the store).
  virtual std::optional<StoreValue> Read(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  /// Makes everything written so far durable (a no-op when each write already is).
  virtual void Flush() = 0;
  /// Opens and closes an all-or-nothing group of writes; nests (only the outermost commits).
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  /// False when the store could not be written and keeps values for this session only.
  virtual bool persistent() const = 0;
};

/// The store the game uses; a memory store until one is installed.
class Prefs {
 public:
  static KeyValueStore& Store();
  /// Installs the store (the program: the SQLite file; tests: a memory store).
  static void Install(std::unique_ptr<KeyValueStore> store);
  static int GetInt(const std::string& k, int def = 0) { return Store().GetInt(k, def); }
  static float GetFloat(const std::string& k, float def = 0) { return Store().GetFloat(k, def); }
  static std::string GetString(const std::string& k, const std::string& def = "") {
    return Store().GetString(k, def);
  }
  static void SetInt(const std::string& k, int v) { Store().SetInt(k, v); }
  static void SetFloat(const std::string& k, float v) { Store().SetFloat(k, v); }
  static void SetString(const std::string& k, const std::string& v) { Store().SetString(k, v); }
  static int AddInt(const std::string& k, int delta, int lo = INT_MIN, int hi = INT_MAX) {
    return Store().AddInt(k, delta, lo, hi);
  }
  static bool HasKey(const std::string& k) { return Store().HasKey(k); }
  static void DeleteKey(const std::string& k) { Store().DeleteKey(k); }
  static void Save() { Store().Flush(); }
};

/// An all-or-nothing scope over the installed store: commits in Commit(), rolls back when
/// it ends without one (an exception or an early return).
class Transaction {
 public:
  Transaction() : store_(Prefs::Store()) { store_.Begin(); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (!done_) store_.Rollback();
  }
  void Commit() {
    if (done_) return;
    done_ = true;
    store_.Commit();
  }

 private:
  KeyValueStore& store_;
  bool done_ = false;
};

}  // namespace engine
