#pragma once
// The store the program keeps on disk: one SQLite file, store.sqlite, in the data directory.
// WAL journal with synchronous=FULL, one transaction per write, so a write is on disk when
// the call returns and killing the process never loses it. Opening never fails. The file is
// opened as SQLite recovers it (a cut-short checkpoint is replayed from the write-ahead
// journal, a hot rollback journal rolled back) and then checked; only a file that fails the
// check is moved aside, and a fresh store starts with every row its table still reads. A
// database of another program is moved aside too. A file written by a newer version of the
// game, or one that cannot be written (nor its directory), is only read: its values show,
// writes stay in memory for the session. A write that fails later (a full disk, another
// process holding the file) moves the rest of the session to memory with what the game had
// seen. Each case leaves a clear line in the log.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
 public:
  /// The layout of the file this build writes (PRAGMA user_version).
  static constexpr int kSchemaVersion = 1;
  /// The file name inside the data directory.
  static constexpr const char* kFileName = "store.sqlite";

  /// Opens (or creates) dir/store.sqlite. Returns a SqliteStore, or a MemoryStore session
  /// (persistent() false) when the file cannot be used as it is; never null, never throws.
  static std::unique_ptr<KeyValueStore> Open(const std::string& dir);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(const std::string& key, int def = 0) override;
  float GetFloat(const std::string& key, float def = 0) override;
  std::string GetString(const std::string& key, const std::string& def = "") override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  /// One transaction whose write lock is taken before the read.
  int AddInt(const std::string& key, int delta, int lo, int hi) override;
  bool HasKey(const std::string& key) override;
  std::optional<StoreValue> Read(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  /// Nothing to do: every write outside a scope is already durable, and inside a scope the
  /// outermost Commit makes it so.
  void Flush() override {}
  void Begin() override;
  void Commit() override;
  void Rollback() override;
  /// False once a failed write moved the session to memory.
  bool persistent() const override;

  /// Called after each write transaction that reached the file: a write outside a scope, the
  /// outermost Commit. The browser build copies the file to IndexedDB there; empty (nothing
  /// called) by default. Writes kept in memory after a failure call nothing.
  static void SetCommitHook(std::function<void()> hook);

 private:
  struct Statements;
  SqliteStore(sqlite3* db, std::unique_ptr<Statements> st);
  /// The value stored under key; nullopt when there is none or its row cannot be read (said
  /// in the log).
  std::optional<StoreValue> Lookup(const std::string& key);
  template <class T>
  T Get(const std::string& key, const T& def);
  /// The insert statement with key and type bound; the caller binds the value.
  sqlite3_stmt* BindPut(const std::string& key, int type);
  /// Runs a write statement; false (and the session moved to memory) when it failed.
  bool Step(sqlite3_stmt* s, const std::string& what);
  /// Runs SQL; false (and the session moved to memory) when it failed.
  bool Exec(const char* sql, const char* what);
  /// Moves the rest of the session to memory: the last committed values with the open
  /// scopes' calls replayed over them, so the game sees what it saw and scopes still nest.
  void Degrade(const std::string& why);
  /// Notes a call made inside an open scope, for Degrade, or tells the commit hook of a
  /// write outside any scope.
  void Journal(int kind, const std::string& key = "", StoreValue value = 0);
  static std::function<void()>& CommitHook();

  /// One call since the outermost Begin.
  struct Call {
    int kind;
    std::string key;
    StoreValue value;
  };

  sqlite3* db_;
  std::unique_ptr<Statements> st_;
  int depth_ = 0;                         // open Begin scopes
  std::vector<Call> journal_;             // the calls of the open scopes, in order
  std::unique_ptr<MemoryStore> session_;  // set once the file could not be written
};

/// The store the program installs at start: the SQLite file in Paths::DataDir() (only read
/// when the directory cannot be written), or a memory session when it cannot be made.
std::unique_ptr<KeyValueStore> OpenDefaultStore();

}  // namespace engine
