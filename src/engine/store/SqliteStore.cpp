#include "engine/store/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/store/MemoryStore.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The type column of a row: which Get reads it back.
enum ValueType { kInt = 1, kFloat = 2, kString = 3 };

// The calls a scope's journal records.
enum CallKind { kBegin, kSet, kDelete, kClear, kCommit, kRollback };

// The files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

bool IsCorruption(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What trying the file gave.
struct OpenResult {
  enum Kind { Ok, Corrupt, Newer, Failed } kind = Failed;
  sqlite3* db = nullptr;
  std::string reason;
  std::map<std::string, MemoryStore::Value> values;  // Newer: what the file holds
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

// Every row the connection sees (its own open scope included) that this build can read.
std::optional<std::map<std::string, MemoryStore::Value>> Rows(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr) != SQLITE_OK)
    return std::nullopt;
  std::map<std::string, MemoryStore::Value> values;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0));
    switch (sqlite3_column_int(st, 1)) {
      case kInt:
        values[key] = sqlite3_column_int(st, 2);
        break;
      case kFloat:
        values[key] = static_cast<float>(sqlite3_column_double(st, 2));
        break;
      case kString: {
        const unsigned char* t = sqlite3_column_text(st, 2);
        values[key] =
            t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 2)) : std::string();
        break;
      }
      default:
        break;  // a type this build does not know
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return std::nullopt;
  return values;
}

// Everything a file of a newer layout holds that this build can still make sense of, through
// a read-only connection: it sees what the journal holds but never writes the file back.
std::map<std::string, MemoryStore::Value> ReadAll(const std::string& path) {
  sqlite3* db = nullptr;
  std::optional<std::map<std::string, MemoryStore::Value>> values;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) values = Rows(db);
  if (!values) Log::Error(std::string("store: cannot read the newer store's values: ") + sqlite3_errmsg(db));
  sqlite3_close_v2(db);
  return values ? std::move(*values) : std::map<std::string, MemoryStore::Value>();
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

// Opens path as in TryOpen. With inspectOnly the file is opened immutable: nothing beside it
// is read, created or deleted, so a damaged file and its journal are found as they were.
OpenResult TryOpen(const std::string& path, bool inspectOnly = false) {
  OpenResult r;
  sqlite3* db = nullptr;
  int rc = inspectOnly
               ? sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
               : sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](OpenResult::Kind kind, std::string reason) {
    sqlite3_close_v2(db);
    r.kind = kind;
    r.reason = std::move(reason);
    return r;
  };
  if (rc != SQLITE_OK) return fail(OpenResult::Failed, sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);

  // The first read of the file tells a database from anything else.
  std::optional<std::string> version = PragmaText(db, "PRAGMA user_version", rc);
  if (!version) return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
  std::optional<std::string> check = PragmaText(db, "PRAGMA integrity_check(1)", rc);
  if (!check) return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
  if (*check != "ok") return fail(OpenResult::Corrupt, "integrity check: " + *check);

  int fileVersion = std::atoi(version->c_str());
  if (fileVersion > SqliteStore::kSchemaVersion) {
    sqlite3_close_v2(db);
    db = nullptr;
    r.values = ReadAll(path);
    return fail(OpenResult::Newer, "schema version " + *version);
  }
  if (inspectOnly) return fail(OpenResult::Ok, "");
  if (sqlite3_db_readonly(db, "main") == 1) return fail(OpenResult::Failed, "file is read-only");

  std::string error;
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
  r.kind = OpenResult::Ok;
  r.db = db;
  return r;
}

// Renames the database and its side files to store.sqlite.corrupt-YYYYMMDD-HHMMSS(-wal..);
// the returned name, or empty when the rename failed (the file is then left alone).
std::string MoveAside(const std::string& path) {
  std::string base = path + ".corrupt-" + LocalStamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    Log::Error("store: cannot move the corrupt " + path + " aside: " + ec.message());
    return "";
  }
  for (const char* side : kSideFiles) {
    if (fs::exists(path + side, ec)) fs::rename(path + side, target + side, ec);
  }
  return target;
}

std::unique_ptr<KeyValueStore> MemorySession(const std::string& why) {
  Log::Error("store: " + why + "; progress is kept in memory for this session only");
  return std::make_unique<MemoryStore>();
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
  if (access(dir.c_str(), W_OK) != 0) return MemorySession("the data directory " + dir + " is not writable");

  std::string path = dir + "/" + kFileName;
  // Look at an existing file before anything touches its journal; then open it for real,
  // which also checks what the journal adds.
  std::error_code sizeEc;
  bool existing = fs::file_size(path, sizeEc) > 0 && !sizeEc;
  OpenResult r;
  r.kind = OpenResult::Ok;
  if (existing) r = TryOpen(path, true);
  if (r.kind == OpenResult::Ok) r = TryOpen(path);
  if (r.kind == OpenResult::Corrupt) {
    std::string aside = MoveAside(path);
    if (aside.empty()) return MemorySession(path + " is corrupt (" + r.reason + ")");
    Log::Error("store: " + path + " is corrupt (" + r.reason + "); moved aside to " + aside +
               " and starting a fresh store");
    r = TryOpen(path);
  }
  if (r.kind == OpenResult::Newer) {
    Log::Error("store: " + path + " was written by a newer version of the game (" + r.reason +
               "); refused read-only rather than overwritten: its values are readable, changes "
               "are kept in memory for this session only");
    return std::make_unique<MemoryStore>(std::move(r.values));
  }
  if (r.kind != OpenResult::Ok) return MemorySession("cannot open " + path + " (" + r.reason + ")");

  auto st = std::make_unique<Statements>();
  const std::pair<sqlite3_stmt**, const char*> sql[] = {
      {&st->get, "SELECT value FROM kv WHERE key = ?1 AND type = ?2"},
      {&st->put, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)"},
      {&st->has, "SELECT 1 FROM kv WHERE key = ?1"},
      {&st->del, "DELETE FROM kv WHERE key = ?1"},
  };
  for (auto [slot, text] : sql) {
    if (sqlite3_prepare_v3(r.db, text, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr) != SQLITE_OK) {
      std::string why = sqlite3_errmsg(r.db);
      st.reset();
      sqlite3_close_v2(r.db);
      return MemorySession("cannot prepare the store's statements (" + why + ")");
    }
  }
  return std::unique_ptr<KeyValueStore>(new SqliteStore(r.db, std::move(st)));
}

SqliteStore::SqliteStore(sqlite3* db, std::unique_ptr<Statements> st) : db_(db), st_(std::move(st)) {}

SqliteStore::~SqliteStore() {
  // A scope still open here never committed; closing the connection rolls it back.
  st_.reset();
  sqlite3_close_v2(db_);
}

bool SqliteStore::Find(const std::string& key, int type) {
  sqlite3_stmt* s = st_->get;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(s, 2, type);
  int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Log::Error("store: reading " + key + " failed: " + sqlite3_errmsg(db_));
  return rc == SQLITE_ROW;
}

int SqliteStore::GetInt(const std::string& key, int def) {
  if (session_) return session_->GetInt(key, def);
  int v = Find(key, kInt) ? sqlite3_column_int(st_->get, 0) : def;
  sqlite3_reset(st_->get);
  return v;
}

float SqliteStore::GetFloat(const std::string& key, float def) {
  if (session_) return session_->GetFloat(key, def);
  float v = Find(key, kFloat) ? float(sqlite3_column_double(st_->get, 0)) : def;
  sqlite3_reset(st_->get);
  return v;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& def) {
  if (session_) return session_->GetString(key, def);
  std::string v = def;
  if (Find(key, kString)) {
    const unsigned char* t = sqlite3_column_text(st_->get, 0);
    v.assign(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st_->get, 0));
  }
  sqlite3_reset(st_->get);
  return v;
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
    sqlite3_stmt* s = BindPut(key, kInt);
    sqlite3_bind_int(s, 3, value);
    if (Step(s, "writing " + key)) return Journal(kSet, key, value);
  }
  session_->SetInt(key, value);
}

void SqliteStore::SetFloat(const std::string& key, float value) {
  if (!session_) {
    sqlite3_stmt* s = BindPut(key, kFloat);
    sqlite3_bind_double(s, 3, value);
    if (Step(s, "writing " + key)) return Journal(kSet, key, value);
  }
  session_->SetFloat(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  if (!session_) {
    sqlite3_stmt* s = BindPut(key, kString);
    sqlite3_bind_text(s, 3, value.data(), int(value.size()), SQLITE_STATIC);
    if (Step(s, "writing " + key)) return Journal(kSet, key, value);
  }
  session_->SetString(key, value);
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
    return depth_ == 0 ? journal_.clear() : Journal(kCommit);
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

void SqliteStore::Journal(int kind, const std::string& key, MemoryStore::Value value) {
  if (depth_ > 0) journal_.push_back({kind, key, std::move(value)});
}

void SqliteStore::Degrade(const std::string& why) {
  // A failed statement may already have ended the transaction; either way the file now
  // holds the last commit, and the scopes' calls are replayed over it.
  if (depth_ > 0 && !sqlite3_get_autocommit(db_)) {
    std::string ignored;
    ExecOn(db_, "ROLLBACK", ignored);
  }
  session_ = std::make_unique<MemoryStore>(Rows(db_).value_or(std::map<std::string, MemoryStore::Value>{}));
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
        if (const int* i = std::get_if<int>(&c.value))
          session_->SetInt(c.key, *i);
        else if (const float* f = std::get_if<float>(&c.value))
          session_->SetFloat(c.key, *f);
        else
          session_->SetString(c.key, std::get<std::string>(c.value));
        break;
    }
  }
  journal_.clear();
  depth_ = 0;
  Log::Error("store: " + why + "; progress is kept in memory for the rest of this session");
}

bool SqliteStore::persistent() const { return !session_; }

std::unique_ptr<KeyValueStore> OpenDefaultStore() {
  if (!Paths::EnsureDataDir())
    return MemorySession("the data directory " + Paths::DataDir() + " cannot be used");
  return SqliteStore::Open(Paths::DataDir());
}

}  // namespace engine
