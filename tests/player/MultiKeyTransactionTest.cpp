// Game actions that change several stored values do it inside an engine::Transaction:
// every Put still "flushes", but only the scope's commit reaches the file, so a purchase
// (coins down, look granted) is on disk whole or not at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/SqliteStore.h"
#include "player/StorageSnake.h"
#include "support/TempDir.h"

using engine::Prefs;
using engine::SqliteStore;
using engine::Transaction;

namespace {

class MultiKeyTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(SqliteStore::Open(dir_.path()));
    ASSERT_TRUE(Prefs::Store().persistent());
    StorageSnake::AddCoin(500);
    disk_ = SqliteStore::Open(dir_.path());  // a second connection sees only the file
  }
  void TearDown() override { Prefs::Install(nullptr); }

  testing_support::TempDir dir_;
  std::unique_ptr<engine::KeyValueStore> disk_;
};

constexpr const char* kLook = R"({"level":0,"eye":3,"mouth":1,"colors":[4,7],"nodes":["Skin1"]})";

TEST_F(MultiKeyTransaction, APurchaseReachesTheFileOnlyWhenCommitted) {
  {
    Transaction t;
    EXPECT_EQ(StorageSnake::AddCoin(-300), 200);
    StorageSnake::SetCharacter(kLook);
    EXPECT_EQ(disk_->GetInt("Coin"), 500) << "the flush of each Put must not commit the scope";
    EXPECT_FALSE(disk_->HasKey("Character"));
    t.Commit();
  }
  EXPECT_EQ(disk_->GetInt("Coin"), 200);
  EXPECT_EQ(disk_->GetString("Character"), kLook);
}

TEST_F(MultiKeyTransaction, AnAbandonedPurchaseChangesNothing) {
  {
    Transaction t;
    StorageSnake::AddCoin(-300);
    StorageSnake::SetCharacter(kLook);
    StorageSnake::AddBotLvl(FoodId::BotMagnetic);
  }  // left without Commit, as on an early return
  EXPECT_EQ(StorageSnake::GetCoin(), 500);
  EXPECT_EQ(StorageSnake::GetCharacter(), "{}");
  EXPECT_EQ(StorageSnake::GetBotLvl(FoodId::BotMagnetic, 0), 0);
  EXPECT_EQ(disk_->GetInt("Coin"), 500);
}

TEST_F(MultiKeyTransaction, MatchEndRecordsCommitTogether) {
  {
    Transaction t;
    StorageSnake::SetMaxSurvival(75);
    StorageSnake::AddPlayTime(75);
    StorageSnake::AddPlayNum(1);
    EXPECT_FALSE(disk_->HasKey("PlayNum"));
    t.Commit();
  }
  EXPECT_EQ(disk_->GetInt("MaxSurvival"), 75);
  EXPECT_EQ(disk_->GetInt("PlayTime"), 75);
  EXPECT_EQ(disk_->GetInt("PlayNum"), 1);
}

// Two processes on one file, each adding coins: every addition reads and writes under the
// file's write lock, so none is lost between another's read and write.
TEST(CoinAdditions, FromTwoProcessesAreAllCounted) {
  testing_support::TempDir dir;
  constexpr int kAdds = 300;
  auto addCoins = [&] {
    Prefs::Install(SqliteStore::Open(dir.path()));
    for (int i = 0; i < kAdds; ++i) StorageSnake::AddCoin(1);
    bool saved = Prefs::Store().persistent();
    Prefs::Install(nullptr);
    return saved;
  };
  pid_t other = fork();
  if (other == 0) _exit(addCoins() ? 0 : 1);
  EXPECT_TRUE(addCoins());
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(SqliteStore::Open(dir.path())->GetInt("Coin"), 2 * kAdds);
}

}  // namespace
