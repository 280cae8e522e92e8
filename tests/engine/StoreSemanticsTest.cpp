// What every store promises, checked on both the memory store and the SQLite file: typed
// values, defaults, deletes, nested scopes and rollback.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StoreFiles.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

struct Backend {
  const char* name;
  bool onDisk;
};

class StoreSemantics : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam().onDisk) {
      store_ = SqliteStore::Open(dir_.path());
      ASSERT_TRUE(store_->persistent()) << "the SQLite store did not open in " << dir_.path();
    } else {
      store_ = std::make_unique<MemoryStore>();
    }
  }
  KeyValueStore& s() { return *store_; }

  TempDir dir_;
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreSemantics, AbsentKeysGiveTheCallersDefault) {
  EXPECT_FALSE(s().HasKey("Coin"));
  EXPECT_EQ(s().GetInt("Coin", 7), 7);
  EXPECT_EQ(s().GetFloat("Coin", 0.25f), 0.25f);
  EXPECT_EQ(s().GetString("Coin", "none"), "none");
}

TEST_P(StoreSemantics, ReadingUnderAnotherTypeGivesTheDefault) {
  LogCapture log;
  s().SetInt("i", 42);
  s().SetFloat("f", 0.2f);
  s().SetString("s", "12");
  EXPECT_EQ(s().GetInt("i", -1), 42);
  EXPECT_EQ(s().GetFloat("i", -1.f), -1.f);
  EXPECT_EQ(s().GetString("i", "d"), "d");
  EXPECT_EQ(s().GetFloat("f", -1.f), 0.2f);  // exactly the float written
  EXPECT_EQ(s().GetInt("f", -1), -1);
  EXPECT_EQ(s().GetInt("s", -1), -1);  // a string of digits is still a string
  EXPECT_EQ(s().GetString("s"), "12");
  EXPECT_TRUE(log.Has(Log::Level::Error, {"store: i holds an int, not a float", "default"}));
  EXPECT_TRUE(log.Has(Log::Level::Error, {"store: s holds a string, not an int", "default"}));
  // Writing under a new type replaces the old value and its type.
  s().SetString("i", "text");
  EXPECT_EQ(s().GetInt("i", -1), -1);
  EXPECT_EQ(s().GetString("i"), "text");
  EXPECT_TRUE(s().HasKey("i"));
}

TEST_P(StoreSemantics, ValuesKeepTheirFullRange) {
  const std::string odd("a\0b \xe2\x9c\x93 \"'; DROP TABLE kv;--", 27);
  s().SetInt("min", INT32_MIN);
  s().SetInt("max", INT32_MAX);
  s().SetFloat("tiny", 1e-30f);
  s().SetString("odd", odd);
  s().SetString("empty", "");
  s().SetString("", "empty key");
  EXPECT_EQ(s().GetInt("min"), INT32_MIN);
  EXPECT_EQ(s().GetInt("max"), INT32_MAX);
  EXPECT_EQ(s().GetFloat("tiny"), 1e-30f);
  EXPECT_EQ(s().GetString("odd"), odd);
  EXPECT_TRUE(s().HasKey("empty"));
  EXPECT_EQ(s().GetString("empty", "default"), "");
  EXPECT_EQ(s().GetString(""), "empty key");
}

TEST_P(StoreSemantics, AddIntClampsTheStoredValueAndTheSum) {
  EXPECT_EQ(s().AddInt("Coin", 25), 25) << "absent counts as 0";
  EXPECT_EQ(s().AddInt("Coin", -30), -5);
  s().SetInt("Coin", INT32_MAX - 1);
  EXPECT_EQ(s().AddInt("Coin", 10), INT32_MAX) << "saturates instead of wrapping";
  s().SetInt("Level", 57);
  EXPECT_EQ(s().AddInt("Level", 1, 0, 10), 10) << "an odd stored value is pulled into range first";
  s().SetInt("Level", -4);
  EXPECT_EQ(s().AddInt("Level", 1, 0, 10), 1);
  s().SetString("Exp", "lots");
  EXPECT_EQ(s().AddInt("Exp", 7, 0), 7) << "a value of another type counts as 0";
  EXPECT_EQ(s().GetInt("Exp"), 7);
  // Inside a scope the addition is part of it.
  s().Begin();
  EXPECT_EQ(s().AddInt("Coin", 1), INT32_MAX);
  EXPECT_EQ(s().AddInt("Exp", 3, 0), 10);
  s().Rollback();
  EXPECT_EQ(s().GetInt("Exp"), 7);
}

TEST_P(StoreSemantics, DeleteKeyAndDeleteAll) {
  s().SetInt("a", 1);
  s().SetInt("b", 2);
  s().DeleteKey("a");
  s().DeleteKey("never written");
  EXPECT_FALSE(s().HasKey("a"));
  EXPECT_EQ(s().GetInt("b"), 2);
  s().DeleteAll();
  EXPECT_FALSE(s().HasKey("b"));
}

TEST_P(StoreSemantics, RollbackRestoresEveryWriteOfTheScope) {
  s().SetInt("Coin", 100);
  s().Begin();
  s().SetInt("Coin", 40);
  s().SetString("Character", "{\"eye\":2}");
  s().DeleteKey("Coin");
  s().Flush();  // a flush inside a scope must not commit it
  s().Rollback();
  EXPECT_EQ(s().GetInt("Coin"), 100);
  EXPECT_FALSE(s().HasKey("Character"));
}

TEST_P(StoreSemantics, InnerScopesFoldIntoTheOuterOne) {
  // An inner commit is undone by the outer rollback.
  s().Begin();
  s().SetInt("a", 1);
  s().Begin();
  s().SetInt("b", 2);
  s().Commit();
  s().Rollback();
  EXPECT_FALSE(s().HasKey("a"));
  EXPECT_FALSE(s().HasKey("b"));
  // An inner rollback undoes only its own writes.
  s().Begin();
  s().SetInt("a", 1);
  s().Begin();
  s().SetInt("b", 2);
  s().Rollback();
  s().SetInt("c", 3);
  s().Commit();
  EXPECT_EQ(s().GetInt("a"), 1);
  EXPECT_FALSE(s().HasKey("b"));
  EXPECT_EQ(s().GetInt("c"), 3);
}

TEST_P(StoreSemantics, UnmatchedCommitOrRollbackIsLoggedAndHarmless) {
  LogCapture log;
  s().SetInt("a", 5);
  s().Commit();
  s().Rollback();
  EXPECT_EQ(s().GetInt("a"), 5);
  EXPECT_TRUE(log.Has(Log::Level::Error, {"Commit without Begin"}));
  EXPECT_TRUE(log.Has(Log::Level::Error, {"Rollback without Begin"}));
  // The store still works in scopes afterwards.
  s().Begin();
  s().SetInt("a", 6);
  s().Commit();
  EXPECT_EQ(s().GetInt("a"), 6);
}

TEST_P(StoreSemantics, TransactionScopeRollsBackWithoutCommit) {
  Prefs::Install(std::move(store_));
  Prefs::SetInt("Coin", 50);
  {
    Transaction t;
    Prefs::SetInt("Coin", 0);
    Prefs::SetInt("Item", 1);
  }
  EXPECT_EQ(Prefs::GetInt("Coin"), 50);
  EXPECT_FALSE(Prefs::HasKey("Item"));
  {
    Transaction t;
    Prefs::SetInt("Coin", 0);
    Prefs::SetInt("Item", 1);
    t.Commit();
    t.Commit();  // a second commit does nothing
  }
  EXPECT_EQ(Prefs::GetInt("Coin"), 0);
  EXPECT_EQ(Prefs::GetInt("Item"), 1);
  Prefs::Install(nullptr);
  EXPECT_FALSE(Prefs::HasKey("Coin")) << "installing nothing gives a fresh memory store";
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSemantics,
                         ::testing::Values(Backend{"Memory", false}, Backend{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two connections to one file show what is on disk, not what one connection holds.
TEST(SqliteStore, OnlyTheOutermostCommitReachesTheFile) {
  TempDir dir;
  auto writer = SqliteStore::Open(dir.path());
  auto reader = SqliteStore::Open(dir.path());
  ASSERT_TRUE(writer->persistent() && reader->persistent());
  writer->SetInt("plain", 1);
  EXPECT_EQ(reader->GetInt("plain"), 1) << "a write outside a scope is on disk at once";
  writer->Begin();
  writer->SetInt("a", 1);
  writer->Begin();
  writer->SetInt("b", 2);
  writer->Commit();
  writer->Flush();
  EXPECT_FALSE(reader->HasKey("a"));
  EXPECT_FALSE(reader->HasKey("b"));
  writer->Commit();
  EXPECT_EQ(reader->GetInt("a"), 1);
  EXPECT_EQ(reader->GetInt("b"), 2);
}

TEST(SqliteStore, ValuesSurviveReopening) {
  TempDir dir;
  {
    auto s = SqliteStore::Open(dir.path());
    s->SetInt("Coin", 1234);
    s->SetFloat("MusicVol", 0.2f);
    s->SetString("OwnNick", "Viper");
    s->Begin();
    s->SetInt("Coin", 0);  // never committed: the store is closed with the scope open
  }
  auto s = SqliteStore::Open(dir.path());
  EXPECT_TRUE(s->persistent());
  EXPECT_EQ(s->GetInt("Coin"), 1234);
  EXPECT_EQ(s->GetFloat("MusicVol"), 0.2f);
  EXPECT_EQ(s->GetString("OwnNick"), "Viper");
}

// Rows the game never writes (a damaged or hand-edited file): a cell that does not hold
// what its type column says reads as the caller's default, with a line naming the key.
TEST(SqliteStore, ACellItsTypeCannotHoldReadsAsTheDefault) {
  struct Row {
    const char* key;
    const char* type;
    const char* value;
  };
  const Row rows[] = {
      {"TextUnderInt", "1", "'12'"},       {"Beyond32Bits", "1", "5000000000"}, {"IntUnderFloat", "2", "3"},
      {"BlobUnderString", "3", "x'00ff'"}, {"NullUnderString", "3", "NULL"},    {"UnknownType", "9", "1"},
  };
  TempDir dir;
  SqliteStore::Open(dir.path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "store.sqlite").c_str(), &db), SQLITE_OK);
  for (const Row& r : rows) {
    const std::string sql =
        std::string("INSERT INTO kv VALUES('") + r.key + "', " + r.type + ", " + r.value + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);

  auto s = SqliteStore::Open(dir.path());
  ASSERT_TRUE(s->persistent());
  EXPECT_TRUE(store_files::MovedAside(dir.path()).empty()) << "a sound file with odd rows is kept";
  for (const Row& r : rows) {
    LogCapture log;
    EXPECT_EQ(s->GetInt(r.key, -1), -1) << r.key;
    EXPECT_EQ(s->GetFloat(r.key, -1.f), -1.f) << r.key;
    EXPECT_EQ(s->GetString(r.key, "d"), "d") << r.key;
    EXPECT_TRUE(
        log.Has(Log::Level::Error, {std::string("store: ") + r.key + " holds no readable value", "default"}))
        << r.key;
    EXPECT_TRUE(s->HasKey(r.key));
  }
  s->SetInt("TextUnderInt", 3);  // a write replaces the odd row
  EXPECT_EQ(s->GetInt("TextUnderInt"), 3);
}

}  // namespace

// The browser build copies the file to IndexedDB from the commit hook, so the hook must run
// once per write that reached the file, after it is there, and never for one that did not.
class SqliteCommitHook : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = SqliteStore::Open(dir_.path());
    reader_ = SqliteStore::Open(dir_.path());
    ASSERT_TRUE(store_->persistent() && reader_->persistent());
    SqliteStore::SetCommitHook([this] { seen_.push_back(Snapshot()); });
  }
  void TearDown() override { SqliteStore::SetCommitHook({}); }
  /// What another connection reads from the file: the keys a..e that it holds.
  std::string Snapshot() {
    std::string keys;
    for (const char* k : {"a", "b", "c", "d", "e"})
      if (reader_->HasKey(k)) keys += k;
    return keys;
  }

  TempDir dir_;
  std::unique_ptr<KeyValueStore> store_, reader_;
  std::vector<std::string> seen_;  ///< the file as the hook found it, call by call
};

TEST_F(SqliteCommitHook, RunsOnceForEachWriteThatReachedTheFile) {
  struct Step {
    const char* what;
    std::function<void(KeyValueStore&)> run;
    std::vector<std::string> seen;  ///< the calls it makes, each with the file's keys
  };
  const Step steps[] = {
      {"a write outside a scope", [](KeyValueStore& s) { s.SetInt("a", 1); }, {"a"}},
      {"reads",
       [](KeyValueStore& s) {
         s.GetInt("a");
         s.HasKey("b");
         s.Read("a");
       },
       {}},
      {"nested scopes: only the outermost commit",
       [](KeyValueStore& s) {
         s.Begin();
         s.SetString("b", "x");
         s.Begin();
         s.SetFloat("c", 1.5f);
         s.Commit();
         s.Commit();
       },
       {"abc"}},
      {"a scope rolled back",
       [](KeyValueStore& s) {
         s.Begin();
         s.SetInt("d", 1);
         s.Rollback();
       },
       {}},
      {"AddInt is one transaction", [](KeyValueStore& s) { s.AddInt("e", 5, 0, 10); }, {"abce"}},
      {"a delete", [](KeyValueStore& s) { s.DeleteKey("b"); }, {"ace"}},
      {"clearing", [](KeyValueStore& s) { s.DeleteAll(); }, {""}},
  };
  for (const Step& step : steps) {
    seen_.clear();
    step.run(*store_);
    EXPECT_EQ(seen_, step.seen) << step.what;
  }
}

TEST_F(SqliteCommitHook, WritesKeptInMemoryAfterAFailureCallNothing) {
  reader_->Begin();  // holds the write lock: the next write fails and the session moves to memory
  LogCapture log;
  store_->SetInt("a", 1);
  ASSERT_FALSE(store_->persistent());
  store_->SetInt("b", 2);
  store_->Begin();
  store_->SetInt("c", 3);
  store_->Commit();
  EXPECT_TRUE(seen_.empty());
  reader_->Rollback();
}
