// The game activity's start and its own back handling: the first-run music volume, the
// day's tasks read before the first frame, sharing a score, and the back key that no dialog
// took on the home screen and between the player's death and its dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActRig.h"
#include "app/DateUtil.h"
#include "bridge/BridgeSettings.h"
#include "meta/TaskDlg.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

namespace {

std::vector<std::string> Texts(const KestrelPlatBridge::SimCall& c) {
  std::vector<std::string> out;
  for (const auto& a : c.args)
    if (const auto* s = std::get_if<std::string>(&a)) out.push_back(*s);
  return out;
}

}  // namespace

TEST(GameActivity, TheFirstStartLowersTheMusicAndAPlayersChoiceStays) {
  struct Case {
    const char* name;
    float stored;  ///< < 0: nothing stored (a first start)
    float after;
  };
  const Case cases[] = {{"first start", -1, 0.2f}, {"loud", 0.9f, 0.2f}, {"on", 0.2f, 0.2f}, {"off", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sound manager reads the stored volume when it is made, before the activity starts.
    ActRig rig({}, [&] {
      if (c.stored >= 0) StorageSnake::SetMusicVol(c.stored);
    });
    EXPECT_FLOAT_EQ(StorageSnake::GetMusicVol(1), c.after);
    EXPECT_FLOAT_EQ(SoundMgr::MusicVol(), c.after);
  }
}

TEST(GameActivity, TheDaysTaskProgressIsReadBeforeTheFirstFrame) {
  const TaskEntity& third = TaskDlg::tasks.at(2);
  ActRig rig({}, [&] {
    StorageSnake::SetTaskDay(DateUtil::GetCurrDayInt());
    StorageSnake::SetTaskItem(third.taskId, R"({"current":1,"reward":1})");
  });
  EXPECT_EQ(TaskDlg::tasks.at(2).current, 1);
  EXPECT_EQ(TaskDlg::tasks.at(2).reward, 1);
}

TEST(GameActivity, SharingSendsTheTitleTheScoreWithTheStoreLinkAndItsEvent) {
  ActRig rig;
  ActRig::Sim().ClearCalls();
  SnakeAct::AppShare("GameOver", 1234);
  const auto& settings = KestrelPlatBridge::BridgeSettings::Get();
  std::vector<std::vector<std::string>> shares, events;
  for (const auto& c : ActRig::Sim().Calls()) {
    if (c.method == "AppShare") shares.push_back(Texts(c));
    if (c.method == "AnalysisLog") events.push_back(Texts(c));
  }
  ASSERT_EQ(shares.size(), 1u);
  ASSERT_EQ(shares[0].size(), 2u);
  EXPECT_EQ(shares[0][0], settings.shareTitle);
  EXPECT_EQ(shares[0][1],
            "Oh my god! I grew a Big Worm and scored 1234 points. Try to beat my high score!  " +
                settings.shareLink);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at(0), "ZShareFromGameOver");
}

TEST(GameActivity, TheBackKeyLeavesTheGameOnlyFromTheHomeScreen) {
  struct Case {
    GameStatus status;
    int exits;
  };
  // Reviving and GameOver: the match is still on screen, its dialog on the way.
  const Case cases[] = {{GameStatus::Waiting, 1}, {GameStatus::Reviving, 0}, {GameStatus::GameOver, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.status));
    ActRig rig;
    ActRig::Sim().ClearCalls();
    rig.act->game->status = c.status;
    rig.app.PressBack();
    rig.app.Step(2);
    EXPECT_EQ(ActRig::Sim().CallCount("AppGameExit"), c.exits);
    rig.act->game->status = GameStatus::Waiting;
  }
}
