// The desktop SDK simulator on its own: leaderboards in the store, sharing, leaving, the
// banner, and calls the device would not understand.

#include <nlohmann/json.hpp>

#include "BridgeTestSupport.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/device/MainLoop.h"
#include "engine/store/KeyValueStore.h"

using KestrelPlatBridge::DeviceArg;
using KestrelPlatBridge::DeviceValue;
using KestrelPlatBridge::KestrelDeviceSim;

using KestrelDeviceSimTest = BridgeTest;

// The five scores go up out of order and with 1200 twice, and the board must come back from
// highest to lowest with both copies kept. A score sent to another board must not mix in, and a
// board nobody has used reads as empty rather than as an error.
TEST_F(KestrelDeviceSimTest, LeaderboardKeepsTheBestScoresFirstInTheStore) {
  for (int score : {300, 1200, 50, 1200, 900}) KestrelBridge::SocialRankUpload("best", score);
  KestrelBridge::SocialRankUpload("other", 7);
  EXPECT_EQ(KestrelDeviceSim::Leaderboard("best"), (std::vector<int>{1200, 1200, 900, 300, 50}));
  EXPECT_EQ(KestrelDeviceSim::Leaderboard("other"), std::vector<int>{7});
  EXPECT_TRUE(KestrelDeviceSim::Leaderboard("never").empty());
  // The record is also read straight from the preferences, under "lb." plus the board name, so
  // this pins the stored key and its "scores" list as well as the accessor.
  auto stored = nlohmann::json::parse(engine::Prefs::GetString("lb.best"));
  EXPECT_EQ(stored["scores"], nlohmann::json({1200, 1200, 900, 300, 50}));
  EXPECT_TRUE(KestrelBridge::SocialRankOpen("best"));
}

// Scores rise from 1 to kBoardSize + 5, so each upload beyond the full board has to push out the
// lowest entry instead of being turned away. The five lowest, 1 to 5, are gone, which leaves 6 at
// the back.
TEST_F(KestrelDeviceSimTest, LeaderboardDropsScoresBeyondItsSize) {
  for (int i = 1; i <= int(KestrelDeviceSim::kBoardSize) + 5; ++i) KestrelBridge::SocialRankUpload("best", i);
  auto board = KestrelDeviceSim::Leaderboard("best");
  ASSERT_EQ(board.size(), KestrelDeviceSim::kBoardSize);
  EXPECT_EQ(board.front(), int(KestrelDeviceSim::kBoardSize) + 5);
  EXPECT_EQ(board.back(), 6);
}

TEST_F(KestrelDeviceSimTest, CorruptLeaderboardRecordStartsAfreshWithAnError) {
  // The text breaks off inside the list, so it cannot be parsed. The upload must still succeed,
  // and the 1 and 2 must not be salvaged: the board holds 40 alone. One error covers both the
  // upload and the read after it.
  engine::Prefs::SetString("lb.best", "{\"scores\":[1,2");
  KestrelBridge::SocialRankUpload("best", 40);
  EXPECT_EQ(KestrelDeviceSim::Leaderboard("best"), std::vector<int>{40});
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KestrelDeviceSimTest, ShareGoesToTheClipboardAndExitToTheHook) {
  std::string clipboard;
  int exits = 0;
  // Both hooks capture locals of this test by reference, so neither may be called once the test
  // has returned.
  sim().SetClipboardHook([&](const std::string& text) { clipboard = text; });
  sim().SetExitHook([&] { ++exits; });
  KestrelBridge::AppShare("Glowcoil", "I scored 42 points!  https://example");
  // Only the text is copied: the title is left out and the double space is kept.
  EXPECT_EQ(clipboard, "I scored 42 points!  https://example");
  KestrelBridge::AppGameExit();
  EXPECT_EQ(exits, 1);
}

TEST_F(KestrelDeviceSimTest, BannerShowsUntilHidden) {
  EXPECT_FALSE(sim().bannerShown());
  KestrelBridge::AdvertBannerShow();
  EXPECT_TRUE(sim().bannerShown());
  KestrelBridge::AdvertBannerHide();
  EXPECT_FALSE(sim().bannerShown());
}

TEST_F(KestrelDeviceSimTest, UnknownMethodsAndWrongArgumentsGiveNothingAndAreLogged) {
  // std::monostate is the "no value" case of the answer. The three calls are an unknown method, an
  // upload with its score missing, and a number where the product id belongs as text; each must
  // log one error.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sim().CallStatic("AdvertSplashShow", {})));
  EXPECT_TRUE(
      std::holds_alternative<std::monostate>(sim().CallStatic("SocialRankUpload", {std::string("b")})));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sim().CallStatic("PayBuyItem", {7})));
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_TRUE(KestrelDeviceSim::Leaderboard("b").empty());
  Frames(2);
  EXPECT_EQ(sim().pendingAnswers(), 0u);
}

TEST_F(KestrelDeviceSimTest, PolicyAnswersOutsideTheirKindAreRefused) {
  // Success is a purchase answer and Reward a video answer, so each is given to the wrong setter
  // here. A refused policy must leave the earlier one in force, which the rewarded video below
  // shows.
  sim().SetVideoPolicy(KestrelPlatBridge::SimAnswer::Success);
  sim().SetPurchasePolicy(KestrelPlatBridge::SimAnswer::Reward);
  EXPECT_EQ(errors.size(), 2u);
  int ok = 0;
  KestrelBridge::AdvertRewardShow("Home", "SkinTry", [&] { ++ok; });
  Frames(2);
  EXPECT_EQ(ok, 1) << "the default reward policy stays";
}

TEST_F(KestrelDeviceSimTest, LeavingTheApplicationEndsTheMainLoopByDefault) {
  // This test sets no exit hook, so leaving has to reach the loop itself. The first Step proves
  // that it was running before the exit was asked for.
  engine::HeadlessPlatform platform;
  engine::MainLoop loop(platform, scene(), engine::MainLoopOptions{});
  ASSERT_TRUE(loop.Step());
  KestrelBridge::AppGameExit();
  EXPECT_FALSE(loop.Step());
}

TEST_F(KestrelDeviceSimTest, TheCallRecordKeepsOnlyTheLatestCallsInLongRuns) {
  // Ten more calls are made than the record holds. The last one carries the score kCallLog + 9 in
  // args[1], after the board name, so finding it at the back shows that old calls are dropped and
  // not new ones. The size is checked as an upper bound only.
  for (int i = 0; i < int(KestrelDeviceSim::kCallLog) + 10; ++i) KestrelBridge::SocialRankUpload("b", i);
  EXPECT_LE(sim().Calls().size(), KestrelDeviceSim::kCallLog);
  EXPECT_EQ(sim().Calls().back().args[1], DeviceArg(int(KestrelDeviceSim::kCallLog) + 9));
}
