// The home screen: levels from experience, the level-up shown once, the figures and
// buttons it shows from the store, every button's analytics event and action, the theme
// screen round trip and the back key.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "arena/SnakeConfig.h"
#include "bridge/BridgeSettings.h"
#include "engine/ui/UiImage.h"
#include "meta/UITheme.h"
#include "progression/StorageSnake.h"
#include "support/LogCapture.h"
#include "HomeRig.h"

using engine::Log;
using testing_support::LogCapture;

namespace {

// An active object under a hidden parent counts as not shown, because activeInHierarchy also looks
// at the parents. A name that finds no object gives false too, the same answer as for a hidden
// one.
bool Shown(const HomeRig& rig, const char* name) {
  engine::SceneObject* o = rig.app.Find(name);
  return o && o->activeInHierarchy();
}

// Counts lines, not occurrences: a line that holds the piece twice adds one. An empty piece is
// found in every line.
int Count(const LogCapture& log, const std::string& piece) {
  int n = 0;
  for (const auto& l : log.lines()) n += l.text.find(piece) != std::string::npos;
  return n;
}

}  // namespace

// Checks one point to each side of every threshold, so a comparison that is off by one fails.
// Level 1 begins at 40: 39 is still level 0, while 40 and 41 are both level 1.
TEST(HomeLevels, EveryThresholdStartsItsLevelAndTheBarFillsTowardsTheNext) {
  const auto& t = SnakeConfig::LvlExp;
  ASSERT_EQ(t.size(), 11u);
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE("threshold " + std::to_string(t[i]));
    const int lvl = int(i);
    EXPECT_EQ(UIHome::GetLvl(t[i]), lvl);
    EXPECT_EQ(UIHome::GetLvl(t[i] + 1), lvl);
    if (i > 0) {
      EXPECT_EQ(UIHome::GetLvl(t[i] - 1), lvl - 1);
    }
    // The bar shows the whole experience over the next threshold, not the part gained since the
    // level began, so it does not restart at zero: 40 points on the way to 100 fill 0.4. The last
    // level has no next entry to divide by, so its bar is full.
    const float expected = i + 1 < t.size() ? float(t[i]) / float(t[i + 1]) : 1.f;
    EXPECT_FLOAT_EQ(UIHome::GetLvlProgress(lvl, t[i]), expected);
  }
  struct Case {
    int exp, lvl;
    float fill;
  };
  // 300 points are level 3 with the next threshold at 500, hence 0.6. Past the last threshold the
  // level stays 10 and the bar full. Below zero the level stays 0 but the fill is not clamped: -5
  // / 40 is -0.125.
  const Case cases[] = {{0, 0, 0.f},         {39, 0, 39.f / 40},      {40, 1, 0.4f},
                        {300, 3, 0.6f},      {49999, 9, 49999.f / 50000}, {50000, 10, 1.f},
                        {2'000'000'000, 10, 1.f}, {-5, 0, -5.f / 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE("exp " + std::to_string(c.exp));
    EXPECT_EQ(UIHome::GetLvl(c.exp), c.lvl);
    EXPECT_FLOAT_EQ(UIHome::GetLvlProgress(c.lvl, c.exp), c.fill);
  }
}

TEST(HomeScreen, ARiseOverSeveralLevelsAnnouncesTheNewLevelOnceHalfASecondLater) {
  LogCapture log;
  // 90 points are level 1, as level 2 begins at 100. Starting above level 0 matters: a first
  // refresh that compared with zero would announce a rise here.
  HomeRig rig({1280, 720}, [] { StorageSnake::AddGameExp(90); });
  rig.app.StepSeconds(1);
  EXPECT_EQ(Count(log, "LevelUpDlg.ShowDlg"), 0) << "the first refresh after start announces nothing";
  EXPECT_EQ(rig.app.TextOf("lblLvl"), "1");

  StorageSnake::AddGameExp(150);  // 240: level 3
  rig.home->InfoUpdate();
  EXPECT_EQ(rig.home->nowLvl, 3);
  EXPECT_EQ(rig.app.TextOf("lblLvl"), "3");
  EXPECT_FLOAT_EQ(rig.home->lvlProgress->fillAmount, 240.f / 500);
  // The two steps bracket the delay: nothing may be logged 0.4 seconds after the refresh, and the
  // dialog must be there at 0.6.
  rig.app.StepSeconds(0.4);
  EXPECT_EQ(Count(log, "LevelUpDlg.ShowDlg"), 0);
  rig.app.StepSeconds(0.2);
  EXPECT_EQ(Count(log, "LevelUpDlg.ShowDlg(3)"), 1);
  // Without its argument the piece matches the dialog for any level, so a total of one rules out a
  // second dialog for level 2, passed on the way from 90 to 240.
  EXPECT_EQ(Count(log, "LevelUpDlg.ShowDlg"), 1) << "no dialog for the level passed over";

  rig.home->InfoUpdate();
  rig.app.StepSeconds(1);
  EXPECT_EQ(Count(log, "LevelUpDlg.ShowDlg"), 1) << "the same level again announces nothing";
}

TEST(HomeScreen, ShowsTheStoredFiguresAndOnlyTheButtonsThatStillApply) {
  struct Case {
    const char* name;
    std::function<void()> stored;
    bool noAdShown, wheelShown, taskDot, signInPops;
  };
  // The rows with nine and ten spins stand on both sides of the daily limit: the wheel still shows
  // after the ninth spin and is gone after the tenth.
  const Case cases[] = {
      {"fresh install", [] {}, true, true, false, true},
      {"adverts removed", [] { StorageSnake::SetNoAd(); }, false, true, false, true},
      {"ten spins today",
       [] {
         for (int i = 0; i < UIHome::kWheelSpinsPerDay; ++i) StorageSnake::SetWheelTap();
       },
       true, false, false, true},
      {"nine spins today",
       [] {
         for (int i = 0; i < 9; ++i) StorageSnake::SetWheelTap();
       },
       true, true, false, true},
      {"signed in today", [] { StorageSnake::SetSignInDay(DateUtil::GetCurrDayInt()); }, true, true, false, false},
      {"a task reward waits",
       [] {
         StorageSnake::SetTaskDay(DateUtil::GetCurrDayInt());
         StorageSnake::SetTaskItem(TaskDlg::tasks.at(2).taskId, R"({"current":1,"reward":1})");
       },
       true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    HomeRig rig({1280, 720}, [&] {
      StorageSnake::AddCoin(12345);
      StorageSnake::SetNick("Kaa");
      c.stored();
    });
    // The test calls no refresh itself, so the labels and buttons must pick up the stored values
    // on their own as the home screen starts.
    rig.app.StepSeconds(0.6);
    EXPECT_EQ(rig.app.TextOf("lblCoin"), CoinEnglish::Ins().GetBankCoin(12345));
    EXPECT_EQ(rig.app.TextOf("lblNick"), "Kaa");
    EXPECT_EQ(Shown(rig, "btnNoAd"), c.noAdShown);
    EXPECT_EQ(Shown(rig, "btnWheel"), c.wheelShown);
    EXPECT_EQ(Shown(rig, "taskRedP"), c.taskDot);
    EXPECT_FALSE(Shown(rig, "tipSignIn"));
    EXPECT_EQ(Count(log, "SignInDlg.ShowDlg"), c.signInPops ? 1 : 0);
    // The flag is static and outlives a rig. The row that has signed in today expects false right
    // after rows that leave it true, so each start has to set it anew.
    EXPECT_EQ(SignInDlg::isAutoJump, c.signInPops);
  }
}

TEST(HomeScreen, EveryButtonSendsItsEventAndDoesItsPart) {
  struct Case {
    const char* button;
    const char* event;  ///< "" for a button without one
    const char* logged;  ///< a line the button's dialog writes, or the device call it makes
  };
  const Case cases[] = {
      {"BtnEndless", "ZHomeSiteHomeSiteEndless", "SkinTryDlg.ShowDlg(0)"},
      {"BtnTiming", "ZHomeSiteHomeSiteTiming", "SkinTryDlg.ShowDlg(1)"},
      {"BtnBattle", "ZHomeSiteHomeSiteBattle", "SkinTryDlg.ShowDlg(2)"},
      {"BtnCoin", "ZHomeBtnCoinAdd", "VideoCoinDlg.ShowDlg(0)"},
      {"btnNoAd", "ZHomeBtnRemoveAds", "PayBuyItem"},
      {"BtnVideo", "ZHomeBtnVideoCoins", "AdvertRewardShow"},
      {"BtnInfo", "ZHomeBtnInfo", "OwnInfoDlg.ShowDlg"},
      {"BtnSet", "ZHomeBtnSetting", "SettingDlg.ShowDlg"},
      {"BtnMarket", "ZHomeBtnMarket", "MarketDlg.ShowDlg"},
      {"BtnSignIn", "ZHomeBtnSignIn", "SignInDlg.ShowDlg"},
      {"BtnTask", "ZHomeBtnTask", "TaskDlg.ShowDlg"},
      {"btnWheel", "ZHomeBtnWheel", "WheelDlg.ShowDlg"},
      {"BtnRank", "ZHomeBtnRank", "SocialRankOpen"},
      {"BtnTheme", "ZHomeBtnTheme", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    LogCapture log;
    // With today's sign-in stored, the sign-in dialog does not open by itself. Otherwise its line
    // would already be in the log, and the BtnSignIn row would pass without the tap doing
    // anything.
    HomeRig rig({1280, 720}, [] { StorageSnake::SetSignInDay(DateUtil::GetCurrDayInt()); });
    rig.app.StepSeconds(0.6);
    // Drops the device calls made during the start, so that the single event expected below can
    // only come from the tap.
    HomeRig::Sim().ClearCalls();
    ASSERT_TRUE(rig.app.Tap(c.button));
    rig.app.Step(2);
    const auto events = HomeRig::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], c.event);
    // An empty piece would match any log line and prove nothing, so the theme row skips this
    // check. For the others either source will do: dialogs write a log line, while the purchase,
    // the video and the rank board show up as device calls.
    if (*c.logged) {
      EXPECT_TRUE(Count(log, c.logged) > 0 || HomeRig::Sim().CallCount(c.logged) > 0) << c.logged;
    }
  }
}

TEST(HomeScreen, TheRankButtonUploadsTheStoredBestBeforeOpeningTheBoard) {
  HomeRig rig({1280, 720}, [] { StorageSnake::PutInt(StorageSnake::kMaxScore, 4321); });
  HomeRig::Sim().ClearCalls();
  ASSERT_TRUE(rig.app.Tap("BtnRank"));
  rig.app.Step();
  std::vector<std::string> calls;
  // The analytics event is left out, so the comparison covers just the two rank calls and their
  // order.
  for (const auto& c : HomeRig::Sim().Calls())
    if (c.method != "AnalysisLog") calls.push_back(c.method);
  ASSERT_EQ(calls, (std::vector<std::string>{"SocialRankUpload", "SocialRankOpen"}));
  // This reads the unfiltered list, so it also needs the upload to come before the tap's analytics
  // event.
  const auto& upload = HomeRig::Sim().Calls()[0];
  EXPECT_EQ(std::get<std::string>(upload.args.at(0)), KestrelPlatBridge::BridgeSettings::Get().rankKey);
  EXPECT_EQ(std::get<int>(upload.args.at(1)), 4321);
}

TEST(HomeScreen, AWatchedVideoCreditsAHundredCoinsAndAClosedOneNothing) {
  // Only the rewarded answer pays, taking 50 coins to 150. A closed video and one that could not
  // be filled both leave 50, in the store and on the label alike.
  for (auto answer : {KestrelPlatBridge::SimAnswer::Reward, KestrelPlatBridge::SimAnswer::Close,
                      KestrelPlatBridge::SimAnswer::NoFill}) {
    HomeRig rig({1280, 720}, [] { StorageSnake::AddCoin(50); });
    HomeRig::Sim().SetVideoPolicy(answer);
    ASSERT_TRUE(rig.app.Tap("BtnVideo"));
    rig.app.Step(3);
    const bool paid = answer == KestrelPlatBridge::SimAnswer::Reward;
    EXPECT_EQ(StorageSnake::GetCoin(), paid ? 150 : 50);
    EXPECT_EQ(rig.app.TextOf("lblCoin"), paid ? "150" : "50");
  }
}

TEST(HomeScreen, TheThemeScreenRoundTripSkipsTheGiftPackCheck) {
  LogCapture log;
  HomeRig rig;
  rig.app.StepSeconds(0.5);
  // The count after the start is the baseline. Coming back from the theme screen makes the home
  // object active again, and the same count at the end shows that this does not pass for entering
  // home.
  const int entered = Count(log, "gift pack offer: home entered");
  EXPECT_EQ(entered, 1) << "the start enters the home screen";
  ASSERT_TRUE(rig.app.Tap("BtnTheme"));
  rig.app.StepSeconds(0.5);
  EXPECT_TRUE(rig.act->theme->IsShowing());
  EXPECT_FALSE(rig.home->gameObject()->activeSelf());
  rig.app.PressBack();  // the theme screen takes the key back home
  rig.app.StepSeconds(0.5);
  EXPECT_FALSE(rig.act->theme->IsShowing());
  EXPECT_TRUE(rig.home->gameObject()->activeSelf());
  EXPECT_EQ(Count(log, "gift pack offer: home entered"), entered);
  // The same key would leave the game on the home screen, so zero exits show that the theme screen
  // used the press up and did not pass it on.
  EXPECT_EQ(HomeRig::Sim().CallCount("AppGameExit"), 0);
}

TEST(HomeScreen, TheBackKeyOnTheHomeScreenLeavesTheGame) {
  HomeRig rig;
  rig.app.StepSeconds(0.2);
  rig.app.PressBack();
  rig.app.Step(2);
  EXPECT_EQ(HomeRig::Sim().CallCount("AppGameExit"), 1);
}
