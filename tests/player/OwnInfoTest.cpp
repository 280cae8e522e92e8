// The profile snapshot copies the store once and is the same object for the whole run.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

using engine::Prefs;

using OwnInfoTest = FreshStore;

// Ins() hands out one shared object, so its fields may still hold values from another test. Load()
// overwrites them from the fresh store before anything is checked.
TEST_F(OwnInfoTest, LoadCopiesTheProfileFromTheStore) {
  OwnInfo& info = OwnInfo::Ins();
  info.Load();
  EXPECT_EQ(info.nick, kModel) << "a fresh install is named after the device";
  EXPECT_EQ(info.coin, 0);
  EXPECT_EQ(info.exp, 0);

  StorageSnake::SetNick("Viper");
  StorageSnake::AddCoin(350);
  StorageSnake::SetMaxSurvival(61);
  Prefs::SetInt("MaxScore", 4200);
  StorageSnake::AddPlayTime(600);
  StorageSnake::AddPlayNum(7);
  StorageSnake::AddGameExp(130);
  // The setters above write to the store alone, so the snapshot keeps 0 while the store holds 350.
  // The second Load() brings the two together.
  EXPECT_EQ(info.coin, 0) << "the snapshot changes only when a screen updates it";
  info.Load();
  EXPECT_EQ(info.nick, "Viper");
  EXPECT_EQ(info.coin, 350);
  EXPECT_EQ(info.survival, 61);
  EXPECT_EQ(info.maxScore, 4200);
  EXPECT_EQ(info.playTime, 600);
  EXPECT_EQ(info.playNum, 7);
  EXPECT_EQ(info.exp, 130);
  EXPECT_EQ(&OwnInfo::Ins(), &info);
}

TEST_F(OwnInfoTest, ScreensKeepItCurrentWithWhatAddReturns) {
  OwnInfo& info = OwnInfo::Ins();
  info.Load();
  StorageSnake::AddCoin(100);
  // A spend checks the snapshot first and takes the returned balance.
  const int price = 60;
  // The store holds 100 but the snapshot still says 0, so 0 < 60 would refuse the purchase until
  // GetCoin() refreshes it. The spend then gives 100 - 60 = 40.
  ASSERT_LT(info.coin, price);
  info.coin = StorageSnake::GetCoin();
  ASSERT_GE(info.coin, price);
  info.coin = StorageSnake::AddCoin(-price);
  EXPECT_EQ(info.coin, 40);
  EXPECT_EQ(StorageSnake::GetCoin(), 40);
  info.playNum = StorageSnake::AddPlayNum(1);
  EXPECT_EQ(info.playNum, 1);
}
