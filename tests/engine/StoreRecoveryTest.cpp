// The store never crashes and never overwrites what it cannot read: a damaged file is moved
// aside under a timestamped name, a file of a newer version is only read, and a directory
// that cannot be written gives a memory session. Each case says so in the log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/device/Paths.h"
#include "engine/store/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A real store file with enough rows to span many pages, closed (so no WAL is left).
std::string MakeDatabase(const TempDir& dir) {
  {
    auto s = SqliteStore::Open(dir.path());
    EXPECT_TRUE(s->persistent());
    s->Begin();
    for (int i = 0; i < 400; ++i)
      s->SetString("TaskItem_" + std::to_string(i), std::string(200, char('a' + i % 26)));
    s->Commit();
  }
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

struct Damage {
  const char* name;
  std::function<std::string(const TempDir&)> bytes;
};

class StoreCorruptFile : public ::testing::TestWithParam<Damage> {};

TEST_P(StoreCorruptFile, IsMovedAsideAndAFreshStoreWorks) {
  TempDir dir;
  const std::string damaged = GetParam().bytes(dir);
  WriteFile(dir / "store.sqlite", damaged);
  WriteFile(dir / "store.sqlite-wal", "stale journal of the damaged file");

  LogCapture log;
  std::string before = LocalStamp(std::time(nullptr));
  auto store = SqliteStore::Open(dir.path());
  std::string after = LocalStamp(std::time(nullptr));

  ASSERT_TRUE(store->persistent());
  EXPECT_FALSE(store->HasKey("TaskItem_1"));
  store->SetInt("Coin", 9);
  EXPECT_EQ(store->GetInt("Coin"), 9);

  // Exactly one moved-aside file, named after the local time of the move, with the bytes
  // that were there; the stale journal went with it.
  std::vector<std::string> aside;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    std::string n = e.path().filename().string();
    if (n.rfind("store.sqlite.corrupt-", 0) == 0 && n.find("-wal") == std::string::npos) aside.push_back(n);
  }
  ASSERT_EQ(aside.size(), 1u);
  const std::string stamp = aside[0].substr(std::strlen("store.sqlite.corrupt-"));
  ASSERT_TRUE(IsStamp(stamp)) << aside[0];
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
  EXPECT_EQ(ReadFile(dir / aside[0]), damaged);
  EXPECT_EQ(ReadFile(dir / (aside[0] + "-wal")), "stale journal of the damaged file");
  EXPECT_TRUE(log.Has(Log::Level::Error, {"corrupt", aside[0], "fresh store"}));

  // The fresh file is a sound store on the next start too.
  store.reset();
  EXPECT_EQ(SqliteStore::Open(dir.path())->GetInt("Coin"), 9);
}

INSTANTIATE_TEST_SUITE_P(Damages, StoreCorruptFile,
                         ::testing::Values(Damage{"RandomBytes",
                                                  [](const TempDir&) {
                                                    Rng rng(77);
                                                    std::string b(8192, '\0');
                                                    for (char& c : b) c = char(rng.Next());
                                                    return b;
                                                  }},
                                           Damage{"TextFile",
                                                  [](const TempDir&) {
                                                    return std::string("Coin=120\nOwnNick=Viper\n");
                                                  }},
                                           Damage{"TruncatedDatabase",
                                                  [](const TempDir& dir) {
                                                    std::string db = MakeDatabase(dir);
                                                    return db.substr(0, db.size() / 2);
                                                  }},
                                           Damage{"DatabaseWithScrambledPages",
                                                  [](const TempDir& dir) {
                                                    std::string db = MakeDatabase(dir);
                                                    // Keep the header page, overwrite the b-tree pages after
                                                    // it.
                                                    for (size_t i = 4096; i < db.size(); i += 7)
                                                      db[i] = char(0xA5);
                                                    return db;
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreCorruptFile, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempDir dir;
  WriteFile(dir / "store.sqlite", "first damaged file");
  SqliteStore::Open(dir.path());
  WriteFile(dir / "store.sqlite", "second damaged file");
  SqliteStore::Open(dir.path());
  int kept = 0;
  for (const auto& e : fs::directory_iterator(dir.path()))
    kept += e.path().filename().string().rfind("store.sqlite.corrupt-", 0) == 0;
  EXPECT_EQ(kept, 2);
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

TEST(StoreUnusableDirectory, ReadOnlyDirectoryGivesAMemorySession) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories anyway";
  TempDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  LogCapture log;
  auto s = SqliteStore::Open(dir.path());
  EXPECT_FALSE(s->persistent());
  s->SetInt("Coin", 3);
  EXPECT_EQ(s->GetInt("Coin"), 3);
  EXPECT_TRUE(log.Has(Log::Level::Error, {"not writable", "memory"}));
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

}  // namespace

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

// A disk that fills up while a scope is open: the commit fails, the game keeps the scope's
// values in memory (and a later scope still rolls back), the file keeps its last commit.
// Runs in a child, since the file size limit that stands in for the full disk is per process.
TEST(StoreDiskFull, ACommitTheDiskRefusesKeepsTheScopeInMemory) {
  TempDir dir;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    auto fail = [&](const std::string& why) {
      if (write(fds[1], why.data(), why.size())) {
      }
      _exit(1);
    };
    signal(SIGXFSZ, SIG_IGN);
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
    auto used =
        std::max(fs::file_size(dir / "store.sqlite", ec), fs::file_size(dir / "store.sqlite-wal", ec));
    rlimit full{rlim_t(used + 4096), RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &full) != 0) fail("setrlimit");
    s->Commit();
    if (s->persistent()) fail("the commit did not fail");
    if (s->GetInt("Coin") != 40 || s->GetInt("Item") != 1 || s->HasKey("Extra") ||
        s->GetString("Character").size() != 256 * 1024)
      fail("the committed scope's values are not in the session");
    s->Begin();
    s->SetInt("Coin", 0);
    s->Rollback();
    if (s->GetInt("Coin") != 40) fail("a later scope did not roll back");
    rlimit open{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &open);
    s.reset();
    auto reopened = SqliteStore::Open(dir.path());
    if (reopened->GetInt("Coin") != 100 || reopened->HasKey("Item")) fail("the file changed");
    _exit(0);
  }
  close(fds[1]);
  std::string why;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) why.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(why, "");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
