// The home screen: levels from experience, the level-up shown once, the figures and
// buttons it shows from the store, every button's analytics event and action, the theme
// screen round trip and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "HomeRig.h"
#include "SceneStart.h"
#include "app/Toast.h"
#include "arena/SnakeConfig.h"
#include "bridge/BridgeSettings.h"
#include "engine/assets/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "match/SnakeData.h"
#include "meta/CharacterHome.h"
#include "meta/CollectDlg.h"
#include "meta/GiftPkgDlg.h"
#include "meta/GiftPkgLogic.h"
#include "meta/LevelUpDlg.h"
#include "meta/MarketDlg.h"
#include "meta/OwnInfoDlg.h"
#include "meta/ReadyDlg.h"
#include "meta/SettingDlg.h"
#include "meta/SkinTryDlg.h"
#include "meta/TaskDlg.h"
#include "meta/UITheme.h"
#include "meta/VideoCoinDlg.h"
#include "meta/WheelDlg.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"
#include "scene/art/GameArt.h"
#include "support/LogCapture.h"

using engine::Log;
using testing_support::LogCapture;

namespace {

// Looks for the object anew at each call and counts a missing one as not shown. An active object
// under a hidden screen is not shown either.
bool Shown(const HomeRig& rig, const char* name) {
  engine::SceneObject* o = rig.app.Find(name);
  return o && o->activeInHierarchy();
}

/// The home's video button by its path (the revive offer has a BtnVideo too).
constexpr const char* kHomeVideo = "HomeCanvas/UIHome/RightColumn/BtnVideo";

// Counts lines, not occurrences: a line that holds the piece twice adds one.
int Count(const LogCapture& log, const std::string& piece) {
  int n = 0;
  for (const auto& l : log.lines()) n += l.text.find(piece) != std::string::npos;
  return n;
}

}  // namespace

// Level 1 holds at 90 points and 240 make level 3, so level 2 is passed over and must get no
// dialog of its own. The waits of 0.4 s and then 0.2 s lie on either side of the half-second
// delay.
TEST(HomeScreen, ARiseOverSeveralLevelsAnnouncesTheNewLevelOnceHalfASecondLater) {
  HomeRig rig({1280, 720}, [] { StorageSnake::AddGameExp(90); });
  rig.app.StepSeconds(1);
  EXPECT_FALSE(LevelUpDlg::Showing()) << "the first refresh after start announces nothing";
  EXPECT_EQ(rig.app.TextOf("lblLvl"), "1");

  StorageSnake::AddGameExp(150);  // 240: level 3
  // The store does not tell the home screen about new experience. This call reads it again,
  // updates the label and the bar, and sets off the delayed announcement.
  rig.home->InfoUpdate();
  EXPECT_EQ(rig.home->nowLvl, 3);
  EXPECT_EQ(rig.app.TextOf("lblLvl"), "3");
  // The bar sets the total of 240 against the 500 of the next level; it does not start from zero
  // at each level.
  EXPECT_FLOAT_EQ(rig.home->lvlProgress->fillAmount, 240.f / 500);
  rig.app.StepSeconds(0.4);
  EXPECT_FALSE(LevelUpDlg::Showing());
  rig.app.StepSeconds(0.2);
  ASSERT_TRUE(LevelUpDlg::Showing());
  EXPECT_EQ(rig.app.TextOf("lblLevel"), "3") << "one dialog, for the new level";
  ASSERT_TRUE(rig.app.Tap("BtnSure"));
  rig.app.StepSeconds(0.3);
  EXPECT_FALSE(Shown(rig, "LevelUp"));

  // Nothing was added to the store since the dialog, so this refresh finds the level it already
  // announced.
  rig.home->InfoUpdate();
  rig.app.StepSeconds(1);
  EXPECT_FALSE(LevelUpDlg::Showing()) << "the same level again announces nothing";
}

// Each case changes one thing in the store and names what that does to the four marks. The nine
// and ten spins stand on either side of the daily limit, and only the case that signed in today
// keeps the sign-in dialog from opening.
TEST(HomeScreen, ShowsTheStoredFiguresAndOnlyTheButtonsThatStillApply) {
  struct Case {
    const char* name;
    // Runs as part of the rig's `before`, so the home screen is built from the changed store.
    std::function<void()> stored;
    bool noAdShown, wheelShown, taskDot, signInPops;
  };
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
      {"signed in today", [] { StorageSnake::SetSignInDay(DateUtil::GetCurrDayInt()); }, true, true, false,
       false},
      {"a task reward waits",
       [] {
         // The item is stored together with today's date, as progress that counts for the current
         // day. Its JSON describes a finished task whose reward has not been fetched.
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
    // Long enough for the sign-in dialog to open by itself, so its absence in the claimed case
    // means something.
    rig.app.StepSeconds(0.6);
    EXPECT_EQ(rig.app.TextOf("lblCoin"), CoinEnglish::Ins().GetBankCoin(12345));
    EXPECT_EQ(rig.app.TextOf("lblNick"), "Kaa");
    EXPECT_EQ(Shown(rig, "btnNoAd"), c.noAdShown);
    EXPECT_EQ(Shown(rig, "btnWheel"), c.wheelShown);
    EXPECT_EQ(Shown(rig, "taskRedP"), c.taskDot);
    EXPECT_EQ(Shown(rig, "tipSignIn"), c.signInPops) << "the hint mark while a claim is due";
    EXPECT_EQ(SignInDlg::Showing(), c.signInPops);
    // The rig sets this static flag to false before the scene is built, so true here comes from
    // the dialog opening by itself in this very start.
    EXPECT_EQ(SignInDlg::isAutoJump, c.signInPops);
  }
}

// A run started straight into a match (--mode) keeps the home hidden: the sign-in dialog
// that would open by itself over the home screen must not open over the match.
TEST(HomeScreen, TheSignInOpensByItselfOnlyOverTheHomeScreen) {
  LogCapture log;
  testing_support::TestApp app;
  GameScene* gs = scene_test::Start(app, GameSceneOptions{}, 3);
  // Without a claim due the dialog would stay away for that reason, and the check below would
  // prove nothing about the hidden home screen.
  ASSERT_TRUE(SignInDlg::CanReward());
  app.StepSeconds(0.6);
  EXPECT_FALSE(SignInDlg::Showing());
  scene_test::End(*gs->game);
}

// Each button gets a rig of its own, because a dialog opened by one would cover the next. Today's
// sign-in is claimed so that its dialog does not take the tap.
TEST(HomeScreen, EveryButtonSendsItsEventAndDoesItsPart) {
  struct Case {
    // A name, or a path where the name alone would fit more than one object.
    const char* button;
    const char* event;           ///< "" for a button without one
    const char* logged;          ///< a line the button's dialog writes, or the device call it makes
    bool (*opened)() = nullptr;  ///< the dialog it opens is showing
  };
  const Case cases[] = {
      {"BtnEndless", "ZHomeSiteHomeSiteEndless", ""},
      {"BtnTiming", "ZHomeSiteHomeSiteTiming", ""},
      {"BtnBattle", "ZHomeSiteHomeSiteBattle", ""},
      {"BtnCoin", "ZHomeBtnCoinAdd", "",
       [] { return VideoCoinDlg::Showing() && VideoCoinDlg::Current()->scene == 0; }},
      {"btnNoAd", "ZHomeBtnRemoveAds", "PayBuyItem"},
      {kHomeVideo, "ZHomeBtnVideoCoins", "AdvertRewardShow"},
      {"BtnInfo", "ZHomeBtnInfo", "", [] { return OwnInfoDlg::Showing(); }},
      {"BtnSet", "ZHomeBtnSetting", "", [] { return SettingDlg::Showing(); }},
      {"BtnMarket", "ZHomeBtnMarket", "", [] { return MarketDlg::Showing(); }},
      {"BtnSignIn", "ZHomeBtnSignIn", "", [] { return SignInDlg::Showing(); }},
      {"BtnTask", "ZHomeBtnTask", "", [] { return TaskDlg::Showing(); }},
      {"btnWheel", "ZHomeBtnWheel", "", [] { return WheelDlg::Showing(); }},
      {"BtnRank", "ZHomeBtnRank", "SocialRankOpen"},
      {"BtnTheme", "ZHomeBtnTheme", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    LogCapture log;
    HomeRig rig({1280, 720}, HomeRig::SignedIn);
    rig.app.StepSeconds(0.6);
    // Drops what the start itself sent, so the one event found below belongs to the tap.
    HomeRig::Sim().ClearCalls();
    ASSERT_TRUE(rig.app.Tap(c.button));
    rig.app.Step(2);
    const auto events = HomeRig::Events();
    // Exactly one event is required, and the fatal check also guards the access to events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], c.event);
    if (*c.logged) {
      // Either trace will do: a captured log line that contains the text, or a device call with
      // that method name.
      EXPECT_TRUE(Count(log, c.logged) > 0 || HomeRig::Sim().CallCount(c.logged) > 0) << c.logged;
    }
    if (c.opened) {
      EXPECT_TRUE(c.opened());
    }
  }
}

// Follows a mode button through its stages: the props dialog opens while the game waits, BtnStart
// begins the fade, and the game turns to Playing under it. The looks at 0.1 s and 0.4 s after
// BtnStart fall before and after that change.
TEST(HomeScreen, AModeButtonStartsItsMatchThroughThePropsDialogBehindTheFade) {
  const std::pair<const char*, PlayMold> modes[] = {
      {"BtnEndless", PlayMold::Endless}, {"BtnTiming", PlayMold::Timing}, {"BtnBattle", PlayMold::Battle}};
  for (const auto& [button, mold] : modes) {
    SCOPED_TRACE(button);
    LogCapture log;
    HomeRig rig({1280, 720}, HomeRig::SignedIn);
    rig.app.StepSeconds(0.6);
    ASSERT_TRUE(rig.app.Tap(button));
    rig.app.StepSeconds(0.5);
    // Checked by itself and fatally, as the next line goes through the pointer.
    ASSERT_NE(ReadyDlg::Current(), nullptr);
    EXPECT_TRUE(ReadyDlg::Current()->IsShowing());
    EXPECT_EQ(rig.act->game->status, GameStatus::Waiting) << "nothing starts before the props are chosen";
    ASSERT_TRUE(rig.app.Tap("BtnStart"));
    rig.app.StepSeconds(0.1);
    EXPECT_EQ(rig.act->game->status, GameStatus::Waiting)
        << "the match starts while the fade covers the screen";
    rig.app.StepSeconds(0.3);
    EXPECT_EQ(SkinTryDlg::skin, nullptr) << "the first match is not due for a trial look";
    EXPECT_EQ(rig.act->game->status, GameStatus::Playing);
    EXPECT_EQ(SnakeData::Ins().mold, mold);
    // The home screen, its background and its particles are separate objects, and each must be off
    // or it would be drawn over the arena.
    EXPECT_FALSE(rig.home->gameObject()->activeSelf());
    EXPECT_FALSE(rig.act->uiBG->activeSelf());
    EXPECT_FALSE(rig.act->uiParticle->activeSelf());
  }
}

// The order matters because a board opened first could show the player without the newest score.
// The analytics call is filtered out, so the list compares the two ranking calls alone.
TEST(HomeScreen, TheRankButtonUploadsTheStoredBestBeforeOpeningTheBoard) {
  HomeRig rig({1280, 720}, [] { StorageSnake::PutInt(StorageSnake::kMaxScore, 4321); });
  HomeRig::Sim().ClearCalls();
  ASSERT_TRUE(rig.app.Tap("BtnRank"));
  rig.app.Step();
  std::vector<std::string> calls;
  for (const auto& c : HomeRig::Sim().Calls())
    if (c.method != "AnalysisLog") calls.push_back(c.method);
  ASSERT_EQ(calls, (std::vector<std::string>{"SocialRankUpload", "SocialRankOpen"}));
  // This index is into the unfiltered list, so the upload must be the first device call of the
  // tap, ahead of the analytics event too.
  const auto& upload = HomeRig::Sim().Calls()[0];
  EXPECT_EQ(std::get<std::string>(upload.args.at(0)), KestrelPlatBridge::BridgeSettings::Get().rankKey);
  EXPECT_EQ(std::get<int>(upload.args.at(1)), 4321);
}

// Starting from 50 coins, a watched video ends at 150 and the other two answers leave 50. An early
// close stays silent; a video that cannot be shown brings up a toast.
TEST(HomeScreen, AWatchedVideoCreditsAHundredCoinsAClosedOneNothingAndNoVideoSaysSo) {
  for (auto answer : {KestrelPlatBridge::SimAnswer::Reward, KestrelPlatBridge::SimAnswer::Close,
                      KestrelPlatBridge::SimAnswer::NoFill}) {
    HomeRig rig({1280, 720}, [] { StorageSnake::AddCoin(50); });
    HomeRig::Sim().SetVideoPolicy(answer);
    ASSERT_TRUE(rig.app.Tap(kHomeVideo));
    rig.app.Step(3);
    const bool paid = answer == KestrelPlatBridge::SimAnswer::Reward;
    EXPECT_EQ(CollectDlg::Showing(), paid) << "a reward goes through the collect dialog";
    // The bridge's not-ready toast shows on the scene's toast layer.
    UIToast* toast = ToastUtil::current.get();
    const bool noFill = answer == KestrelPlatBridge::SimAnswer::NoFill;
    // Fatal, so the pointer is not used below when the toast is missing. It is read before the
    // three-second wait, during which a toast may go away.
    ASSERT_EQ(toast != nullptr, noFill);
    if (noFill) {
      EXPECT_NE(toast->label->text().find("Ads is not ready"), std::string::npos);
      EXPECT_TRUE(toast->gameObject()->activeInHierarchy());
    }
    // The collect dialog closes by itself, credits the coins and the home label counts up.
    rig.app.StepSeconds(3);
    // The store and the label are checked separately, since the label counts up over time and must
    // arrive at the stored sum.
    EXPECT_EQ(StorageSnake::GetCoin(), paid ? 150 : 50);
    EXPECT_EQ(rig.home->lblCoin->text(), paid ? "150" : "50");
  }
}

TEST(HomeScreen, TheThemeScreenRoundTripSkipsTheGiftPackCheck) {
  // The 7th match was played before this start: entering the home screen offers the pack.
  HomeRig rig({1280, 720}, [] {
    // The test has its own `before`, so it claims the sign-in itself; otherwise that dialog would
    // open over the home screen as well.
    HomeRig::SignedIn();
    StorageSnake::AddPlayNum(GiftPkgLogic::OpenPlayTime);
  });
  rig.app.StepSeconds(0.5);
  ASSERT_TRUE(GiftPkgDlg::Showing()) << "the start enters the home screen";
  // The pack is closed first, so that if it shows later it has been offered anew.
  GiftPkgDlg::Current()->Dismiss();
  rig.app.StepSeconds(0.5);
  // Its next turn has come, yet coming back from the theme screen does not offer it.
  StorageSnake::AddPlayNum(GiftPkgLogic::PopPerTime);
  // With the pack due again by its play count, the theme screen's way back is the one thing that
  // can hold it off here.
  ASSERT_TRUE(rig.app.Tap("BtnTheme"));
  rig.app.StepSeconds(0.5);
  EXPECT_TRUE(rig.act->theme->IsShowing());
  EXPECT_FALSE(rig.home->gameObject()->activeSelf());
  rig.app.PressBack();  // the theme screen takes the key back home
  rig.app.StepSeconds(0.5);
  EXPECT_FALSE(rig.act->theme->IsShowing());
  EXPECT_TRUE(rig.home->gameObject()->activeSelf());
  EXPECT_FALSE(GiftPkgDlg::Showing());
  // The theme screen used up the back key. Had the key reached the home screen too, it would have
  // left the game.
  EXPECT_EQ(HomeRig::Sim().CallCount("AppGameExit"), 0);
  // Whereas coming home from a match does.
  rig.home->Show(false);
  // The same store now does bring the pack, which shows that it was due all along and that the
  // theme screen's return skipped the check.
  EXPECT_TRUE(GiftPkgDlg::Showing());
}

TEST(HomeScreen, TheBackKeyOnTheHomeScreenLeavesTheGame) {
  HomeRig rig;
  rig.app.StepSeconds(0.2);
  rig.app.PressBack();
  rig.app.Step(2);
  EXPECT_EQ(HomeRig::Sim().CallCount("AppGameExit"), 1);
}

// An empty JSON object stands for no stored look and must leave the layout's own eye, mouth and
// colour. The stored look uses eye 3 and not 0, so it cannot be mistaken for the default sprite.
TEST(HomeSnake, WearsTheStoredLookAndLeavesTheLayoutsWithoutOne) {
  SnakeSkin look;
  look.eye = 3;
  look.mouth = -1;
  look.colors = {4, 7};
  for (const std::string& stored : {std::string("{}"), look.ToJson()}) {
    SCOPED_TRACE(stored);
    HomeRig rig({1280, 720}, [&] { StorageSnake::SetCharacter(stored); });
    auto* snake = rig.app.Find("CharacterHome")->GetComponent<CharacterHome>();
    ASSERT_GE(snake->bodies.size(), 3u);
    engine::SceneObject* head = snake->bodies[0].get();
    auto* eye = head->GetChild(0)->GetComponent<engine::UiImage>();
    // Tells the two cases apart by length: "{}" has two characters, and the JSON of a look has
    // more than six.
    const bool dressed = stored.size() >= 6;
    const ResSnake& res = *ResSnake::Ins();
    EXPECT_EQ(eye->sprite, dressed ? res.GetSnakeEye(3) : &engine::Atlas::Main().Get(EyeSpriteName(0)));
    EXPECT_EQ(head->GetChild(1)->activeSelf(), !dressed) << "mouth -1 shows no mouth";
    for (size_t k = 0; k < 3; ++k) {
      const engine::Color c = snake->bodies[k]->GetComponent<engine::UiImage>()->color;
      const engine::Color want =
          dressed ? res.GetSnakeColor(look.colors[k % 2]) : engine::Color::Hex(0x7CF2A0);
      EXPECT_EQ(c, want) << "segment " << k;
    }
  }
}

// The snake picks its targets inside a box that fits the screen's shape, so a phone held
// upright keeps it in view rather than losing it off the sides.
TEST(HomeSnake, RoamsWithinTheScreenItIsShownOn) {
  struct Case {
    engine::Vec2i size;
    engine::Vec2 roam;
  };
  for (const Case& c :
       {Case{{1280, 720}, CharacterHome::kRoamLandscape}, Case{{720, 1280}, CharacterHome::kRoamPortrait}}) {
    SCOPED_TRACE(c.size.x);
    HomeRig rig(c.size);
    auto* snake = rig.app.Find("CharacterHome")->GetComponent<CharacterHome>();
    auto* canvas = rig.app.Find("CharacterHome")->GetComponent<engine::RectTransform>()->canvas();
    // Positions are measured from the middle of the canvas, so half its size is the distance to an
    // edge. The roaming box has to be smaller than that for the snake to stay in view.
    const engine::Vec2 half = canvas->sizeInUnits() * 0.5f;
    ASSERT_LT(c.roam.x, half.x);
    ASSERT_LT(c.roam.y, half.y);
    float widest = 0;
    // Sixty seconds of roaming, with the target looked at every quarter of a second.
    for (int s = 0; s < 240; ++s) {
      rig.app.StepSeconds(0.25);
      EXPECT_LE(std::fabs(snake->targetP.x), c.roam.x);
      EXPECT_LE(std::fabs(snake->targetP.y), c.roam.y);
      widest = std::max(widest, std::fabs(snake->targetP.x));
    }
    // The limits above would also hold for a snake that never left the middle. Some target must
    // lie beyond 60 % of the box's half width.
    EXPECT_GT(widest, c.roam.x * 0.6f) << "the snake uses the width it has";
  }
}

TEST(HomeSnake, WandersIntoViewAndItsBodyFollowsTheHead) {
  HomeRig rig;
  auto* snake = rig.app.Find("CharacterHome")->GetComponent<CharacterHome>();
  const engine::Vec3 start = snake->bodies[0]->transform().localPosition;
  // The lower edge of a canvas 720 units high is at -360, so -400 is out of sight.
  EXPECT_FLOAT_EQ(start.y, -400) << "the head starts below the screen";
  float maxGap = 0;
  // Ten seconds in all. The widest gap between neighbours is kept from every sample, so a body
  // that tears apart for a while and closes up again can still be noticed.
  for (int s = 0; s < 20; ++s) {
    rig.app.StepSeconds(0.5);
    for (size_t k = 1; k < snake->bodies.size(); ++k) {
      const engine::Vec3 a = snake->bodies[k - 1]->transform().localPosition,
                         b = snake->bodies[k]->transform().localPosition;
      maxGap = std::max(maxGap, std::hypot(a.x - b.x, a.y - b.y));
    }
  }
  const engine::Vec3 head = snake->bodies[0]->transform().localPosition;
  // 640 and 360 are half the width and half the height of the default 1280 by 720 screen, so the
  // head has come into view.
  EXPECT_LT(std::fabs(head.x), 640.f);
  EXPECT_LT(std::fabs(head.y), 360.f);
  EXPECT_LT(maxGap, 40.f) << "segments keep close behind each other";
  EXPECT_GE(snake->speed, 3.f);
  EXPECT_LE(snake->speed, 9.f);
}
