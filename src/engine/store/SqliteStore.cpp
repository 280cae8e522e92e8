#include "engine/store/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoredValue.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The calls a scope's journal records.
enum CallKind { kBegin, kSet, kDelete, kClear, kCommit, kRollback };

// The files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

static_assert(StoredCell::Integer == SQLITE_INTEGER && StoredCell::Real == SQLITE_FLOAT &&
              StoredCell::Text == SQLITE_TEXT && StoredCell::Blob == SQLITE_BLOB &&
              StoredCell::Null == SQLITE_NULL);

using Values = std::map<std::string, StoreValue>;

bool IsCorruption(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// What trying the file gave.
struct OpenResult {
  enum Kind { Ok, Corrupt, Foreign, Newer, ReadOnly, Failed } kind = Failed;
  sqlite3* db = nullptr;
  std::string reason;
  int code = SQLITE_OK;  ///< Failed: SQLite's extended result code, when SQLite gave one
  // Newer and ReadOnly: what the file holds. Corrupt: every row, when the table itself still
  // reads from start to end (the damage lies elsewhere, in its index say).
  std::optional<Values> values;
};

std::string LocalStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// One row of a single-column pragma as text; nullopt with rc set when it fails.
std::optional<std::string> PragmaText(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  std::optional<std::string> out;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      out = t ? reinterpret_cast<const char*>(t) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      out = "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return out;
}

bool ExecOn(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc == SQLITE_OK;
}

// Column i of the current row, as the value readers take it.
StoredCell Cell(sqlite3_stmt* st, int i) {
  StoredCell c;
  c.storage = sqlite3_column_type(st, i);
  switch (c.storage) {
    case SQLITE_INTEGER:
      c.integer = sqlite3_column_int64(st, i);
      break;
    case SQLITE_FLOAT:
      c.real = sqlite3_column_double(st, i);
      break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* p = c.storage == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, i))
                                               : sqlite3_column_blob(st, i);
      c.text = std::string_view(static_cast<const char*>(p), p ? size_t(sqlite3_column_bytes(st, i)) : 0);
      break;
    }
    default:
      break;
  }
  return c;
}

// Every row the connection sees (its own open scope included) that this build can read;
// nullopt when the table cannot be read to its end. A key stored twice (a damaged index lets
// that happen) keeps its later row.
std::optional<Values> Rows(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv ORDER BY rowid", -1, &st, nullptr) != SQLITE_OK)
    return std::nullopt;
  Values values;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    std::string key(reinterpret_cast<const char*>(k), size_t(sqlite3_column_bytes(st, 0)));
    if (auto v = DecodeStored(sqlite3_column_int64(st, 1), Cell(st, 2))) values[key] = std::move(*v);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return std::nullopt;
  return values;
}

// Whether a sound file of this layout version is one of this game's stores: version 0 is a
// file made but never set up, so it has no tables; version 1 has the one table kv with its
// columns. Anything else is another program's database; why says what was found.
bool IsOurs(sqlite3* db, int version, std::string& why) {
  sqlite3_stmt* st = nullptr;
  std::string tables;
  // SQLite's own tables (statistics, sequences) say nothing of whose file it is.
  if (sqlite3_prepare_v2(
          db,
          "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
          " ORDER BY name",
          -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      tables += (tables.empty() ? "" : ", ") + std::string(t ? reinterpret_cast<const char*>(t) : "");
    }
  }
  sqlite3_finalize(st);
  const std::string expected = version == 0 ? "" : "kv";
  bool columns = version == 0 ||
                 sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr) == SQLITE_OK;
  if (version != 0) sqlite3_finalize(st);
  if (tables == expected && columns) return true;
  why = "layout version " + std::to_string(version) + " with the tables [" + tables + "]";
  return false;
}

// A file: URI for path; everything but unreserved characters and '/' is percent-escaped.
std::string FileUri(const std::string& path, const char* query) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?" + query;
}

// Opens path, lets SQLite recover it as every normal open does (replaying what a cut-short
// checkpoint left in the write-ahead journal, rolling back a hot rollback journal), checks
// it, and sets up a new file. readOnly opens it only to read it.
OpenResult TryOpen(const std::string& path, bool readOnly) {
  OpenResult r;
  sqlite3* db = nullptr;
  int rc;
  std::error_code ec;
  if (!readOnly) {
    rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  } else if (fs::exists(path + "-wal", ec)) {
    rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  } else {
    // Without a journal beside it the file alone is the whole store; opened immutable, it is
    // read without the journal index that SQLite cannot make in a folder it cannot write.
    rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                         nullptr);
  }
  auto fail = [&](OpenResult::Kind kind, std::string reason) {
    r.code = db ? sqlite3_extended_errcode(db) : rc;
    sqlite3_close_v2(db);
    r.kind = kind;
    r.reason = std::move(reason);
    return r;
  };
  if (rc != SQLITE_OK) return fail(OpenResult::Failed, sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  // A file that is refused is left as it was, its write-ahead journal beside it: closing does
  // not copy the journal into it, nor delete the journal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // The checks read one snapshot, so another process setting up the same new file cannot
  // show them its version before and its table after. The first read tells a database
  // from anything else, and recovers it.
  std::string error;
  if (!ExecOn(db, "BEGIN", error)) return fail(OpenResult::Failed, error);
  std::optional<std::string> version = PragmaText(db, "PRAGMA user_version", rc);
  if (!version) return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
  std::optional<std::string> check = PragmaText(db, "PRAGMA integrity_check(1)", rc);
  if (!check || *check != "ok") {
    if (check || IsCorruption(rc)) {
      r.values = Rows(db);
      return fail(OpenResult::Corrupt, check ? "integrity check: " + *check : sqlite3_errmsg(db));
    }
    return fail(OpenResult::Failed, sqlite3_errmsg(db));
  }

  int fileVersion = std::atoi(version->c_str());
  if (fileVersion > SqliteStore::kSchemaVersion) {
    // A newer store keeps the table this build reads; a file without it is another program's.
    r.values = Rows(db);
    if (!r.values)
      return fail(OpenResult::Foreign, "layout version " + *version + " without the store's table");
    return fail(OpenResult::Newer, "schema version " + *version);
  }
  std::string why;
  if (!IsOurs(db, fileVersion, why)) return fail(OpenResult::Foreign, why);
  if (readOnly || sqlite3_db_readonly(db, "main") == 1) {
    r.values = Rows(db);
    return fail(OpenResult::ReadOnly, "the file is read-only");
  }
  if (!ExecOn(db, "COMMIT", error)) return fail(OpenResult::Failed, error);

  std::optional<std::string> mode = PragmaText(db, "PRAGMA journal_mode=WAL", rc);
  if (!mode) return fail(OpenResult::Failed, sqlite3_errmsg(db));
  if (*mode != "wal") Log::Warn("store: WAL journal not available here (journal mode " + *mode + ")");
  if (!ExecOn(db, "PRAGMA synchronous=FULL", error)) return fail(OpenResult::Failed, error);
  if (fileVersion < SqliteStore::kSchemaVersion) {
    std::string setup =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
        " value);"
        "PRAGMA user_version=" +
        std::to_string(SqliteStore::kSchemaVersion) + ";COMMIT;";
    if (!ExecOn(db, setup.c_str(), error)) {
      std::string ignored;
      ExecOn(db, "ROLLBACK", ignored);
      return fail(OpenResult::Failed, error);
    }
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  r.kind = OpenResult::Ok;
  r.db = db;
  return r;
}

// Another process setting up the same new file holds it alone for a moment (the switch to
// the write-ahead journal locks out every other connection, and SQLite does not wait for
// that lock there), so a busy file is tried again for a while before the store gives up.
OpenResult TryOpenWaiting(const std::string& path, bool readOnly) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    OpenResult r = TryOpen(path, readOnly);
    if (r.kind != OpenResult::Failed || !IsBusy(r.code) || std::chrono::steady_clock::now() >= until)
      return r;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Renames the database and its side files to store.sqlite.<label>-YYYYMMDD-HHMMSS(-wal..);
// the returned name, or empty when the rename failed (the file is then left alone).
std::string MoveAside(const std::string& path, const std::string& label) {
  std::string base = path + "." + label + "-" + LocalStamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    Log::Error("store: cannot move " + path + " aside: " + ec.message());
    return "";
  }
  for (const char* side : kSideFiles) {
    if (fs::exists(path + side, ec)) fs::rename(path + side, target + side, ec);
  }
  return target;
}

// Removes an empty file that a failed open made where there was none (a full disk), and its
// side files, so the next start does not find a store that never held anything.
void RemoveEmptyFile(const std::string& path) {
  std::error_code ec;
  if (fs::file_size(path, ec) != 0 || ec) return;
  fs::remove(path, ec);
  for (const char* side : kSideFiles) fs::remove(path + side, ec);
}

void Put(KeyValueStore& store, const std::string& key, const StoreValue& value) {
  if (const int* i = std::get_if<int>(&value))
    store.SetInt(key, *i);
  else if (const float* f = std::get_if<float>(&value))
    store.SetFloat(key, *f);
  else
    store.SetString(key, std::get<std::string>(value));
}

std::unique_ptr<KeyValueStore> MemorySession(const std::string& why, Values values = {}) {
  Log::Error("store: " + why + "; progress is kept in memory for this session only");
  return std::make_unique<MemoryStore>(std::move(values));
}

// A data directory the game cannot write: the saved progress is shown if the file reads.
std::unique_ptr<KeyValueStore> ReadOnlySession(const std::string& dir, const std::string& path) {
  const std::string why = "the data directory " + dir + " is not writable";
  std::error_code ec;
  if (!fs::exists(path, ec)) return MemorySession(why);
  OpenResult r = TryOpenWaiting(path, true);
  if ((r.kind == OpenResult::ReadOnly || r.kind == OpenResult::Newer) && r.values)
    return MemorySession(why + "; the saved progress in " + path + " is read", std::move(*r.values));
  return MemorySession(why + " and " + path + " cannot be read (" + r.reason + ")");
}

}  // namespace

struct SqliteStore::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* del = nullptr;
  ~Statements() {
    for (sqlite3_stmt* s : {get, put, has, del}) sqlite3_finalize(s);
  }
};

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return MemorySession("the data directory " + dir + " is missing");
  std::string path = dir + "/" + kFileName;
  if (access(dir.c_str(), W_OK) != 0) return ReadOnlySession(dir, path);

  bool existed = fs::exists(path, ec);
  OpenResult r = TryOpenWaiting(path, false);
  std::optional<Values> kept;
  if (r.kind == OpenResult::Corrupt || r.kind == OpenResult::Foreign) {
    const bool corrupt = r.kind == OpenResult::Corrupt;
    const std::string what =
        path + (corrupt ? " is corrupt (" : " is not a store of this game (") + r.reason + ")";
    if (corrupt) kept = std::move(r.values);
    std::string aside = MoveAside(path, corrupt ? "corrupt" : "foreign");
    if (aside.empty()) return MemorySession(what, kept.value_or(Values{}));
    Log::Error("store: " + what + "; moved aside to " + aside + " and starting a fresh store" +
               (kept ? " with the " + std::to_string(kept->size()) + " values that still read" : ""));
    existed = false;
    r = TryOpenWaiting(path, false);
  }
  if (r.kind == OpenResult::Newer) {
    Log::Error("store: " + path + " was written by a newer version of the game (" + r.reason +
               "); refused read-only rather than overwritten: its values are readable, changes "
               "are kept in memory for this session only");
    return std::make_unique<MemoryStore>(r.values.value_or(Values{}));
  }
  if (r.kind == OpenResult::ReadOnly)
    return MemorySession(path + " is read-only; its saved progress is read", r.values.value_or(Values{}));
  if (r.kind != OpenResult::Ok) {
    // A busy file is another process's, which may be setting it up this moment.
    if (!existed && !IsBusy(r.code)) RemoveEmptyFile(path);
    return MemorySession("cannot open " + path + " (" + r.reason + ")", kept.value_or(Values{}));
  }

  auto st = std::make_unique<Statements>();
  const std::pair<sqlite3_stmt**, const char*> sql[] = {
      {&st->get, "SELECT type, value FROM kv WHERE key = ?1"},
      {&st->put, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)"},
      {&st->has, "SELECT 1 FROM kv WHERE key = ?1"},
      {&st->del, "DELETE FROM kv WHERE key = ?1"},
  };
  for (auto [slot, text] : sql) {
    if (sqlite3_prepare_v3(r.db, text, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr) != SQLITE_OK) {
      std::string why = sqlite3_errmsg(r.db);
      st.reset();
      sqlite3_close_v2(r.db);
      return MemorySession("cannot prepare the store's statements (" + why + ")", kept.value_or(Values{}));
    }
  }
  std::unique_ptr<KeyValueStore> store(new SqliteStore(r.db, std::move(st)));
  if (kept) {
    store->Begin();
    for (const auto& [key, value] : *kept) Put(*store, key, value);
    store->Commit();
  }
  return store;
}

SqliteStore::SqliteStore(sqlite3* db, std::unique_ptr<Statements> st) : db_(db), st_(std::move(st)) {}

SqliteStore::~SqliteStore() {
  // A scope still open here never committed; closing the connection rolls it back.
  st_.reset();
  sqlite3_close_v2(db_);
}

std::optional<StoreValue> SqliteStore::Lookup(const std::string& key) {
  sqlite3_stmt* s = st_->get;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
  std::optional<StoreValue> v;
  int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    std::string why;
    v = DecodeStored(sqlite3_column_int64(s, 0), Cell(s, 1), &why);
    if (!v) Log::Error("store: " + key + " holds no readable value (" + why + "); reading the default");
  } else if (rc != SQLITE_DONE) {
    Log::Error("store: reading " + key + " failed: " + sqlite3_errmsg(db_));
  }
  sqlite3_reset(s);
  return v;
}

template <class T>
T SqliteStore::Get(const std::string& key, const T& def) {
  std::optional<StoreValue> v = Lookup(key);
  return ValueAs(key, v ? &*v : nullptr, def);
}

std::optional<StoreValue> SqliteStore::Read(const std::string& key) {
  return session_ ? session_->Read(key) : Lookup(key);
}

int SqliteStore::GetInt(const std::string& key, int def) {
  return session_ ? session_->GetInt(key, def) : Get(key, def);
}

float SqliteStore::GetFloat(const std::string& key, float def) {
  return session_ ? session_->GetFloat(key, def) : Get(key, def);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& def) {
  return session_ ? session_->GetString(key, def) : Get(key, def);
}

bool SqliteStore::Step(sqlite3_stmt* s, const std::string& what) {
  // Outside a scope the statement is its own transaction: on disk when step returns.
  bool ok = sqlite3_step(s) == SQLITE_DONE;
  if (!ok) Degrade(what + " failed: " + sqlite3_errmsg(db_));
  sqlite3_reset(s);
  return ok;
}

void SqliteStore::SetInt(const std::string& key, int value) {
  if (!session_) {
    sqlite3_stmt* s = BindPut(key, kStoredInt);
    sqlite3_bind_int(s, 3, value);
    if (Step(s, "writing " + key)) return Journal(kSet, key, value);
  }
  session_->SetInt(key, value);
}

void SqliteStore::SetFloat(const std::string& key, float value) {
  if (!session_) {
    sqlite3_stmt* s = BindPut(key, kStoredFloat);
    sqlite3_bind_double(s, 3, value);
    if (Step(s, "writing " + key)) return Journal(kSet, key, value);
  }
  session_->SetFloat(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  if (!session_) {
    sqlite3_stmt* s = BindPut(key, kStoredString);
    sqlite3_bind_text(s, 3, value.data(), int(value.size()), SQLITE_STATIC);
    if (Step(s, "writing " + key)) return Journal(kSet, key, value);
  }
  session_->SetString(key, value);
}

int SqliteStore::AddInt(const std::string& key, int delta, int lo, int hi) {
  // The outermost scope takes the file's write lock at Begin, so no other writer can come
  // between the read and the write.
  Begin();
  const int value = AddClamped(GetInt(key, 0), delta, lo, hi);
  SetInt(key, value);
  Commit();
  return value;
}

sqlite3_stmt* SqliteStore::BindPut(const std::string& key, int type) {
  sqlite3_stmt* s = st_->put;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(s, 2, type);
  return s;
}

bool SqliteStore::HasKey(const std::string& key) {
  if (session_) return session_->HasKey(key);
  sqlite3_stmt* s = st_->has;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
  int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Log::Error("store: reading " + key + " failed: " + sqlite3_errmsg(db_));
  sqlite3_reset(s);
  return rc == SQLITE_ROW;
}

void SqliteStore::DeleteKey(const std::string& key) {
  if (!session_) {
    sqlite3_stmt* s = st_->del;
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (Step(s, "deleting " + key)) return Journal(kDelete, key);
  }
  session_->DeleteKey(key);
}

void SqliteStore::DeleteAll() {
  if (!session_ && Exec("DELETE FROM kv", "clearing the store")) return Journal(kClear);
  session_->DeleteAll();
}

bool SqliteStore::Exec(const char* sql, const char* what) {
  std::string error;
  if (ExecOn(db_, sql, error)) return true;
  Degrade(std::string(what) + " failed: " + error);
  return false;
}

// The outermost scope is an immediate transaction, so the write lock is taken at Begin and
// the scope's writes cannot meet a busy file halfway; inner scopes are savepoints. Only the
// outermost Commit reaches the disk; a Rollback undoes its own scope.
void SqliteStore::Begin() {
  if (!session_ && Exec(depth_ == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT scope", "opening a transaction")) {
    ++depth_;
    return Journal(kBegin);
  }
  session_->Begin();
}

void SqliteStore::Commit() {
  if (session_) return session_->Commit();
  if (depth_ == 0) {
    Log::Error("store: Commit without Begin ignored");
    return;
  }
  if (Exec(depth_ == 1 ? "COMMIT" : "RELEASE scope", "committing a transaction")) {
    --depth_;
    if (depth_ > 0) return Journal(kCommit);
    journal_.clear();
    if (CommitHook()) CommitHook()();
    return;
  }
  session_->Commit();
}

void SqliteStore::Rollback() {
  if (session_) return session_->Rollback();
  if (depth_ == 0) {
    Log::Error("store: Rollback without Begin ignored");
    return;
  }
  if (Exec(depth_ == 1 ? "ROLLBACK" : "ROLLBACK TO scope; RELEASE scope", "rolling back a transaction")) {
    --depth_;
    return depth_ == 0 ? journal_.clear() : Journal(kRollback);
  }
  session_->Rollback();
}

void SqliteStore::Journal(int kind, const std::string& key, StoreValue value) {
  if (depth_ > 0)
    journal_.push_back({kind, key, std::move(value)});
  else if (CommitHook())
    CommitHook()();
}

std::function<void()>& SqliteStore::CommitHook() {
  static std::function<void()> hook;
  return hook;
}

void SqliteStore::SetCommitHook(std::function<void()> hook) { CommitHook() = std::move(hook); }

void SqliteStore::Degrade(const std::string& why) {
  // A failed statement may already have ended the transaction; either way the file now
  // holds the last commit, and the scopes' calls are replayed over it.
  if (depth_ > 0 && !sqlite3_get_autocommit(db_)) {
    std::string ignored;
    ExecOn(db_, "ROLLBACK", ignored);
  }
  session_ = std::make_unique<MemoryStore>(Rows(db_).value_or(Values{}));
  for (const Call& c : journal_) {
    switch (c.kind) {
      case kBegin:
        session_->Begin();
        break;
      case kCommit:
        session_->Commit();
        break;
      case kRollback:
        session_->Rollback();
        break;
      case kDelete:
        session_->DeleteKey(c.key);
        break;
      case kClear:
        session_->DeleteAll();
        break;
      case kSet:
        Put(*session_, c.key, c.value);
        break;
    }
  }
  journal_.clear();
  depth_ = 0;
  Log::Error("store: " + why + "; progress is kept in memory for the rest of this session");
}

bool SqliteStore::persistent() const { return !session_; }

std::unique_ptr<KeyValueStore> OpenDefaultStore() {
  // A directory that exists but cannot be written still shows what it holds.
  std::error_code ec;
  if (!Paths::EnsureDataDir() && !fs::is_directory(Paths::DataDir(), ec))
    return MemorySession("the data directory " + Paths::DataDir() + " cannot be used");
  return SqliteStore::Open(Paths::DataDir());
}

}  // namespace engine
