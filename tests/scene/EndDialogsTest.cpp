// The end of a match on the whole game scene: the revive offer's countdown, its automatic
// skip and its coin revive; the game over's reward row, experience, celebration, share,
// reward videos, replay and way home; the level-up announcement that follows on the home
// screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "app/Toast.h"
#include "arena/SnakeObj.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loc/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/LevelUpDlg.h"
#include "meta/ReadyDlg.h"
#include "meta/SkinTryDlg.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"

using engine::SceneObject;
using KestrelPlatBridge::SimAnswer;

namespace {

/// Long enough for a dialog's enter or exit animation to end (0.25 s and 0.18 s).
constexpr double kSettled = 0.3;
/// The fade out of a match (SnakeAct::kFadeFromGame) with its pause.
constexpr double kFaded = 0.6;

/// The home screen's game scene with a match started from it.
class EndRig : public HomeRig {
 public:
  // `before` goes on to HomeRig, which runs it on the fresh store ahead of building the scene. The
  // two steps after StartMatch let the match come up, so a test finds a running game as soon as
  // the rig stands.
  explicit EndRig(const std::function<void()>& before = nullptr, PlayMold mold = PlayMold::Endless)
      : HomeRig({1280, 720}, before) {
    home->StartMatch(mold);
    app.Step(2);
  }
  // IsGiftShow is static and GameOverWith leaves it set, so it is cleared here or it would carry
  // over into the next rig. This body runs before ~HomeRig ends the act.
  ~EndRig() { SnakeGame::IsGiftShow = false; }

  SnakeGame& game() { return *scene->game; }
  // A name that is not in the scene counts as not shown, and so does an active object under a
  // hidden parent.
  bool Shown(const char* name) const {
    SceneObject* o = app.Find(name);
    return o && o->activeInHierarchy();
  }
  /// The player's snake dies and the revive offer opens.
  void DieToTheOffer() {
    // The offer opens about 1.25 s after the death, so it has been up for roughly 0.3 s when this
    // returns. Tests that time the countdown start from that figure.
    game().character->BeDefeated();
    app.StepSeconds(1.25 + kSettled);
    // A fatal assertion in a helper leaves the helper alone; the calling test goes on to its next
    // line.
    ASSERT_TRUE(GameReviveDlg::Showing());
  }
  // Counts exact names over all events the simulator holds, so a longer name with the same
  // beginning is not included.
  int EventCount(const std::string& name) const {
    const auto e = Events();
    return int(std::count(e.begin(), e.end(), name));
  }
  /// The game over for a match of `mold` that scored `score`, over a frozen arena.
  void GameOverWith(PlayMold mold, int score) {
    // The flag stays set after the call. A test that goes on to leave the dialog clears it itself,
    // and the others leave that to the destructor.
    SnakeGame::IsGiftShow = true;
    SnakeData& d = SnakeData::Ins();
    d.mold = mold;
    d.scoreMul = mold == PlayMold::Timing ? 2 : 1;
    d.score = score;
    GameOverDlg::ShowDlg(false);
    app.StepSeconds(kSettled);
  }
  // -1 stands for no game over on screen, which no row of a reward table used here equals.
  int Reward() const { return GameOverDlg::Current() ? GameOverDlg::Current()->reward : -1; }
};

// The times add up from the 0.3 s that DieToTheOffer leaves on the clock. The labels fit the
// remaining time rounded to the nearest second: 5.7 s reads 6, 4.2 s reads 4 and 0.9 s reads 1.
TEST(ReviveDlg, CountsDownFromSixShowsSkipAfterTwoSecondsAndSkipsByItselfOnce) {
  EndRig rig;
  rig.DieToTheOffer();
  const GameReviveDlg& dlg = *GameReviveDlg::Current();
  EXPECT_EQ(rig.app.TextOf("lblTimer"), "6");
  EXPECT_FALSE(rig.Shown("BtnSkip"));
  rig.app.StepSeconds(1.5);  // 1.8 s shown
  EXPECT_FALSE(rig.Shown("BtnSkip")) << "not before 2 s";
  EXPECT_EQ(rig.app.TextOf("lblTimer"), "4");
  // 1.8 s of 6 leave the ring at 0.7. The tolerance of 0.02 is worth 0.12 s of countdown, room for
  // the frame steps.
  EXPECT_NEAR(dlg.imgTimer->fillAmount, 1 - 1.8f / 6, 0.02f);
  rig.app.StepSeconds(0.3);
  EXPECT_TRUE(rig.Shown("BtnSkip"));
  rig.app.StepSeconds(3.0);  // 5.1 s
  EXPECT_TRUE(GameReviveDlg::Showing());
  EXPECT_EQ(rig.app.TextOf("lblTimer"), "1");
  EXPECT_EQ(rig.EventCount("ZGameReviveSkip"), 0);
  rig.app.StepSeconds(1.0);  // the counter reached 0
  EXPECT_FALSE(GameReviveDlg::Showing());
  rig.app.StepSeconds(kSettled);
  EXPECT_TRUE(GameOverDlg::Showing());
  // Another six seconds would let a countdown that was still running skip a second time. The
  // counts below stay at one, with a close and a skip event both coming from the one automatic
  // skip.
  rig.app.StepSeconds(6);
  EXPECT_EQ(rig.EventCount("ZGameReviveClose"), 1);
  EXPECT_EQ(rig.EventCount("ZGameReviveSkip"), 1);
  EXPECT_EQ(rig.EventCount("ZGameReviveConfirmC") + rig.EventCount("ZGameReviveConfirmV"), 0);
  EXPECT_EQ(StorageSnake::GetPlayNum(0), 1) << "the match ended once";
}

// The price is 100: 99 coins are refused and kept, 100 leave 0 and 250 leave 150. Paid or refused,
// the choice is reported once and ends the countdown.
TEST(ReviveDlg, ACoinReviveNeedsAHundredCoinsAndStopsTheCountdownEitherWay) {
  struct Case {
    int coins;
    bool buttonShown;  ///< the coin button shows only when the player can pay
    bool revived;
    int coinsAfter;
  } cases[] = {{0, false, false, 0}, {99, false, false, 99}, {100, true, true, 0}, {250, true, true, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins");
    EndRig rig;
    StorageSnake::AddCoin(c.coins);  // as if eaten in this match
    rig.DieToTheOffer();
    EXPECT_EQ(rig.Shown("BtnReviveCoin"), c.buttonShown);
    // The handler is called directly because the button is hidden in the cases with too few coins,
    // where a tap could not reach it.
    GameReviveDlg::Current()->OnBtnCoin();
    rig.app.StepSeconds(kSettled);
    EXPECT_EQ(StorageSnake::GetCoin(), c.coinsAfter);
    EXPECT_EQ(rig.EventCount("ZGameReviveConfirmC"), 1);
    if (c.revived) {
      EXPECT_FALSE(GameReviveDlg::Showing());
      // A revive gives the game a character again and carries on the same match, so no game over
      // follows and the checks for a refusal below are passed over.
      EXPECT_NE(rig.game().character, nullptr);
      EXPECT_EQ(rig.game().status, GameStatus::Playing);
      continue;
    }
    EXPECT_EQ(ActRig::Toast(), "Not enough coins");
    // No countdown any more: the offer waits for the player.
    const std::string left = rig.app.TextOf("lblTimer");
    // Ten seconds outlast the whole six-second countdown, so an unchanged label means that it
    // stopped and is not merely slow. The play count stays 0 because the match has not ended.
    rig.app.StepSeconds(10);
    EXPECT_TRUE(GameReviveDlg::Showing());
    EXPECT_EQ(rig.app.TextOf("lblTimer"), left);
    EXPECT_EQ(StorageSnake::GetPlayNum(0), 0);
    // A second try reports nothing new.
    GameReviveDlg::Current()->OnBtnCoin();
    EXPECT_EQ(rig.EventCount("ZGameReviveConfirmC"), 1);
  }
}

// Unlike a refused coin revive, a failed video lets the number run down to 0 and merely keeps the
// skip from following. The 40 stored coins are below the price, so the second choice fails as
// well.
TEST(ReviveDlg, AVideoWithNoFillStopsTheAutomaticSkipAndReportsOnlyTheFirstChoice) {
  EndRig rig([] { StorageSnake::AddCoin(40); });
  // The rig's constructor resets the simulator, so the answer is chosen once the rig exists.
  HomeRig::Sim().SetVideoPolicy(SimAnswer::NoFill);
  rig.DieToTheOffer();
  GameReviveDlg::Current()->OnBtnFree();
  rig.app.StepSeconds(10);
  EXPECT_TRUE(GameReviveDlg::Showing()) << "the countdown ran out without skipping";
  EXPECT_EQ(rig.app.TextOf("lblTimer"), "0");
  GameReviveDlg::Current()->OnBtnCoin();  // too few coins
  EXPECT_TRUE(GameReviveDlg::Showing());
  // The video was chosen first and is reported; the coin attempt after it adds no event, though it
  // would have sent one as the first choice.
  EXPECT_EQ(rig.EventCount("ZGameReviveConfirmV"), 1);
  EXPECT_EQ(rig.EventCount("ZGameReviveConfirmC"), 0);
  ASSERT_TRUE(rig.app.Tap("BtnSkip"));
  rig.app.StepSeconds(kSettled);
  EXPECT_TRUE(GameOverDlg::Showing());
  // A tapped skip reports itself without the close event that the automatic skip sends along with
  // it.
  EXPECT_EQ(rig.EventCount("ZGameReviveSkip"), 1);
  EXPECT_EQ(rig.EventCount("ZGameReviveClose"), 0);
}

// The row is the play count, this match included, modulo the number of rows. With three rows, 0
// played before gives row 1 (20), 2 gives row 0 (10) and 10 gives 11 % 3 = 2, the 30.
TEST(GameOverDlgTest, TheRewardRowFollowsTheMatchCount) {
  GameOverDlg::list = {10, 20, 30};
  struct Case {
    int playedBefore;  ///< the match just finished makes one more
    int reward;
  } cases[] = {{0, 20}, {1, 30}, {2, 10}, {3, 20}, {10, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.playedBefore) + " played before");
    EndRig rig([&] { StorageSnake::AddPlayNum(c.playedBefore); });
    // The match ends by a real death and a skipped offer, since that is what adds it to the play
    // count.
    rig.DieToTheOffer();
    GameReviveDlg::Current()->OnReviveSkip();
    rig.app.StepSeconds(kSettled);
    ASSERT_TRUE(GameOverDlg::Showing());
    EXPECT_EQ(rig.Reward(), c.reward);
    EXPECT_EQ(rig.app.TextOf("lblReward"), " +" + std::to_string(c.reward));
  }
  // The list is static. It is emptied so that the made-up rows do not reach later tests, one of
  // which reads the shipped table.
  GameOverDlg::list.clear();
}

TEST(GameOverDlgTest, TheShippedRewardTableOffersCoinsInEveryRow) {
  EndRig rig;
  rig.GameOverWith(PlayMold::Endless, 100);
  // The size comes first because the loop below would pass on an empty table.
  ASSERT_GE(GameOverDlg::list.size(), 5u);
  for (int coins : GameOverDlg::list) EXPECT_GT(coins, 0);
}

// The figures fit one point for each full 500 of score / scoreMul. Endless 999 gives 1, Timing
// 2600 is halved to 1300 and gives 2, and Battle 2600 gives 5. Level 1 starts at 40 points, so 39
// and 40 sit on either side of it, and 90 + 150 = 240 reaches level 3.
TEST(GameOverDlgTest, CreditsExperiencePerModeAndTheLevelFollows) {
  struct Case {
    PlayMold mold;
    int score, expBefore, exp, level;
  } cases[] = {
      {PlayMold::Endless, 999, 0, 1, 0},      {PlayMold::Timing, 999, 0, 0, 0},
      {PlayMold::Timing, 2600, 0, 2, 0},      {PlayMold::Battle, 2600, 0, 5, 0},
      {PlayMold::Endless, 0, 39, 39, 0},      {PlayMold::Endless, 500, 39, 40, 1},
      {PlayMold::Endless, 75000, 90, 240, 3}, {PlayMold::Battle, 25'000'000, 0, 50000, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.mold)) + ", score " + std::to_string(c.score));
    EndRig rig([&] { StorageSnake::AddGameExp(c.expBefore); });
    rig.GameOverWith(c.mold, c.score);
    EXPECT_EQ(StorageSnake::GetGameExp(0), c.exp);
    EXPECT_EQ(UIHome::GetLvl(StorageSnake::GetGameExp(0)), c.level);
  }
}

// The cases stand on both sides of each mode's limit. Endless celebrates above 500 and Battle
// above 1,500. Timing fits the score halved in whole numbers: 1001 gives 500 and is too low, 1002
// gives 501. A score of 0 shows an empty label.
TEST(GameOverDlgTest, ShowsTheMatchFiguresAndCelebratesOnlyAGoodScore) {
  struct Case {
    PlayMold mold;
    int score;
    const char* shown;
    bool celebrates;
  } cases[] = {
      {PlayMold::Endless, 0, "", false},       {PlayMold::Endless, 500, "500", false},
      {PlayMold::Endless, 501, "501", true},   {PlayMold::Timing, 1001, "1,001", false},
      {PlayMold::Timing, 1002, "1,002", true}, {PlayMold::Battle, 1500, "1,500", false},
      {PlayMold::Battle, 1501, "1,501", true}, {PlayMold::Endless, 1234567, "1,234,567", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EndRig rig;
    // The rig has already started a match, so the figures are written over that match's own before
    // the dialog reads them.
    SnakeData::Ins().kills = 7;
    SnakeData::Ins().eatCoin = 12;
    SnakeData::Ins().rank = 4;
    rig.GameOverWith(c.mold, c.score);
    EXPECT_EQ(rig.app.TextOf("lblWeight"), c.shown);
    EXPECT_EQ(rig.app.TextOf("lblKill"), "7");
    EXPECT_EQ(rig.app.TextOf("lblRank"), "4");
    EXPECT_EQ(rig.app.TextOf("lblDelta"), "12");
    EXPECT_EQ(rig.Shown("Particle"), c.celebrates);
  }
}

TEST(GameOverDlgTest, TheScoreIsGroupedAsTheLanguageWritesNumbers) {
  engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
  engine::Localization::Init();
  // The Russian separator is a no-break space, two bytes in UTF-8. Its literal is cut after each
  // \xA0 because a hex escape takes in every hex digit that follows, and the digits 234 would
  // become part of it.
  struct Case {
    const char* language;
    int score;
    const char* shown;
  } cases[] = {{"English", 1234567, "1,234,567"},
               {"German", 1234567, "1.234.567"},
               {"Russian", 1234567,
                "1\xC2\xA0"
                "234\xC2\xA0"
                "567"},
               {"English", 999, "999"},
               {"German", 1000, "1.000"},
               {"English", 0, ""}};
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Localization::TrySetLanguage(c.language));
    EXPECT_EQ(GameOverDlg::FormatScore(c.score), c.shown) << c.language << " " << c.score;
  }
  // No rig is used here, so the test takes down by hand the language and the store it set up, in
  // the reverse order.
  engine::Localization::Reset();
  engine::Prefs::Install(nullptr);
}

TEST(GameOverDlgTest, TheWinnerRanksFirstAndTheLookOnTrialEnds) {
  EndRig rig;
  // A trial look is put in place first, so the null pointer at the end shows that the dialog
  // removed it. Likewise the stored rank of 6 differs from the 1 a winner must see.
  SkinTryDlg::skin = std::make_shared<SnakeSkin>();
  SnakeData::Ins().rank = 6;
  SnakeGame::IsGiftShow = true;
  GameOverDlg::ShowDlg(true);
  rig.app.StepSeconds(kSettled);
  EXPECT_EQ(rig.app.TextOf("lblRank"), "1");
  EXPECT_EQ(SkinTryDlg::skin, nullptr);
}

// A table with one row makes the reward 70 whatever the play count is. From 5 coins, an aborted
// video leaves 5, a watched one makes 75, and each extra video adds kAddCoins on top.
TEST(GameOverDlgTest, TheRewardVideoPaysOnceTheExtraVideoAsOftenAsWatched) {
  GameOverDlg::list = {70};
  EndRig rig([] { StorageSnake::AddCoin(5); });
  HomeRig::Sim().SetVideoPolicy(SimAnswer::Close);
  rig.GameOverWith(PlayMold::Endless, 100);
  ASSERT_TRUE(rig.app.Tap("BtnReward"));
  rig.app.StepSeconds(kSettled);
  EXPECT_EQ(StorageSnake::GetCoin(), 5) << "a video closed early gives nothing";
  // A plain pointer into the open dialog, good for as long as the dialog stays up, which it does
  // through the rest of this test.
  engine::Button* reward = GameOverDlg::Current()->btnReward.get();
  EXPECT_TRUE(reward->interactable());

  HomeRig::Sim().SetVideoPolicy(SimAnswer::Reward);
  ASSERT_TRUE(rig.app.Tap("BtnReward"));
  rig.app.StepSeconds(2);
  EXPECT_EQ(StorageSnake::GetCoin(), 75);
  EXPECT_FALSE(reward->interactable());
  EXPECT_EQ(reward->gameObject()->GetComponent<engine::UiImage>()->material, engine::Material::Grey);
  // The tap is reported as delivered although the button is disabled, so the proof is in the
  // unchanged coins and in the event count further down.
  ASSERT_TRUE(rig.app.Tap("BtnReward"));
  rig.app.StepSeconds(2);
  EXPECT_EQ(StorageSnake::GetCoin(), 75) << "the reward button is spent";
  for (int watched = 1; watched <= 2; ++watched) {
    ASSERT_TRUE(rig.app.Tap("BtnAdd"));
    rig.app.StepSeconds(2);
    EXPECT_EQ(StorageSnake::GetCoin(), 75 + GameOverDlg::kAddCoins * watched);
  }
  // The two events are the video closed early and the one watched to its end.
  EXPECT_EQ(rig.EventCount("ZGameOverCoin"), 2) << "the spent button takes no tap";
  EXPECT_EQ(rig.EventCount("ZGameOverAdd"), 2);
  GameOverDlg::list.clear();
}

// The application identifier decides whether sharing is offered. It is set before the rig is
// built, and put back at the end because it outlives the rig.
TEST(GameOverDlgTest, ShareIsHiddenAndDoesNothingOnBuildsThatHideIt) {
  struct Case {
    const char* appId;
    bool shared;
  } cases[] = {{"com.glowcoil.snake", true}, {"com.glowcoil.snake.huawei", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appId);
    engine::DeviceInfo::SetApplicationIdentifier(c.appId);
    EndRig rig;
    rig.GameOverWith(PlayMold::Endless, 4321);
    EXPECT_EQ(rig.Shown("BtnShare"), c.shared);
    // Called directly, as a hidden button takes no tap: the handler itself must refuse on such a
    // build.
    GameOverDlg::Current()->OnBtnShare();
    LevelUpDlg::ShowDlg(2);
    rig.app.StepSeconds(kSettled);
    EXPECT_EQ(rig.Shown("TgShare"), c.shared);
    ASSERT_TRUE(rig.app.Tap("BtnSure"));
    rig.app.StepSeconds(kSettled);
    // One share comes from the game over and one from the level-up, whose confirm button shares
    // while its box is ticked.
    EXPECT_EQ(HomeRig::Sim().CallCount("AppShare"), c.shared ? 2 : 0);
    EXPECT_EQ(rig.EventCount("ZShareFromGameOver"), c.shared ? 1 : 0);
    EXPECT_EQ(rig.EventCount("ZShareFromLvlUp"), c.shared ? 1 : 0);
  }
  engine::DeviceInfo::SetApplicationIdentifier("com.glowcoil.snake");
}

TEST(LevelUpDlgTest, TheShareBoxSwitchedOffSharesNothing) {
  EndRig rig;
  LevelUpDlg::ShowDlg(4);
  rig.app.StepSeconds(kSettled);
  EXPECT_EQ(rig.app.TextOf("lblLevel"), "4");
  EXPECT_TRUE(LevelUpDlg::Current()->tgShare->isOn());
  ASSERT_TRUE(rig.app.Tap("TgShare"));
  EXPECT_FALSE(LevelUpDlg::Current()->tgShare->isOn());
  ASSERT_TRUE(rig.app.Tap("BtnSure"));
  rig.app.StepSeconds(kSettled);
  EXPECT_FALSE(LevelUpDlg::Showing());
  EXPECT_EQ(HomeRig::Sim().CallCount("AppShare"), 0);
}

// The match starts in Timing, not in the rig's default mode, so a replay that fell back to Endless
// would be noticed.
TEST(GameOverDlgTest, ReplayGoesThroughAnInterstitialAndThePropsIntoTheSameMode) {
  EndRig rig(nullptr, PlayMold::Timing);
  rig.DieToTheOffer();
  GameReviveDlg::Current()->OnReviveSkip();
  rig.app.StepSeconds(kSettled);
  ASSERT_TRUE(rig.app.Tap("BtnReplay"));
  rig.app.StepSeconds(kSettled);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertInterstitialShow"), 1);
  ASSERT_TRUE(ReadyDlg::Showing());
  EXPECT_TRUE(GameOverDlg::Showing()) << "the game over waits under the props";
  ASSERT_TRUE(rig.app.Tap("BtnStart"));
  rig.app.StepSeconds(kFaded);
  EXPECT_FALSE(GameOverDlg::Showing());
  EXPECT_EQ(rig.game().status, GameStatus::Playing);
  EXPECT_EQ(SnakeData::Ins().mold, PlayMold::Timing);
  EXPECT_EQ(rig.EventCount("ZGameOverReplay"), 1);
}

// 90 points are level 1, and a score of 75,000 adds 150, which makes 240 and level 3. The rise
// over two levels must lead to one dialog that names the last of them.
TEST(GameOverDlgTest, GoingHomeRaisesTheLevelAndAnnouncesItOnce) {
  EndRig rig([] { StorageSnake::AddGameExp(90); });
  EXPECT_EQ(rig.home->preLvl, 1);
  rig.GameOverWith(PlayMold::Endless, 75000);
  // GameOverWith set this for its frozen arena; the way home is played without it.
  SnakeGame::IsGiftShow = false;
  ASSERT_TRUE(rig.app.Tap("BtnExit"));
  rig.app.StepSeconds(kFaded);
  EXPECT_TRUE(rig.Shown("UIHome"));
  EXPECT_EQ(rig.app.TextOf("lblLvl"), "3");
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertInterstitialShow"), 0) << "the interstitial waits a second";
  // This brings the time since the tap to 1.1 s, past the interstitial's one-second wait and the
  // half second the level-up takes after the home screen refreshes.
  rig.app.StepSeconds(0.5);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertInterstitialShow"), 1);
  ASSERT_TRUE(LevelUpDlg::Showing());
  EXPECT_EQ(rig.app.TextOf("lblLevel"), "3");
  ASSERT_TRUE(rig.app.Tap("BtnSure"));
  rig.app.StepSeconds(kSettled);
  // Entering the home screen again repeats the level check. One second is twice the announcement's
  // delay, so a second dialog would be up by then.
  rig.home->Show(false);
  rig.app.StepSeconds(1);
  EXPECT_FALSE(LevelUpDlg::Showing()) << "announced once";
  EXPECT_EQ(rig.EventCount("ZGameOverClose"), 1);
}

}  // namespace
