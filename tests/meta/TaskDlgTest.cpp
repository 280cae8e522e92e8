// Daily task counting: the records in the store, the day check, the kill and match-end
// hooks and the pick of the in-match task.

#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryStore.h"
#include "meta/TaskDlg.h"

namespace {
// A fixed 24 hours, not a calendar day: if the clocks change by an hour on the way, noon becomes
// 11 or 13 o'clock, still on the next date.
constexpr long long kDayMs = 24LL * 3600 * 1000;

/// Noon local time on 10 March 2026, so moving a day never lands on a date boundary.
long long LocalNoonMillis() {
  std::tm t{};
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 2 is March.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 10;
  t.tm_hour = 12;
  // A negative value lets mktime work out whether summer time applies on that date.
  t.tm_isdst = -1;
  // The cast comes before the multiplication, so the milliseconds are computed in 64 bits even
  // where time_t is narrower.
  return (long long)std::mktime(&t) * 1000;
}

// Reads the store and not TaskDlg::tasks, so a test can tell what was saved from what is only in
// memory.
std::string Record(int taskId) {
  return engine::Prefs::GetString("TaskItem_" + std::to_string(taskId), "{}");
}

// Takes a place in the list, not a task id. The two differ: place 3 is task 4, place 4 is task 7,
// while places 5 and 6 hold tasks 5 and 6.
TaskEntity& At(int pos) { return TaskDlg::tasks[size_t(pos)]; }

class TaskDlgTest : public ::testing::Test {
 protected:
  // The store and the frozen clock must be in place before InitTask, which compares the stored day
  // with today's.
  void SetUp() override {
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
    engine::WallClock::Reset();
    engine::WallClock::Freeze(LocalNoonMillis());
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view) {
      if (level == engine::Log::Level::Error) ++errors;
    });
    // The store is empty, so this is a new day for the tasks.
    TaskDlg::InitTask();
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to go before the fixture is destroyed.
    engine::Log::SetSink({});
    engine::WallClock::Reset();
  }

  /// One match's kills, numbered from 1, all at `time` seconds.
  static void Kills(int n, float time = 10) {
    // Every call starts again at kill 1, as a new match does. The default of 10 seconds is inside
    // both time limits, so 5 kills also finish task 4 and 15 finish task 7.
    for (int k = 1; k <= n; ++k) TaskDlg::OnKillOne(time, k);
  }

  int errors = 0;
};
}  // namespace

// The first three tasks are score goals, the other four kill goals. Only the last two add up over
// the day, so their total is the goal itself, while the others are done in one step and have a
// total of 1.
TEST_F(TaskDlgTest, TableHoldsTheSevenTasksInListOrder) {
  const int ids[] = {1, 2, 3, 4, 7, 5, 6};
  const int comps[] = {25000, 75000, 250000, 5, 15, 30, 80};
  const int coins[] = {50, 100, 200, 50, 150, 50, 150};
  ASSERT_EQ(TaskDlg::tasks.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(i).taskId, ids[i]);
    EXPECT_EQ(At(i).comp, comps[i]);
    EXPECT_EQ(At(i).coin, coins[i]);
    EXPECT_EQ(At(i).mold, i < 3 ? 1 : 2);
    EXPECT_EQ(At(i).isGrand, i >= 5);
    EXPECT_EQ(At(i).total, i >= 5 ? comps[i] : 1);
  }
  EXPECT_EQ(At(3).time, 300);
  EXPECT_EQ(At(4).time, 360);
}

TEST_F(TaskDlgTest, ANewDayStoresTheDayAndRestartsEveryRecord) {
  // The day is kept as a number, year * 10000 + month * 100 + day.
  EXPECT_EQ(engine::Prefs::GetInt("TaskDay"), 20260310);
  for (const TaskEntity& t : TaskDlg::tasks) EXPECT_EQ(Record(t.taskId), R"({"current":0,"reward":0})");
}

// SetUp has already stored today's date, so this second InitTask loads the records instead of
// restarting them. Member order does not matter and unknown members are ignored.
TEST_F(TaskDlgTest, TheSameDayLoadsTheStoredRecords) {
  engine::Prefs::SetString("TaskItem_5", R"({"current":12,"reward":0})");
  engine::Prefs::SetString("TaskItem_1", R"({"reward":1,"current":1,"extra":"x"})");
  engine::Prefs::DeleteKey("TaskItem_2");  // a missing record reads as "{}"
  TaskDlg::InitTask();
  EXPECT_EQ(At(5).current, 12);
  EXPECT_EQ(At(0).reward, 1);
  EXPECT_EQ(At(0).current, 1);
  EXPECT_EQ(At(1).current, 0);
  EXPECT_EQ(At(1).reward, 0);
  EXPECT_EQ(errors, 0);
}

TEST_F(TaskDlgTest, ABadRecordIsLoggedAndOnlyItsTaskKeepsItsValues) {
  Kills(5);  // finishes task 4 in memory and in its record
  // A cut-off record cannot be parsed, so task 4 keeps the finished state it has in memory. Task 6
  // comes later in the list and must still be loaded, which its 9 shows, since the five kills had
  // left it at 5.
  engine::Prefs::SetString("TaskItem_4", "{\"current\":");
  engine::Prefs::SetString("TaskItem_6", R"({"current":9,"reward":0})");
  TaskDlg::InitTask();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(At(3).reward, 1);
  EXPECT_EQ(At(6).current, 9);
}

TEST_F(TaskDlgTest, TwelveKillsAreStoredAsTheDayCountRecord) {
  Kills(12);
  EXPECT_EQ(Record(5), R"({"current":12,"reward":0})");
  EXPECT_EQ(Record(6), R"({"current":12,"reward":0})");
}

// The 30th kill finishes task 5 and the 31st no longer touches it, while task 6, with its goal of
// 80, goes on to 31.
TEST_F(TaskDlgTest, DayCountStopsOnceFinished) {
  Kills(31);
  EXPECT_EQ(At(5).current, 30);
  EXPECT_EQ(At(5).reward, 1);
  EXPECT_EQ(At(6).current, 31);
  EXPECT_EQ(At(6).reward, 0);
  EXPECT_EQ(Record(5), R"({"current":30,"reward":1})");
}

TEST_F(TaskDlgTest, DayCountAddsUpOverMatches) {
  Kills(20);
  Kills(20);
  Kills(20);
  Kills(20);
  EXPECT_EQ(At(6).current, 80);
  EXPECT_EQ(At(6).reward, 1);
}

struct TimedCase {
  float time;
  int onceKill;
  int pos;
  bool counted;
};

// The limit itself is too late: 299.9 s counts and 300.0 s does not. The kill number only has to
// reach the goal, so a ninth kill at 250 s also finishes the goal of five.
TEST_F(TaskDlgTest, TimedKillGoalsCountOnlyBeforeTheirLimit) {
  const TimedCase cases[] = {
      {299.9f, 5, 3, true},  {300.0f, 5, 3, false},  {10.0f, 4, 3, false},  {250.0f, 9, 3, true},
      {359.9f, 15, 4, true}, {360.0f, 15, 4, false}, {10.0f, 14, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " s, kill " << c.onceKill);
    engine::WallClock::Advance(kDayMs);  // a fresh day per case
    TaskDlg::InitTask();
    TaskDlg::OnKillOne(c.time, c.onceKill);
    EXPECT_EQ(At(c.pos).reward, c.counted ? 1 : 0);
    EXPECT_EQ(At(c.pos).current, c.counted ? 1 : 0);
  }
}

// Kills 5, 6 and 7 all meet the goal, but only the first of them may count.
TEST_F(TaskDlgTest, AFinishedTimedGoalIsNotCountedAgain) {
  Kills(7, 100);
  EXPECT_EQ(At(3).current, 1);
  EXPECT_EQ(Record(4), R"({"current":1,"reward":1})");
}

struct ScoreCase {
  int score;
  bool done[3];
};

// Reaching a goal exactly is enough, and one score can finish several goals: 75000 completes the
// first two.
TEST_F(TaskDlgTest, MatchEndFinishesEveryScoreGoalReached) {
  const ScoreCase cases[] = {
      {24999, {false, false, false}},
      {25000, {true, false, false}},
      {75000, {true, true, false}},
      {300000, {true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    // InitTask restarts the records only when the date has changed. Without the step, goals
    // finished by one case would still be finished in the next.
    engine::WallClock::Advance(kDayMs);
    TaskDlg::InitTask();
    TaskDlg::OnGameOver(c.score);
    for (int pos = 0; pos < 3; ++pos) {
      EXPECT_EQ(At(pos).reward, c.done[pos] ? 1 : 0) << pos;
      EXPECT_EQ(Record(At(pos).taskId),
                c.done[pos] ? R"({"current":1,"reward":1})" : R"({"current":0,"reward":0})");
    }
  }
}

// `reward` goes from 0 in progress to 1 claimable to 2 claimed. Counting the second match would
// put it back to 1 and offer the same coins again.
TEST_F(TaskDlgTest, AFinishedScoreGoalIsNotCountedAgain) {
  TaskDlg::OnGameOver(30000);
  At(0).reward = 2;  // claimed in the dialog
  TaskDlg::OnGameOver(30000);
  EXPECT_EQ(At(0).current, 1);
  EXPECT_EQ(At(0).reward, 2);
}

// Only InitTask checks the date; the kill hook does not. The kill after midnight therefore raises
// 12 to 13, and the restart comes with the next InitTask.
TEST_F(TaskDlgTest, TheNextDayStartsAfresh) {
  Kills(12);
  TaskDlg::OnGameOver(80000);
  engine::WallClock::Advance(kDayMs);
  // A run left open over midnight keeps counting into the old records.
  Kills(1);
  EXPECT_EQ(At(5).current, 13);

  TaskDlg::InitTask();
  EXPECT_EQ(engine::Prefs::GetInt("TaskDay"), 20260311);
  for (const TaskEntity& t : TaskDlg::tasks) {
    EXPECT_EQ(t.current, 0) << t.taskId;
    EXPECT_EQ(t.reward, 0) << t.taskId;
    EXPECT_EQ(Record(t.taskId), R"({"current":0,"reward":0})");
  }
}

TEST_F(TaskDlgTest, RestartingOnTheSameDayKeepsTheProgress) {
  Kills(6);
  TaskDlg::OnGameOver(26000);
  // The next start of the game reads back what was stored.
  TaskDlg::tasks[5].current = 0;
  // Both values are spoilt in memory only, so the right ones afterwards can only have come from
  // the store.
  TaskDlg::tasks[0].reward = 0;
  TaskDlg::InitTask();
  EXPECT_EQ(At(5).current, 6);
  EXPECT_EQ(At(3).reward, 1);
  EXPECT_EQ(At(0).reward, 1);
}

TEST_F(TaskDlgTest, GetRdmActivePicksTheFirstTaskInProgressInItsOrder) {
  const int order[] = {1, 4, 5, 2, 6, 7, 3};
  for (int id : order) {
    TaskEntity* t = TaskDlg::GetRdmActive();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->taskId, id);
    // A finished task is no longer in progress, so the next call moves on to the next id. With all
    // seven finished there is nothing left to pick and the answer is null.
    t->reward = 1;
  }
  EXPECT_EQ(TaskDlg::GetRdmActive(), nullptr);
}

TEST_F(TaskDlgTest, GetRdmActiveSkipsClaimedAndClaimableTasks) {
  TaskDlg::OnGameOver(25000);  // task 1 claimable
  Kills(5);                    // task 4 claimable
  At(5).reward = 2;            // task 5 claimed
  ASSERT_NE(TaskDlg::GetRdmActive(), nullptr);
  // Tasks 1, 4 and 5 lead the picking order and are all out, so the fourth, task 2, is next.
  EXPECT_EQ(TaskDlg::GetRdmActive()->taskId, 2);
}

struct RecordCase {
  const char* text;
  bool ok;
  int current, reward;
};

// The entity starts at 7 and 1 to tell two outcomes apart. In a readable object, a member that is
// missing, of the wrong type or too large for an int becomes 0; text that is no object returns
// false and leaves both values alone.
TEST(TaskEntityTest, ReadsRecordsForgivingly) {
  const RecordCase cases[] = {
      {"{}", true, 0, 0},
      {R"({"current":12,"reward":0})", true, 12, 0},
      {R"({"current":"12","reward":1})", true, 0, 1},
      {R"({"current":2.5,"reward":true})", true, 0, 0},
      {R"({"current":99999999999,"reward":2})", true, 0, 2},
      {R"({"reward":2,"other":[1]})", true, 0, 2},
      {"not json", false, 7, 1},
      {"[1,2]", false, 7, 1},
      {"", false, 7, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TaskEntity t;
    t.current = 7;
    t.reward = 1;
    EXPECT_EQ(t.FromJson(c.text), c.ok);
    EXPECT_EQ(t.current, c.current);
    EXPECT_EQ(t.reward, c.reward);
  }
}

// The id, coins and goal are set but must not appear: a record holds progress only.
TEST(TaskEntityTest, WritesExactlyTheTwoMembers) {
  TaskEntity t;
  t.taskId = 5;
  t.current = 12;
  t.coin = 50;
  t.comp = 30;
  EXPECT_EQ(t.ToJson(), R"({"current":12,"reward":0})");
  EXPECT_EQ(TaskEntity().time, 300);
}
