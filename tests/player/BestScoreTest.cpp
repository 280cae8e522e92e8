// A new best score goes to the leaderboard once, before it is stored; anything else sends
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "StoreFixture.h"
#include "bridge/BridgeSettings.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Scene.h"
#include "player/StorageSnake.h"

using namespace KestrelPlatBridge;

namespace {

// A device that records the leaderboard uploads with the best score stored at that moment.
class LeaderboardDevice : public KestrelBridgePlatform {
 public:
  struct Upload {
    std::string board;
    int score;
    int storedBest;
  };
  // The device is handed over to the bridge, so it writes to a list kept by the fixture, where the
  // test can read it.
  std::vector<Upload>* uploads;
  explicit LeaderboardDevice(std::vector<Upload>* u) : uploads(u) {}

  // The stored best is read during the call itself, which shows whether the upload came before the
  // store. The default of -1 marks that nothing was stored yet, which 0 could not do.
  void SocialRankUpload(const std::string& board, int score) override {
    uploads->push_back({board, score, StorageSnake::GetMaxScore(-1)});
  }
  // From here on the calls do nothing and the questions get false or 0, so the upload list is the
  // device's only effect.
  void InitSdk() override {}
  void AdvertBannerShow() override {}
  void AdvertBannerHide() override {}
  void AdvertInterstitialShow(const std::string&) override {}
  bool AdvertInterstitialIsReady(const std::string&) override { return false; }
  void AdvertRewardShow(const std::string&, const std::string&) override {}
  bool AdvertRewardIsReady(const std::string&) override { return false; }
  void AdvertRewardBadgeCheck(const std::string&, const std::vector<std::string>&) override {}
  void AppGameExit() override {}
  void AppSplashClose() override {}
  void AppStar() override {}
  void AppShare(const std::string&, const std::string&) override {}
  int AppOSVersion() override { return 0; }
  void AnalysisLog(const std::string&, const std::string&) override {}
  bool SocialRankOpen(const std::string&) override { return false; }
  bool PayBuyItem(const std::string&) override { return false; }
};

class BestScore : public FreshStore {
 protected:
  // The base prepares its part first. The recording device must be in place before a test sets a
  // score, or the upload would not reach the list.
  void SetUp() override {
    FreshStore::SetUp();
    KestrelBridge::Create(scene_)->plat = std::make_unique<LeaderboardDevice>(&uploads_);
  }
  engine::Scene scene_;
  std::vector<LeaderboardDevice::Upload> uploads_;
};

TEST_F(BestScore, OnlyAStrictImprovementIsUploadedAndThenStored) {
  StorageSnake::SetMaxScore(1200);
  // An ASSERT, because the lines below index the list.
  ASSERT_EQ(uploads_.size(), 1u);
  EXPECT_EQ(uploads_[0].board, BridgeSettings::Get().rankKey);
  EXPECT_EQ(uploads_[0].score, 1200);
  EXPECT_EQ(uploads_[0].storedBest, -1) << "the upload happens before the store";
  EXPECT_EQ(StorageSnake::GetMaxScore(0), 1200);

  StorageSnake::SetMaxScore(1200);  // equal: nothing
  StorageSnake::SetMaxScore(900);   // lower: nothing
  EXPECT_EQ(uploads_.size(), 1u);
  EXPECT_EQ(StorageSnake::GetMaxScore(0), 1200);

  // One point more is enough. This upload sees 1200 as the stored best, so the equal and lower
  // scores between left it unchanged.
  StorageSnake::SetMaxScore(1201);
  ASSERT_EQ(uploads_.size(), 2u);
  EXPECT_EQ(uploads_[1].score, 1201);
  EXPECT_EQ(uploads_[1].storedBest, 1200);
  EXPECT_EQ(StorageSnake::GetMaxScore(0), 1201);
}

// A missing best counts as 0, and 0 does not beat it. The key itself is checked because
// GetMaxScore(0) would give 0 both for a stored zero and for no entry.
TEST_F(BestScore, AZeroScoreOnAFreshInstallIsNotARecord) {
  StorageSnake::SetMaxScore(0);
  EXPECT_TRUE(uploads_.empty());
  EXPECT_FALSE(engine::Prefs::HasKey("MaxScore"));
}

}  // namespace
