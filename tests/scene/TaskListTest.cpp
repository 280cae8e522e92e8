// The daily task dialog on the game scene with its real layout: each row shows its task's
// progress and claim state; claimed rows sink to the bottom on the next showing; a claim
// stores the task as claimed, reports it and lets its coins fly; the home's task dot
// follows on close; the dialog goes with the other large home dialogs when a match starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HomeRig.h"
#include "app/UIButton.h"
#include "engine/assets/Atlas.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/TaskDlg.h"
#include "meta/TaskListItem.h"
#include "player/StorageSnake.h"
#include "scene/art/DailyArt.h"

namespace {

struct Stored {
  int taskId;
  const char* record;
};

/// The home screen started on a day whose task records are `records` (the others fresh).
class TaskListTest : public ::testing::Test {
 protected:
  void Start(const std::vector<Stored>& records) {
    rig.emplace(engine::Vec2i{1280, 720}, [&] {
      HomeRig::SignedIn();
      StorageSnake::SetTaskDay(DateUtil::GetCurrDayInt());
      for (const Stored& s : records) StorageSnake::SetTaskItem(s.taskId, s.record);
    });
    rig->app.StepSeconds(0.6);
  }
  TaskDlg& Open() {
    EXPECT_TRUE(rig->app.Tap("BtnTask"));
    rig->app.StepSeconds(0.4);
    EXPECT_TRUE(TaskDlg::Showing());
    return *TaskDlg::Current();
  }
  void Close() {
    rig->app.PressBack();
    rig->app.StepSeconds(0.4);
  }
  /// The row of task `taskId`.
  TaskListItem& Row(int taskId) {
    for (auto& h : TaskDlg::Current()->items)
      if (h->entity && h->entity->taskId == taskId) return *h.get();
    ADD_FAILURE() << "no row for task " << taskId;
    return *TaskDlg::Current()->items.front().get();
  }
  /// The task identifiers of the rows from the top of the list down.
  std::vector<int> Order() {
    std::vector<std::pair<float, int>> rows;
    for (auto& h : TaskDlg::Current()->items)
      rows.push_back(
          {h->gameObject()->GetComponent<engine::RectTransform>()->ScreenCenter().y, h->entity->taskId});
    std::sort(rows.begin(), rows.end());
    std::vector<int> ids;
    for (auto& [y, id] : rows) ids.push_back(id);
    return ids;
  }
  /// Taps the claim button of task `taskId` where it shows.
  void TapClaim(int taskId) {
    rig->app.Tap(Row(taskId).btnReward->gameObject()->GetComponent<engine::RectTransform>()->ScreenCenter());
    rig->app.StepSeconds(1.2);  // the collect dialog closes by itself and credits
  }
  bool DotShown() { return rig->app.Find("taskRedP")->activeInHierarchy(); }

  std::optional<HomeRig> rig;
};

}  // namespace

TEST_F(TaskListTest, EachRowShowsItsTasksProgressAndClaimState) {
  struct Case {
    int taskId;
    const char* record;
    float fill;
    const char* count;
    const char* coins;
    bool claimable;
    const char* label;
  };
  const Case cases[] = {
      {1, "{}", 0, "(0/1)", "50", false, "Claim"},
      {7, R"({"current":1,"reward":1})", 1, "(1/1)", "150", true, "Claim"},
      {5, R"({"current":12,"reward":0})", 12.f / 30, "(12/30)", "50", false, "Claim"},
      {6, R"({"current":80,"reward":2})", 1, "(80/80)", "150", false, "Claimed"},
  };
  std::vector<Stored> records;
  for (const Case& c : cases) records.push_back({c.taskId, c.record});
  Start(records);
  Open();
  const engine::Sprite* warm = &engine::Atlas::Main().Get(dailyArt::kTaskRowOpen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taskId);
    TaskListItem& row = Row(c.taskId);
    EXPECT_FLOAT_EQ(row.progress->fillAmount, c.fill);
    EXPECT_EQ(row.lblProgress->text(), c.count);
    EXPECT_EQ(row.lblCoin->label->text(), c.coins);
    EXPECT_EQ(row.btnReward->interactable(), c.claimable);
    EXPECT_EQ(row.btnReward->label->text(), c.label);
    EXPECT_EQ(row.taskName->color, c.claimable ? TaskListItem::ColorEnable : TaskListItem::ColorDisable);
    EXPECT_EQ(row.gameObject()->GetComponent<engine::UiImage>()->sprite == warm, c.claimable);
    EXPECT_EQ(row.btnReward->gameObject()->GetComponent<engine::UiImage>()->sprite,
              c.claimable ? TaskDlg::Current()->btnNormalSp : TaskDlg::Current()->btnGraySp);
  }
  EXPECT_EQ(Row(1).taskName->text(), "Score 25,000 in one match") << "each row names its own task";
  EXPECT_EQ(Row(6).taskName->text(), "Take down 80 snakes today");
}

TEST_F(TaskListTest, ClaimingPaysReportsAndSinksTheRowAtTheNextShowing) {
  Start({{2, R"({"current":1,"reward":1})"},
         {4, R"({"current":1,"reward":1})"},
         {1, R"({"current":1,"reward":2})"}});
  EXPECT_TRUE(DotShown());
  Open();
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 4, 7, 5, 6, 1})) << "a claimed task shows last";

  HomeRig::Sim().ClearCalls();
  const int before = StorageSnake::GetCoin();
  TapClaim(4);
  EXPECT_EQ(StorageSnake::GetCoin() - before, 50);
  EXPECT_EQ(StorageSnake::GetTaskItem(4), R"({"current":1,"reward":2})");
  EXPECT_EQ(HomeRig::Events(), std::vector<std::string>{"ZTask_R4"});
  EXPECT_FALSE(Row(4).btnReward->interactable());
  EXPECT_EQ(Row(4).btnReward->label->text(), "Claimed");
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 4, 7, 5, 6, 1})) << "the row stays while the dialog is open";
  TapClaim(4);
  EXPECT_EQ(StorageSnake::GetCoin() - before, 50) << "a claimed task pays once";

  Close();
  EXPECT_TRUE(DotShown()) << "task 2 still waits";
  Open();
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 7, 5, 6, 1, 4}));
  TapClaim(2);
  EXPECT_EQ(StorageSnake::GetCoin() - before, 150);
  EXPECT_TRUE(DotShown()) << "the dot follows when the dialog closes";
  Close();
  EXPECT_FALSE(DotShown());
}

TEST_F(TaskListTest, AMatchStartFreesTheDialogAndTheNextOpeningMakesItAgain) {
  Start({});
  Open();
  Close();
  rig->home->StartMatch(PlayMold::Endless);
  rig->app.Step(2);
  EXPECT_EQ(TaskDlg::Current(), nullptr);
  TaskDlg::ShowDlg();
  rig->app.Step(2);
  ASSERT_NE(TaskDlg::Current(), nullptr);
  EXPECT_TRUE(TaskDlg::Showing());
  EXPECT_EQ(TaskDlg::Current()->items.size(), TaskDlg::tasks.size());
}
