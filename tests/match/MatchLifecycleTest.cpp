// The match's status machine: start, the first death and the revive offer, the second
// death, declined and accepted revives, the clocks running out, the battle victory and the
// shield prop, the gift pause and the exit.
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "match/SnakeCamera.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/VictoryDlg.h"
#include "player/StorageSnake.h"

using KestrelPlatBridge::SimAnswer;

// Takes matches from start to exit on a simulated rig and checks how the status, the dialogs, the
// HUD and the stored records answer to deaths, clocks and exits. A typical test starts a match,
// causes one event, and then runs the rig for a stretch of simulated time. The status is checked
// right after the event, while dialogs come after a delay, so many tests look once just before the
// dialog is due and once just after. The order of these steps matters, because each run continues
// from the time already spent.
class Lifecycle : public MatchTest {};

TEST_F(Lifecycle, StartBuildsThePlayerAndTheFirstWave) {
  game().GameStart(PlayMold::Endless);
  // Read before any frame has run, so the rank must come from GameStart itself.
  EXPECT_EQ(data().rank, 88);
  rig.Frame();
  EXPECT_EQ(game().status, GameStatus::Playing);
  ASSERT_NE(game().character, nullptr);
  EXPECT_TRUE(game().character->isCharacter);
  // The extra one is the player, who is in the same list as the AI snakes.
  EXPECT_EQ(game().snakes.size(), SnakeItems::TurnEndless[0].size() + 1);
  EXPECT_EQ(rig.cameraRig().follower, game().character);
  EXPECT_TRUE(rig.hud().visible);
  EXPECT_EQ(rig.hud().topRefreshes, 1);  // the leaderboard fills in the first frame
  EXPECT_EQ(SnakeGame::myBodyLen, 9);
  engine::Vec3 p = game().character->head->position;
  EXPECT_LE(std::fabs(p.x), 25.5f);
  EXPECT_LE(std::fabs(p.y), 25.5f);
  auto events = Analytics();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().first, "GameStart");
}

TEST_F(Lifecycle, FirstDeathOffersTheReviveTheSecondEndsTheMatch) {
  Start(PlayMold::Endless);
  KillPlayer();
  EXPECT_EQ(game().status, GameStatus::Reviving);
  EXPECT_EQ(data().revive, 1);
  EXPECT_EQ(game().character, nullptr);
  EXPECT_EQ(rig.cameraRig().follower, nullptr);
  // The offer must come between 1.2 and 1.3 s after the death, hence the two short checks around
  // that moment.
  rig.Run(1.2);
  EXPECT_FALSE(GameReviveDlg::Showing());
  rig.Run(0.1);
  ASSERT_TRUE(GameReviveDlg::Showing());

  // Set while no player snake exists, so the revived one can only get its score from the stored
  // data, not from the snake that died.
  data().SetScore(1234);
  SnakeGame::eatNutrition = 3000;
  GameReviveDlg::Current()->OnReviveOk();
  EXPECT_FALSE(GameReviveDlg::Showing());
  EXPECT_EQ(game().status, GameStatus::Playing);
  ASSERT_NE(game().character, nullptr);
  EXPECT_EQ(game().character->score, 1234);        // the revived snake keeps its best score
  // Nine is the length a match begins with, so more than nine shows that the revive restored
  // length. The stored nutrition reads 0 afterwards and cannot be counted twice.
  EXPECT_GT(game().character->bodies.size(), 9u);  // and its length
  EXPECT_EQ(SnakeGame::eatNutrition, 0);
  engine::Vec3 p = game().character->head->position;
  EXPECT_LE(std::fabs(p.x), 25.5f);
  EXPECT_LE(std::fabs(p.y), 25.5f);

  // The one revive is used up, so this death goes straight to GameOver without passing through
  // Reviving.
  KillPlayer();
  EXPECT_EQ(game().status, GameStatus::GameOver);
  rig.Run(0.9);
  EXPECT_FALSE(GameOverDlg::Showing());
  EXPECT_FALSE(GameReviveDlg::Showing());
  rig.Run(0.2);
  EXPECT_TRUE(GameOverDlg::Showing());
  EXPECT_FALSE(GameOverDlg::Current()->isNum1);
  EXPECT_FALSE(GameReviveDlg::Showing());  // no second offer
  // A match with a revive in it counts as one play, not two.
  EXPECT_EQ(StorageSnake::GetPlayNum(0), 1);
}

TEST_F(Lifecycle, DeclinedReviveShowsTheGameOverAfterATenth) {
  Start(PlayMold::Endless);
  KillPlayer();
  rig.Run(1.3);
  ASSERT_TRUE(GameReviveDlg::Showing());
  GameReviveDlg::Current()->OnReviveSkip();
  EXPECT_EQ(game().status, GameStatus::GameOver);
  // The status changed with the skip itself; the dialog follows between 0.05 and 0.15 s later.
  rig.Run(0.05);
  EXPECT_FALSE(GameOverDlg::Showing());
  rig.Run(0.1);
  EXPECT_TRUE(GameOverDlg::Showing());
  bool skipped = false;
  for (auto& e : Analytics()) skipped = skipped || e.first == "ZGameReviveSkip";
  EXPECT_TRUE(skipped);
}

TEST_F(Lifecycle, AIKeepsMovingBehindTheReviveOffer) {
  Start(PlayMold::Endless);
  KillPlayer();
  // FrameIndex advances only while the arena does, so its growth shows that the AI is still being
  // stepped without a player.
  int frames = SnakeGame::FrameIndex;
  rig.Run(0.5);
  EXPECT_GT(SnakeGame::FrameIndex, frames);
}

TEST_F(Lifecycle, DeathAfterTheMatchEndedChangesNothing) {
  Start(PlayMold::Timing);
  SnakeObj* me = game().character;
  game().GameOver(0.5f, false);
  Kill(me);
  EXPECT_EQ(game().status, GameStatus::GameOver);
  // Runs past the 1.3 s by which an offer from this death would have appeared.
  rig.Run(1.5);
  EXPECT_FALSE(GameReviveDlg::Showing());
}

TEST_F(Lifecycle, ShieldPropSavesTheFirstDeathOnly) {
  data().propDun = true;
  Start(PlayMold::Endless);
  SnakeObj* me = game().character;
  KillPlayer();
  EXPECT_EQ(game().status, GameStatus::Playing);
  // The same pointer means the snake was spared, not replaced by a new one.
  EXPECT_EQ(game().character, me);
  EXPECT_FALSE(me->isDie);
  EXPECT_FALSE(data().propDun);
  // The saved death did not use up the revive: this one still leads to Reviving, not to GameOver.
  KillPlayer();
  EXPECT_EQ(game().status, GameStatus::Reviving);
}

TEST_F(Lifecycle, GameOverStoresRecordsAndClearsTheProps) {
  data().propMagic = data().propMul5 = true;
  Start(PlayMold::Endless);
  rig.Run(5.0);
  data().SetScore(777);
  // No frame runs between this call and the checks, so the records are stored and the props
  // cleared inside GameOver, not when its dialog appears.
  game().GameOver(1, false);
  EXPECT_EQ(StorageSnake::GetMaxScore(0), 777);
  EXPECT_EQ(StorageSnake::GetMaxSurvival(0), 4);  // 5 s played, counted from 1 s in
  EXPECT_EQ(StorageSnake::GetPlayTime(0), 4);
  EXPECT_FALSE(data().propMagic || data().propMul5);
}

TEST_F(Lifecycle, BodySizeClassReachesAnalytics) {
  struct Case {
    int bodyLen, sizeClass;
  };
  // The rows fit bodyLen / 9 - 1 in whole numbers, with 1 as the least: 27 gives 2 and 99 gives
  // 10, while 17 would give 0 and is raised to 1.
  const Case cases[] = {{0, 1}, {17, 1}, {18, 1}, {27, 2}, {99, 10}};
  Start(PlayMold::Endless);
  for (const Case& c : cases) {
    // GameOver is called again and again on one match; without clearing, an event from an earlier
    // row could satisfy this one.
    KestrelPlatBridge::KestrelDeviceSim::Ins().ClearCalls();
    SnakeGame::myBodyLen = c.bodyLen;
    game().GameOver(1, false);
    bool found = false;
    for (auto& e : Analytics())
      if (e.first == "Level_End_Endless")
        found = e.second == "{\"bodies\":" + std::to_string(c.sizeClass) + "}";
    EXPECT_TRUE(found) << c.bodyLen;
  }
}

TEST_F(Lifecycle, TimingClockCountsDownAndEndsTheMatch) {
  // The log has to be on before the match starts, or the first label would be missed.
  rig.hud().keepClockLog = true;
  Start(PlayMold::Timing);
  EXPECT_EQ(data().scoreMul, 2);
  EXPECT_TRUE(rig.hud().clockShown);
  EXPECT_TRUE(rig.hud().leaderboardShown);
  EXPECT_EQ(rig.hud().clock, "06:59");
  SetClock(2.5f);
  ASSERT_TRUE(SurviveUntil([&] { return game().status == GameStatus::GameOver; }, 3));
  EXPECT_EQ(rig.hud().clock, "00:00");
  // This value marks the revive as unavailable, so a death after the clock has run out makes no
  // offer.
  EXPECT_EQ(data().revive, SnakeData::kReviveClockOut);
  ASSERT_NE(game().character, nullptr);
  EXPECT_TRUE(game().character->isShield);
  rig.Run(0.45);
  EXPECT_FALSE(GameOverDlg::Showing());
  rig.Run(0.1);
  EXPECT_TRUE(GameOverDlg::Showing());
  EXPECT_FALSE(GameOverDlg::Current()->isNum1);
  SnakeObj* me = game().character;
  KillPlayer();  // the clock ran out: the player's snake is spared
  EXPECT_EQ(game().character, me);
  EXPECT_EQ(rig.cameraRig().follower, me);
  rig.Run(1.5);
  EXPECT_FALSE(GameReviveDlg::Showing());
  EXPECT_EQ(game().status, GameStatus::GameOver);
  // The label went 06:59 first and showed each whole second once.
  EXPECT_EQ(rig.hud().clockLog.front(), "06:59");
  // The label now reads 00:00, so finding 00:01 just before it shows that zero was logged once.
  EXPECT_EQ(rig.hud().clockLog[rig.hud().clockLog.size() - 2], "00:01");
}

TEST_F(Lifecycle, ClockStandsStillWhileReviving) {
  Start(PlayMold::Timing);
  KillPlayer();
  int shown = game().timeLastSec;
  // One second is long enough for a running clock to drop by one, and still ends before the revive
  // offer appears.
  rig.Run(1.0);
  EXPECT_EQ(game().timeLastSec, shown);
}

TEST_F(Lifecycle, LongFrameAtTheEndStillEndsTheMatch) {
  Start(PlayMold::Timing);
  // The frame is longer than the time left: 0.05 - 0.1 is -0.05, so the clock jumps past zero. A
  // test for exactly zero would miss the end.
  SetClock(0.05f);
  game().timeLastSec = 1;
  rig.Frame(0.1f);
  EXPECT_EQ(game().status, GameStatus::GameOver);
}

TEST_F(Lifecycle, BattleVictoryWaitsForTheClockToShow359) {
  Start(PlayMold::Battle);
  KillAllAI();
  ASSERT_EQ(game().snakes.size(), 1u);
  // No AI is left, yet the match must go on while the clock is still above the mark.
  Survive(2.0);
  EXPECT_EQ(game().status, GameStatus::Playing);
  // Starts above 360 so that both changes, to 360 and then to 359, are seen happening.
  SetClock(361.5f);
  ASSERT_TRUE(SurviveUntil([&] { return game().timeLastSec == 360; }, 2));
  ASSERT_TRUE(SurviveUntil([&] { return game().timeLastSec == 359; }, 2));
  EXPECT_EQ(game().status, GameStatus::Playing);  // the victory is seen in the next frame
  SteeredFrame();
  EXPECT_EQ(game().status, GameStatus::GameOver);
  EXPECT_TRUE(VictoryDlg::Showing());
  EXPECT_EQ(rig.hud().sounds[size_t(MatchSound::ShrinkVictory)], 1);
  // The banner closes between 1.9 and 2.1 s after the victory, and the game over dialog follows by
  // 2.6 s, so the two are never shown together here.
  rig.Run(1.9);
  EXPECT_TRUE(VictoryDlg::Showing());
  rig.Run(0.2);
  EXPECT_FALSE(VictoryDlg::Showing());
  EXPECT_FALSE(GameOverDlg::Showing());
  rig.Run(0.5);
  EXPECT_TRUE(GameOverDlg::Showing());
  EXPECT_TRUE(GameOverDlg::Current()->isNum1);
}

TEST_F(Lifecycle, BattleClockOutWithAIAliveIsAPlainGameOver) {
  Start(PlayMold::Battle);
  SetClock(1.5f);
  ASSERT_TRUE(SurviveUntil([&] { return game().status == GameStatus::GameOver; }, 2));
  EXPECT_EQ(game().timeLastSec, 0);
  rig.Run(0.6);
  EXPECT_TRUE(GameOverDlg::Showing());
  // Only a win sets isNum1; outlasting the clock with AI snakes alive does not.
  EXPECT_FALSE(GameOverDlg::Current()->isNum1);
}

TEST_F(Lifecycle, LeavingDuringTheVictoryBannerEndsNothingLater) {
  Start(PlayMold::Battle);
  KillAllAI();
  // Already below 360, so with no AI left a single frame brings the victory.
  SetClock(359.5f);
  SteeredFrame();
  ASSERT_EQ(game().status, GameStatus::GameOver);
  game().GameExit();
  game().GameStart(PlayMold::Endless);
  // Longer than the 2.6 s after which the old match would have shown its game over, so a delayed
  // step that survived the exit would hit the new match here.
  rig.Run(3.0);
  EXPECT_EQ(game().status, GameStatus::Playing);
  EXPECT_FALSE(GameOverDlg::Showing());
}

// The winner's snake lives through the victory banner: neither the wall nor the toxin ends
// it in the 2 s before the game over, which then counts the win.
TEST_F(Lifecycle, TheBattleWinnerCannotDieDuringTheVictoryBanner) {
  Start(PlayMold::Battle);
  KillAllAI();
  SetClock(359.5f);
  SteeredFrame();
  ASSERT_EQ(game().status, GameStatus::GameOver);
  ASSERT_TRUE(VictoryDlg::Showing());
  SnakeObj* me = game().character;
  ASSERT_NE(me, nullptr);
  // The head is put back beyond the wall before each frame, since a frame may move it. The loop
  // ends as soon as the character changes, so a snake that was removed is not touched through the
  // old pointer.
  for (int f = 0; f < 3 && game().character == me; ++f) {
    me->head->position = {SnakeMap::MapRight + 1, 0, 0};
    rig.Frame();
  }
  ASSERT_EQ(game().character, me) << "beyond the wall";
  // Forces both the long stay in the toxin and the death flag; the next frame must clear the flag
  // without counting a death.
  me->timeToxin = 11;
  me->isDie = true;
  rig.Frame();
  ASSERT_EQ(game().character, me) << "long in the toxin";
  EXPECT_FALSE(me->isDie);
  EXPECT_EQ(game().counters.deaths, 0);
  rig.Run(2.6);
  ASSERT_TRUE(GameOverDlg::Showing());
  EXPECT_TRUE(GameOverDlg::Current()->isNum1);
}

TEST_F(Lifecycle, GiftDialogFreezesTheArenaButNotTheClock) {
  Start(PlayMold::Timing);
  SnakeGame::IsGiftShow = true;
  int frames = SnakeGame::FrameIndex;
  engine::Vec3 head = game().character->head->position;
  int shown = game().timeLastSec;
  rig.Run(2.0);
  EXPECT_EQ(SnakeGame::FrameIndex, frames);
  EXPECT_EQ(game().character->head->position, head);
  EXPECT_LT(game().timeLastSec, shown);
  // The flag is static, so it belongs to no single match and has to be lowered by hand before the
  // arena can move again.
  SnakeGame::IsGiftShow = false;
  rig.Run(0.1);
  EXPECT_GT(SnakeGame::FrameIndex, frames);
}

TEST_F(Lifecycle, UnplayedModesPlayLikeEndless) {
  for (PlayMold m : {PlayMold::Bluetooth, PlayMold::Online}) {
    game().GameStart(m);
    rig.Frame();
    EXPECT_FALSE(rig.hud().clockShown) << int(m);
    EXPECT_TRUE(rig.hud().leaderboardShown);
    EXPECT_FALSE(game().isBattle());
    EXPECT_FALSE(game().isTiming);
    EXPECT_FALSE(game().mapC1.active);
    // These two are static and outlive a match, so a value left over from another mode would show
    // up here.
    EXPECT_FLOAT_EQ(SnakeObj::rotMul, 1);
    EXPECT_EQ(SnakeObj::OriginalSubScore, 20);
    game().GameExit();
  }
}

TEST_F(Lifecycle, ExitTearsTheMatchDown) {
  Start(PlayMold::Endless);
  rig.Run(1.0);
  game().GameExit();
  EXPECT_EQ(game().status, GameStatus::Waiting);
  EXPECT_TRUE(game().snakes.empty());
  EXPECT_EQ(game().character, nullptr);
  EXPECT_FALSE(rig.hud().visible);
  EXPECT_EQ(rig.cameraRig().follower, nullptr);
  // The map is reached through one shared instance, so snakes left in its index would still be
  // there for the next match.
  EXPECT_EQ(SnakeMap::Ins().mapSnake.size(), 0u);
  int frames = SnakeGame::FrameIndex;
  rig.Run(0.5);
  EXPECT_EQ(SnakeGame::FrameIndex, frames);  // nothing advances between matches
}

TEST_F(Lifecycle, LeaderboardRefreshesEveryTwoAndAHalfSecondsWhilePlaying) {
  game().GameStart(PlayMold::Endless);
  rig.Run(10.0);  // refreshes at the first frame, then after 2.5, 5 and 7.5 s
  EXPECT_EQ(rig.hud().topRefreshes, 4);
  // The delay of 100 s keeps the game over dialog out of the next 5 s, in which two more refreshes
  // would fall if they went on.
  game().GameOver(100, false);
  rig.Run(5.0);
  EXPECT_EQ(rig.hud().topRefreshes, 4);
}

TEST_F(Lifecycle, LeavingBeforeTheReviveOfferShowsNoOffer) {
  Start(PlayMold::Endless);
  KillPlayer();
  rig.Run(0.5);
  game().GameExit();
  // Brings the time since the death to 2 s, past the 1.3 s by which the offer would have appeared.
  rig.Run(1.5);
  EXPECT_FALSE(GameReviveDlg::Showing());
  EXPECT_EQ(game().status, GameStatus::Waiting);
}
