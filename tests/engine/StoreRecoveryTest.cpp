// The store never crashes and never throws away what it can still read. A file is opened
// as SQLite recovers it (a cut-short checkpoint replayed, a hot rollback journal rolled
// back); only a file that still fails its check afterwards is moved aside under a
// timestamped name, and the rows its table still reads go into the fresh store. Another
// program's database is moved aside too. A file of a newer version, or one that cannot be
// written, is only read. Each case says so in the log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>

#include "StoreFiles.h"
#include "engine/core/Random.h"
#include "engine/device/Paths.h"
#include "engine/store/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using namespace store_files;
using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int kRows = 400;

// The progress the fixtures save: enough rows to span many pages, so damage can hit one
// structure of the file and spare another.
void SaveProgress(KeyValueStore& s, const std::string& tag = "") {
  s.Begin();
  s.SetInt("Coin", 1234);
  s.SetFloat("MusicVol", 0.2f);
  s.SetString("OwnNick", "Viper" + tag);
  for (int i = 0; i < kRows; ++i)
    s.SetString("TaskItem_" + std::to_string(i), std::string(200, char('a' + i % 26)) + tag);
  s.Commit();
}

// "" when the store holds the saved progress, else the first difference.
std::string MissingProgress(KeyValueStore& s) {
  if (s.GetInt("Coin") != 1234) return "Coin is " + std::to_string(s.GetInt("Coin"));
  if (s.GetFloat("MusicVol") != 0.2f) return "MusicVol is " + std::to_string(s.GetFloat("MusicVol"));
  if (s.GetString("OwnNick") != "Viper") return "OwnNick is " + s.GetString("OwnNick");
  for (int i = 0; i < kRows; ++i)
    if (s.GetString("TaskItem_" + std::to_string(i)) != std::string(200, char('a' + i % 26)))
      return "TaskItem_" + std::to_string(i) + " differs";
  return "";
}

void SaveStore(const TempDir& dir, const std::string& tag = "") {
  auto s = SqliteStore::Open(dir.path());
  ASSERT_TRUE(s->persistent());
  SaveProgress(*s, tag);
}

// A plain SQLite connection, for building files the way SQLite leaves them.
class Connection {
 public:
  explicit Connection(const std::string& path, const char* uriQuery = nullptr) {
    std::string name = uriQuery ? "file:" + path + "?" + uriQuery : path;
    int flags =
        uriQuery ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    EXPECT_EQ(sqlite3_open_v2(name.c_str(), &db_, flags, nullptr), SQLITE_OK);
  }
  ~Connection() { sqlite3_close_v2(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  void Exec(const std::string& sql) {
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK)
        << sql << ": " << (msg ? msg : "");
    sqlite3_free(msg);
  }
  // The first column of the first row as text ("" when none, the error when it fails).
  std::string Text(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
      out = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    return out;
  }
  // Closing leaves the write-ahead journal as it is: nothing copied into the file.
  void KeepJournalOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

uint32_t BigEndian(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
         uint32_t(uint8_t(b[at + 2])) << 8 | uint8_t(b[at + 3]);
}

// What SQLite's check says of the database file alone, its journals ignored.
std::string IntegrityOfTheFileAlone(const std::string& path) {
  return Connection(path, "immutable=1").Text("PRAGMA integrity_check(1)");
}

// The old progress checkpointed into the file, the saved progress committed in the
// write-ahead journal beside it, and a checkpoint killed after it copied the lower half of
// the journal's pages into the file (a checkpoint copies in page order). The file alone is
// now neither the old nor the new state.
void CheckpointCutShort(const TempDir& dir) {
  SaveStore(dir, "-old");
  const std::string path = dir / "store.sqlite";
  {
    Connection holder(path);  // keeps the store's close from being the last, which checkpoints
    holder.Exec("SELECT count(*) FROM kv");
    holder.KeepJournalOnClose();
    SaveStore(dir);
  }
  const std::string wal = ReadFile(path + "-wal");
  const uint32_t pageSize = BigEndian(wal, 8);
  ASSERT_GT(pageSize, 0u);
  std::map<uint32_t, std::string> pages;  // the last frame of each page
  for (size_t at = 32; at + 24 + pageSize <= wal.size(); at += 24 + pageSize)
    pages[BigEndian(wal, at)] = wal.substr(at + 24, pageSize);
  ASSERT_GE(pages.size(), 4u);
  std::fstream db(path, std::ios::binary | std::ios::in | std::ios::out);
  size_t copied = 0;
  for (const auto& [pgno, bytes] : pages) {
    if (copied++ == pages.size() / 2) break;
    db.seekp(std::streamoff(pgno - 1) * pageSize);
    db.write(bytes.data(), std::streamsize(bytes.size()));
  }
  db.close();
  fs::remove(path + "-shm");  // the killed process's index of the journal; SQLite rebuilds it
  EXPECT_NE(IntegrityOfTheFileAlone(path), "ok") << "the fixture must leave the file itself damaged";
}

// A writer in rollback-journal mode killed in the middle of a transaction whose pages had
// already spilled into the file: the file holds half a transaction, the hot journal beside
// it the pages as they were.
void HotRollbackJournal(const TempDir& dir) {
  TempDir writer;
  SaveStore(writer);
  const std::string path = writer / "store.sqlite";
  const std::string saved = ReadFile(path);
  Connection c(path);
  c.Exec("PRAGMA journal_mode=DELETE");
  c.Exec("PRAGMA cache_size=2");  // spill dirty pages into the file before the commit
  c.Exec("BEGIN");
  // Rows go and the rest grow, so pages split and merge: the spilled half of that is no
  // sound file by itself.
  c.Exec("DELETE FROM kv WHERE rowid % 3 = 0");
  c.Exec("UPDATE kv SET value = value || value WHERE type = 3");
  c.Exec("UPDATE kv SET value = 0 WHERE key = 'Coin'");
  // The files as a kill at this moment leaves them.
  fs::copy_file(path, dir / "store.sqlite");
  fs::copy_file(path + "-journal", dir / "store.sqlite-journal");
  c.Exec("ROLLBACK");
  EXPECT_NE(ReadFile(dir / "store.sqlite"), saved) << "no page spilled into the file";
  EXPECT_GT(fs::file_size(dir / "store.sqlite-journal"), 0u);
  EXPECT_NE(IntegrityOfTheFileAlone(dir / "store.sqlite"), "ok")
      << "the fixture must leave the file itself damaged";
}

// The table's pages are sound; the key index's root page is overwritten.
void IndexOnlyDamage(const TempDir& dir) {
  SaveStore(dir);
  const std::string path = dir / "store.sqlite";
  int root = 0, pageSize = 0;
  {
    Connection c(path);
    root =
        std::atoi(c.Text("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_kv_1'").c_str());
    pageSize = std::atoi(c.Text("PRAGMA page_size").c_str());
  }
  ASSERT_GT(root, 1);
  std::fstream db(path, std::ios::binary | std::ios::in | std::ios::out);
  db.seekp(std::streamoff(root - 1) * pageSize);
  const std::string junk(size_t(pageSize), char(0xA5));
  db.write(junk.data(), pageSize);
}

// A database of another program, with or without a layout version of its own.
std::function<void(const TempDir&)> ForeignDatabase(int version) {
  return [version](const TempDir& dir) {
    Connection c(dir / "store.sqlite");
    c.Exec("CREATE TABLE accounts(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO accounts VALUES(1, 'ann')");
    c.Exec("PRAGMA user_version=" + std::to_string(version));
  };
}

// Bytes that are not a sound database, with a stale journal beside them.
std::function<void(const TempDir&)> Garbage(std::function<std::string(const TempDir&)> bytes) {
  return [bytes](const TempDir& dir) {
    const std::string b = bytes(dir);
    std::error_code ec;
    for (const char* side : {"", "-wal", "-shm"}) fs::remove(dir / ("store.sqlite" + std::string(side)), ec);
    WriteFile(dir / "store.sqlite", b);
    WriteFile(dir / "store.sqlite-wal", "stale journal of the damaged file");
  };
}

std::string SavedFile(const TempDir& dir) {
  SaveStore(dir);
  EXPECT_FALSE(fs::exists(dir / "store.sqlite-wal"));
  return ReadFile(dir / "store.sqlite");
}

std::string LocalStamp(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// YYYYMMDD-HHMMSS
bool IsStamp(const std::string& s) {
  if (s.size() != 15 || s[8] != '-') return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (i != 8 && !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

enum class Outcome {
  Recovered,            // every saved value, nothing moved aside
  Fresh,                // an empty store in place, nothing moved aside
  MovedAside,           // moved aside as corrupt, a fresh empty store
  MovedAsideKeepsRows,  // moved aside as corrupt, the fresh store has every saved value
  MovedAsideAsForeign,  // moved aside as another program's, a fresh empty store
};

struct DamagedFile {
  const char* name;
  std::function<void(const TempDir&)> make;  // leaves store.sqlite (and journals) in the dir
  Outcome outcome;
};

class StoreDamagedFile : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(StoreDamagedFile, OpensAsSQLiteRecoversItAndMovesAsideOnlyWhatStaysDamaged) {
  TempDir dir;
  GetParam().make(dir);
  if (HasFatalFailure()) return;
  const std::string damaged = ReadFile(dir / "store.sqlite");
  const std::string journal = ReadFile(dir / "store.sqlite-wal");

  LogCapture log;
  const std::string before = LocalStamp(std::time(nullptr));
  auto store = SqliteStore::Open(dir.path());
  const std::string after = LocalStamp(std::time(nullptr));
  ASSERT_TRUE(store->persistent());
  const std::vector<std::string> aside = MovedAside(dir.path());
  const Outcome outcome = GetParam().outcome;

  if (outcome == Outcome::Recovered || outcome == Outcome::Fresh) {
    EXPECT_TRUE(aside.empty()) << aside[0];
    for (const auto& line : log.lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
  } else {
    // Exactly one file moved aside, named after what it is and the local time of the move,
    // with the bytes that were there; a journal beside it went with it.
    ASSERT_EQ(aside.size(), 1u);
    const std::string label = outcome == Outcome::MovedAsideAsForeign ? "foreign-" : "corrupt-";
    ASSERT_EQ(aside[0].rfind("store.sqlite." + label, 0), 0u) << aside[0];
    const std::string stamp = aside[0].substr(std::strlen("store.sqlite.") + label.size());
    ASSERT_TRUE(IsStamp(stamp)) << aside[0];
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(ReadFile(dir / aside[0]), damaged);
    if (!journal.empty()) {
      EXPECT_EQ(ReadFile(dir / (aside[0] + "-wal")), journal);
    }
    EXPECT_TRUE(log.Has(Log::Level::Error,
                        {outcome == Outcome::MovedAsideAsForeign ? "not a store of this game" : "corrupt",
                         aside[0], "fresh store"}));
  }
  if (outcome == Outcome::Recovered || outcome == Outcome::MovedAsideKeepsRows) {
    EXPECT_EQ(MissingProgress(*store), "");
  } else {
    EXPECT_FALSE(store->HasKey("Coin"));
    EXPECT_FALSE(store->HasKey("TaskItem_1"));
  }
  if (outcome == Outcome::MovedAsideKeepsRows) {
    EXPECT_TRUE(log.Has(Log::Level::Error, {std::to_string(kRows + 3) + " values that still read"}));
  }

  // The store in place is sound on the next start too.
  store->SetInt("Extra", 9);
  store.reset();
  store = SqliteStore::Open(dir.path());
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->GetInt("Extra"), 9);
  EXPECT_EQ(MovedAside(dir.path()).size(), aside.size());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreDamagedFile,
    ::testing::Values(
        DamagedFile{"CheckpointCutShort", CheckpointCutShort, Outcome::Recovered},
        DamagedFile{"HotRollbackJournal", HotRollbackJournal, Outcome::Recovered},
        DamagedFile{"EmptyFile", [](const TempDir& dir) { WriteFile(dir / "store.sqlite", ""); },
                    Outcome::Fresh},
        DamagedFile{"IndexOnlyDamage", IndexOnlyDamage, Outcome::MovedAsideKeepsRows},
        DamagedFile{"ForeignDatabase", ForeignDatabase(0), Outcome::MovedAsideAsForeign},
        DamagedFile{"ForeignDatabaseOfLayoutOne", ForeignDatabase(1), Outcome::MovedAsideAsForeign},
        // A layout number beyond this build's is a newer store only when it has the store's table.
        DamagedFile{"ForeignDatabaseOfAHighLayout", ForeignDatabase(7), Outcome::MovedAsideAsForeign},
        // SQLite's own statistics table is no sign of another program.
        DamagedFile{"StoreWithStatistics",
                    [](const TempDir& dir) {
                      SaveStore(dir);
                      Connection(dir / "store.sqlite").Exec("ANALYZE");
                    },
                    Outcome::Recovered},
        DamagedFile{"RandomBytes", Garbage([](const TempDir&) {
                      Rng rng(77);
                      std::string b(8192, '\0');
                      for (char& c : b) c = char(rng.Next());
                      return b;
                    }),
                    Outcome::MovedAside},
        DamagedFile{"TextFile",
                    Garbage([](const TempDir&) { return std::string("Coin=120\nOwnNick=Viper\n"); }),
                    Outcome::MovedAside},
        DamagedFile{"TruncatedDatabase", Garbage([](const TempDir& dir) {
                      std::string db = SavedFile(dir);
                      return db.substr(0, db.size() / 2);
                    }),
                    Outcome::MovedAside},
        DamagedFile{"DatabaseWithScrambledPages", Garbage([](const TempDir& dir) {
                      std::string db = SavedFile(dir);
                      // Keep the header page, overwrite the b-tree pages after it.
                      for (size_t i = 4096; i < db.size(); i += 7) db[i] = char(0xA5);
                      return db;
                    }),
                    Outcome::MovedAside}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreDamagedFile, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempDir dir;
  WriteFile(dir / "store.sqlite", "first damaged file");
  SqliteStore::Open(dir.path());
  WriteFile(dir / "store.sqlite", "second damaged file");
  SqliteStore::Open(dir.path());
  EXPECT_EQ(MovedAside(dir.path()).size(), 2u);
}

// Patches the schema version in the header of a closed store file (big-endian at byte 60).
void SetFileSchemaVersion(const std::string& path, uint32_t version) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(60);
  const char bytes[4] = {char(version >> 24), char(version >> 16), char(version >> 8), char(version)};
  f.write(bytes, 4);
}

TEST(StoreNewerSchema, IsReadButNeverOverwritten) {
  TempDir dir;
  {
    auto s = SqliteStore::Open(dir.path());
    s->SetInt("Coin", 500);
    s->SetFloat("MusicVol", 0.2f);
    s->SetString("OwnNick", "Viper");
  }
  SetFileSchemaVersion(dir / "store.sqlite", SqliteStore::kSchemaVersion + 1);
  const std::string file = ReadFile(dir / "store.sqlite");

  LogCapture log;
  {
    auto s = SqliteStore::Open(dir.path());
    EXPECT_FALSE(s->persistent());
    EXPECT_EQ(s->GetInt("Coin"), 500);
    EXPECT_EQ(s->GetFloat("MusicVol"), 0.2f);
    EXPECT_EQ(s->GetString("OwnNick"), "Viper");
    s->SetInt("Coin", 20);  // kept for the session only
    EXPECT_EQ(s->GetInt("Coin"), 20);
  }
  EXPECT_TRUE(log.Has(Log::Level::Error, {"newer version", "read-only"}));
  EXPECT_EQ(ReadFile(dir / "store.sqlite"), file);
  EXPECT_EQ(SqliteStore::Open(dir.path())->GetInt("Coin"), 500);
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos);
}

// Processes that open one new folder at the same moment all get the file: the one that
// switches it to the write-ahead journal holds it alone for that moment, and the others
// wait rather than fall back to memory (or remove the file it is setting up).
TEST(StoreConcurrentOpen, ProcessesSettingUpOneNewFileAllKeepIt) {
  constexpr int kRounds = 12, kProcesses = 6;
  for (int round = 0; round < kRounds; ++round) {
    TempDir dir;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
      pid_t pid = fork();
      if (pid == 0) {
        close(go[1]);
        char c;
        if (read(go[0], &c, 1) != 0) _exit(3);  // every child starts when the pipe closes
        auto s = SqliteStore::Open(dir.path());
        s->SetInt("Child" + std::to_string(p), p + 1);
        _exit(s->persistent() ? 0 : 1);
      }
      children.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    for (pid_t pid : children) {
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    auto s = SqliteStore::Open(dir.path());
    for (int p = 0; p < kProcesses; ++p)
      EXPECT_EQ(s->GetInt("Child" + std::to_string(p)), p + 1) << "round " << round;
  }
}

// Directories the store cannot use: each gives a memory session and an error line.
TEST(StoreUnusableDirectory, MissingDirectoryGivesAMemorySession) {
  TempDir dir;
  LogCapture log;
  auto s = SqliteStore::Open(dir / "not-made");
  EXPECT_FALSE(s->persistent());
  s->SetInt("Coin", 3);
  EXPECT_EQ(s->GetInt("Coin"), 3);
  EXPECT_TRUE(log.Has(Log::Level::Error, {"not-made", "missing", "memory"}));
}

TEST(StoreUnusableDirectory, DirectoryWhereNoFileCanBeMadeGivesAMemorySession) {
  // Not even root may create files in /proc/self, so this runs for every user.
  LogCapture log;
  auto s = SqliteStore::Open("/proc/self");
  EXPECT_FALSE(s->persistent());
  EXPECT_TRUE(log.Has(Log::Level::Error, {"/proc/self", "memory"}));
}

// A folder or file the game cannot write still shows what it saved: the file is only read,
// writes stay in memory. Checked as an unprivileged user, whom the permissions stop (root's
// writes go through anyway).
struct ReadOnlyCase {
  const char* name;
  mode_t dirMode, fileMode;
  const char* logged;  // what the log line says of it
  bool asDataDir;      // opened as the program does, through the data directory
};

class StoreReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(StoreReadOnly, ShowsTheSavedProgressAndKeepsWritesInMemory) {
  TempDir dir;
  SaveStore(dir);
  const std::string file = ReadFile(dir / "store.sqlite");
  ASSERT_EQ(chmod(dir.path().c_str(), GetParam().dirMode), 0);
  ASSERT_EQ(chmod((dir / "store.sqlite").c_str(), GetParam().fileMode), 0);
  EXPECT_EQ(InChild(
                [&] {
                  LogCapture log;
                  if (GetParam().asDataDir) Paths::SetDataDir(dir.path());
                  auto s = GetParam().asDataDir ? OpenDefaultStore() : SqliteStore::Open(dir.path());
                  if (s->persistent()) return std::string("the session claims to be saved");
                  if (std::string missing = MissingProgress(*s); !missing.empty()) return missing;
                  s->SetInt("Coin", 5);
                  if (s->GetInt("Coin") != 5) return std::string("a write is not kept for the session");
                  if (!log.Has(Log::Level::Error, {GetParam().logged, "saved progress", "memory"}))
                    return std::string("no line in the log");
                  return std::string();
                },
                true),
            "");
  EXPECT_EQ(ReadFile(dir / "store.sqlite"), file);
  EXPECT_TRUE(MovedAside(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Permissions, StoreReadOnly,
                         ::testing::Values(ReadOnlyCase{"Folder", 0555, 0644, "not writable", false},
                                           ReadOnlyCase{"DataDir", 0555, 0644, "not writable", true},
                                           // The folder is the player's, the file not theirs to write.
                                           ReadOnlyCase{"File", 0777, 0444, "read-only", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreReadOnly, AnEmptyFolderThatCannotBeWrittenGivesAMemorySession) {
  TempDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  EXPECT_EQ(InChild(
                [&] {
                  LogCapture log;
                  auto s = SqliteStore::Open(dir.path());
                  s->SetInt("Coin", 3);
                  if (s->persistent() || s->GetInt("Coin") != 3) return std::string("not a memory session");
                  if (!log.Has(Log::Level::Error, {"not writable", "memory"}))
                    return std::string("no line in the log");
                  return std::string();
                },
                true),
            "");
  EXPECT_FALSE(fs::exists(dir / "store.sqlite"));
}

TEST(StoreUnusableDirectory, DefaultStoreFallsBackWhenTheDataDirCannotBeMade) {
  const std::string saved = Paths::DataDir();
  Paths::SetDataDir("/proc/self/glowcoil-data");
  LogCapture log;
  auto s = OpenDefaultStore();
  Paths::SetDataDir(saved);
  EXPECT_FALSE(s->persistent());
  EXPECT_TRUE(log.Has(Log::Level::Error, {"/proc/self/glowcoil-data", "memory"}));
}

TEST(StoreDefault, OpensTheFileInTheDataDir) {
  TempDir dir;
  const std::string saved = Paths::DataDir();
  Paths::SetDataDir(dir / "nested/data");
  auto s = OpenDefaultStore();
  Paths::SetDataDir(saved);
  EXPECT_TRUE(s->persistent());
  s->SetInt("Coin", 1);
  EXPECT_TRUE(fs::exists(dir / "nested/data/store.sqlite"));
}

// Another process holding the file's write lock past the busy timeout makes a write fail
// at run time; the game goes on in memory with what it had seen, and the file keeps what it
// last committed.
class StoreWriteFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = SqliteStore::Open(dir_.path());
    game_->SetInt("Coin", 100);
    other_ = SqliteStore::Open(dir_.path());
    other_->Begin();  // takes the write lock and keeps it
  }
  TempDir dir_;
  std::unique_ptr<KeyValueStore> game_, other_;
};

TEST_F(StoreWriteFailure, AWriteTheFileRefusesMovesTheSessionToMemory) {
  LogCapture log;
  game_->SetInt("Coin", 150);
  EXPECT_FALSE(game_->persistent());
  EXPECT_EQ(game_->GetInt("Coin"), 150);
  EXPECT_TRUE(log.Has(Log::Level::Error, {"writing Coin failed", "memory"}));
  game_->SetString("OwnNick", "Viper");
  EXPECT_EQ(game_->GetString("OwnNick"), "Viper");
  other_->Rollback();
  game_.reset();
  auto reopened = SqliteStore::Open(dir_.path());
  EXPECT_EQ(reopened->GetInt("Coin"), 100);
  EXPECT_FALSE(reopened->HasKey("OwnNick"));
}

TEST_F(StoreWriteFailure, AScopeThatCannotStartStaysAllOrNothingInMemory) {
  LogCapture log;
  game_->Begin();
  EXPECT_FALSE(game_->persistent());
  EXPECT_TRUE(log.Has(Log::Level::Error, {"opening a transaction failed", "memory"}));
  game_->SetInt("Coin", 40);
  game_->SetInt("Item", 1);
  game_->Rollback();
  EXPECT_EQ(game_->GetInt("Coin"), 100);
  EXPECT_FALSE(game_->HasKey("Item"));
  game_->Begin();
  game_->SetInt("Coin", 40);
  game_->SetInt("Item", 1);
  game_->Commit();
  EXPECT_EQ(game_->GetInt("Coin"), 40);
  EXPECT_EQ(game_->GetInt("Item"), 1);
}

// The file size limit stands in for a full disk; it is per process, so each case runs in a
// child, which ignores the signal the limit raises and sees the write fail instead.
void LimitFileSize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit full{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &full);
}

// A disk that fills up while a scope is open: the commit fails, the game keeps the scope's
// values in memory (and a later scope still rolls back), the file keeps its last commit.
TEST(StoreDiskFull, ACommitTheDiskRefusesKeepsTheScopeInMemory) {
  TempDir dir;
  EXPECT_EQ(InChild([&] {
              auto s = SqliteStore::Open(dir.path());
              s->SetInt("Coin", 100);
              s->Begin();
              s->SetInt("Coin", 40);
              s->Begin();  // an inner scope undone before the disk fills
              s->SetInt("Item", 99);
              s->SetInt("Extra", 5);
              s->Rollback();
              s->SetInt("Item", 1);
              s->SetString("Character", std::string(256 * 1024, 'x'));  // more than the disk has left
              std::error_code ec;
              LimitFileSize(std::max(fs::file_size(dir / "store.sqlite", ec),
                                     fs::file_size(dir / "store.sqlite-wal", ec)) +
                            4096);
              s->Commit();
              if (s->persistent()) return "the commit did not fail";
              if (s->GetInt("Coin") != 40 || s->GetInt("Item") != 1 || s->HasKey("Extra") ||
                  s->GetString("Character").size() != 256 * 1024)
                return "the committed scope's values are not in the session";
              s->Begin();
              s->SetInt("Coin", 0);
              s->Rollback();
              if (s->GetInt("Coin") != 40) return "a later scope did not roll back";
              LimitFileSize(RLIM_INFINITY);
              s.reset();
              auto reopened = SqliteStore::Open(dir.path());
              if (reopened->GetInt("Coin") != 100 || reopened->HasKey("Item")) return "the file changed";
              return "";
            }),
            "");
}

// A disk that fills while the file grows: a checkpoint is cut short when the file cannot
// grow, and later writes fail once the journal cannot either. The next start, with the disk
// still full, reads every acknowledged value and moves nothing aside; so does the start
// after space is freed.
TEST(StoreDiskFull, AStoreLeftByAFullDiskKeepsEveryAcknowledgedValue) {
  TempDir dir;
  constexpr rlim_t kDisk = 256 * 1024;
  constexpr int kValueBytes = 3000;
  int acknowledged = 0;
  // The child reports how many writes the store acknowledged as one byte per write.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_EQ(InChild([&] {
              close(fds[0]);
              auto s = SqliteStore::Open(dir.path());
              sqlite3* checkpointer = nullptr;
              sqlite3_open_v2((dir / "store.sqlite").c_str(), &checkpointer, SQLITE_OPEN_READWRITE, nullptr);
              sqlite3_exec(checkpointer, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
              LimitFileSize(kDisk);
              int checkpointsRefused = 0;
              for (int i = 1; s->persistent() && i < 1000; ++i) {
                s->SetString("TaskItem_" + std::to_string(i), std::string(kValueBytes, char('a' + i % 26)));
                if (!s->persistent()) break;
                if (write(fds[1], "+", 1) != 1) return "pipe";
                // Checkpoint often, so the file grows and meets the full disk mid-checkpoint.
                checkpointsRefused +=
                    sqlite3_wal_checkpoint_v2(checkpointer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                              nullptr) != SQLITE_OK;
              }
              close(fds[1]);
              if (s->persistent()) return "the disk never filled";
              if (checkpointsRefused == 0) return "no checkpoint was cut short";
              _exit(0);  // as a kill would: nothing closed
            }),
            "");
  close(fds[1]);
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) acknowledged += int(n);
  close(fds[0]);
  ASSERT_GT(acknowledged, 10);
  auto holdsEvery = [&](KeyValueStore& s) {
    for (int i = 1; i <= acknowledged; ++i)
      if (s.GetString("TaskItem_" + std::to_string(i)) != std::string(kValueBytes, char('a' + i % 26)))
        return "TaskItem_" + std::to_string(i) + " is lost";
    return std::string();
  };
  EXPECT_EQ(InChild([&] {
              LimitFileSize(kDisk);
              auto s = SqliteStore::Open(dir.path());
              return holdsEvery(*s);
            }),
            "");
  auto s = SqliteStore::Open(dir.path());
  EXPECT_TRUE(s->persistent());
  EXPECT_EQ(holdsEvery(*s), "");
  EXPECT_TRUE(MovedAside(dir.path()).empty());
}

// A full disk on the first start: the store cannot be made, and no empty file is left for
// the next start to find.
TEST(StoreDiskFull, AStoreThatCannotBeMadeLeavesNoEmptyFile) {
  TempDir dir;
  EXPECT_EQ(InChild([&] {
              LimitFileSize(1);
              LogCapture log;
              auto s = SqliteStore::Open(dir.path());
              if (s->persistent()) return "the store opened on a full disk";
              if (!log.Has(Log::Level::Error, {"cannot open", "memory"})) return "no line in the log";
              return "";
            }),
            "");
  for (const auto& e : fs::directory_iterator(dir.path())) ADD_FAILURE() << "left " << e.path();
}

}  // namespace
