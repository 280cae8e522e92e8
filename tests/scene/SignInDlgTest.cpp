// The daily sign-in on the game scene with its real layout, under a wall clock the test
// moves: the ladder over consecutive days, after a gap and across a late-then-early pair
// of claims; one claim a day; a clock set back; the doubled claim by video and its
// failures; the dialog that opens by itself and hands over to the video coin offer; the
// home's hint mark.

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "app/UIButton.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "meta/VideoCoinDlg.h"
#include "player/StorageSnake.h"

namespace {

constexpr long long kHourMs = 3600LL * 1000;

/// `hour` o'clock local time on 10 March 2026.
long long LocalMillis(int hour) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 10;
  t.tm_hour = hour;
  t.tm_isdst = -1;
  return (long long)std::mktime(&t) * 1000;
}

class SignInDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(12); }
  void TearDown() override {
    rig.reset();
    engine::WallClock::Reset();
  }

  /// The game started at `hour` o'clock on the first day (`stored` runs on the fresh
  /// store), once the dialog that opens by itself has had its time to open.
  void Start(int hour, const std::function<void()>& stored = nullptr) {
    rig.reset();
    start = LocalMillis(hour);
    // The rig's app starts the wall clock afresh: it is set once the app is made.
    rig.emplace(engine::Vec2i{1280, 720}, [&] {
      engine::WallClock::Freeze(start);
      if (stored) stored();
    });
    rig->app.StepSeconds(0.6);
  }
  /// The wall clock `hours` after the start.
  void At(double hours) { engine::WallClock::Freeze(start + (long long)(hours * double(kHourMs))); }

  SignInDlg& Dlg() { return *SignInDlg::Current(); }
  /// Opens the dialog from the home button (the automatic one is closed first).
  SignInDlg& Open() {
    if (SignInDlg::Showing()) {
      rig->app.PressBack();
      rig->app.StepSeconds(0.4);
    }
    // Closing the automatic one offers the video coins.
    if (VideoCoinDlg::Showing()) {
      rig->app.PressBack();
      rig->app.StepSeconds(0.4);
    }
    EXPECT_TRUE(rig->app.Tap("BtnSignIn"));
    rig->app.StepSeconds(0.4);
    EXPECT_TRUE(SignInDlg::Showing());
    return Dlg();
  }
  /// Taps `button` and waits for the collect dialog to close and credit; the coins it credited.
  int TapAndCollect(const char* button) {
    const int before = StorageSnake::GetCoin();
    EXPECT_TRUE(rig->app.Tap(button));
    rig->app.StepSeconds(1.5);
    return StorageSnake::GetCoin() - before;
  }
  /// Which tiles show the claimed mark, as 0/1 characters, day 1 first.
  std::string Marks() {
    std::string out;
    for (auto& tile : Dlg().days) out += tile->icoRewarded->gameObject()->activeSelf() ? '1' : '0';
    return out;
  }

  long long start = 0;
  std::optional<HomeRig> rig;
};

}  // namespace

TEST_F(SignInDlgTest, EightConsecutiveDaysClimbTheLadderAndStayOnDaySeven) {
  const int coins[] = {10, 100, 120, 150, 170, 190, 500, 500};
  const char* marks[] = {"0000000", "1000000", "1100000", "1110000",
                         "1111000", "1111100", "1111110", "1111110"};
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE(day + 1);
    At(24.0 * day);
    SignInDlg& d = Open();
    EXPECT_TRUE(d.canReward);
    EXPECT_EQ(d.currIndex, std::min(day, 6));
    EXPECT_EQ(Marks(), marks[day]) << "earlier days show as claimed, today not yet";
    EXPECT_EQ(TapAndCollect("btnReward"), coins[day]);
    EXPECT_FALSE(SignInDlg::Showing()) << "the claim closes the dialog";
    EXPECT_EQ(StorageSnake::GetSignInIndex(), std::min(day, 6));
  }
}

TEST_F(SignInDlgTest, TheStreakFollowsTheFortyEightHoursSinceTheLastClaim) {
  struct Case {
    const char* name;
    int startHour;               ///< the first day's claims start at this local hour
    std::vector<double> claims;  ///< hours after the start of each claim before the last look
    double look;                 ///< hours after the start of the look at the dialog
    int index;                   ///< today's step then
    const char* marks;
  };
  const Case cases[] = {
      {"claimed yesterday on day 3", 12, {0, 24, 48}, 72, 3, "1110000"},
      {"last claim 49 hours ago on day 5", 12, {0, 24, 48, 72, 96}, 145, 0, "0000000"},
      {"a late claim, then an early one the day after next", 23, {0}, 26, 1, "1000000"},
      {"exactly 48 hours later", 12, {0, 24}, 72, 0, "0000000"},
      {"two days missed after day 7", 12, {0, 24, 48, 72, 96, 120, 144}, 216, 0, "0000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.startHour);
    for (double h : c.claims) {
      At(h);
      Open();
      EXPECT_GT(TapAndCollect("btnReward"), 0);
    }
    At(c.look);
    SignInDlg& d = Open();
    EXPECT_TRUE(d.canReward);
    EXPECT_EQ(d.currIndex, c.index);
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(TapAndCollect("btnReward"), SignInDlg::DataReward[size_t(c.index)]);
  }
}

TEST_F(SignInDlgTest, OneClaimADayWhateverIsTapped) {
  At(0);
  Open();
  ASSERT_EQ(TapAndCollect("btnReward"), 10);
  const int day = StorageSnake::GetSignInDay();
  for (double later : {0.5, 11.9}) {
    SCOPED_TRACE(later);
    At(later);
    SignInDlg& d = Open();
    EXPECT_FALSE(d.canReward);
    EXPECT_EQ(d.currIndex, 0) << "today's step, shown as claimed";
    EXPECT_EQ(Marks(), "1000000");
    EXPECT_FALSE(d.btnReward->interactable());
    EXPECT_FALSE(d.btnRewardMul2->interactable());
    EXPECT_EQ(d.btnRewardMul2Icon->material, engine::Material::Grey);
    EXPECT_EQ(TapAndCollect("btnReward"), 0);
    EXPECT_EQ(TapAndCollect("btnRewardMul2"), 0);
    d.OnBtnReward();  // the handler itself refuses too
    rig->app.StepSeconds(0.8);
    EXPECT_EQ(StorageSnake::GetCoin(), 10);
    EXPECT_EQ(StorageSnake::GetSignInDay(), day);
    EXPECT_EQ(HomeRig::Sim().CallCount("AdvertRewardShow"), 0);
  }
}

TEST_F(SignInDlgTest, AClockSetBackGrantsNothingUntilItPassesTheNextDay) {
  At(0);
  Open();
  ASSERT_EQ(TapAndCollect("btnReward"), 10);
  // Back on the same day, then back to the day before the claim.
  for (double back : {-3.0, -24.0, -24.0 * 40}) {
    SCOPED_TRACE(back);
    At(back);
    EXPECT_FALSE(SignInDlg::CanReward());
    SignInDlg& d = Open();
    EXPECT_FALSE(d.canReward);
    EXPECT_EQ(TapAndCollect("btnReward"), 0);
  }
  // The next day after the claim continues the ladder.
  At(24);
  SignInDlg& d = Open();
  EXPECT_TRUE(d.canReward);
  EXPECT_EQ(d.currIndex, 1);
  EXPECT_EQ(TapAndCollect("btnReward"), 100);
}

TEST_F(SignInDlgTest, TheVideoDoublesTheClaimOnlyWhenWatched) {
  using KestrelPlatBridge::SimAnswer;
  struct Case {
    const char* name;
    SimAnswer answer;
    int credited;
    bool stillDue;
  };
  const Case cases[] = {
      {"watched", SimAnswer::Reward, 20, false},
      {"closed early", SimAnswer::Close, 0, true},
      {"no video", SimAnswer::NoFill, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(12);
    HomeRig::Sim().SetVideoPolicy(c.answer);
    Open();
    HomeRig::Sim().ClearCalls();
    EXPECT_EQ(TapAndCollect("btnRewardMul2"), c.credited);
    EXPECT_EQ(HomeRig::Sim().CallCount("AdvertRewardShow"), 1);
    EXPECT_EQ(HomeRig::Events(), std::vector<std::string>{"ZSignInConfirmMul2"});
    EXPECT_EQ(SignInDlg::CanReward(), c.stillDue);
    EXPECT_EQ(SignInDlg::Showing(), c.stillDue) << "a claim closes the dialog, a failed video leaves it";
    if (c.stillDue) {
      EXPECT_TRUE(Dlg().btnReward->interactable());
    }
  }
}

TEST_F(SignInDlgTest, DaySevenDoubledIsAThousand) {
  Start(12, [] {
    StorageSnake::SetSignInIndex(6);
    StorageSnake::SetSignInDay(20260309);
    StorageSnake::SetSignInTime(LocalMillis(12) - 24 * kHourMs);
  });
  HomeRig::Sim().SetVideoPolicy(KestrelPlatBridge::SimAnswer::Reward);
  SignInDlg& d = Open();
  EXPECT_EQ(d.currIndex, 6);
  EXPECT_EQ(TapAndCollect("btnRewardMul2"), 1000);
}

TEST_F(SignInDlgTest, OpensByItselfWhenDueAndThenOffersTheVideoCoins) {
  struct Case {
    const char* name;
    void (*close)(HomeRig&);
  };
  const Case cases[] = {
      {"claimed", [](HomeRig& r) { r.app.Tap("btnReward"); }},
      {"back key", [](HomeRig& r) { r.app.PressBack(); }},
      {"background",
       [](HomeRig& r) {
         r.app.Tap(engine::Vec2{20, 700});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(12);
    ASSERT_TRUE(SignInDlg::Showing());
    EXPECT_TRUE(SignInDlg::isAutoJump);
    c.close(*rig);
    rig->app.StepSeconds(0.8);
    EXPECT_FALSE(SignInDlg::Showing());
    EXPECT_FALSE(SignInDlg::isAutoJump);
    EXPECT_TRUE(VideoCoinDlg::Showing());
    EXPECT_EQ(VideoCoinDlg::Current()->scene, 0);
    EXPECT_EQ(rig->app.Find("tipSignIn")->activeInHierarchy(), SignInDlg::CanReward());
  }
  // Opened by hand, closing leads nowhere.
  Open();
  rig->app.PressBack();
  rig->app.StepSeconds(0.8);
  EXPECT_FALSE(VideoCoinDlg::Showing());
}

TEST_F(SignInDlgTest, ClaimedTodayTheHomeNeitherOpensItNorMarksIt) {
  Start(12, [] {
    StorageSnake::SetSignInDay(20260310);
    StorageSnake::SetSignInTime(LocalMillis(9));
  });
  rig->app.StepSeconds(1);
  EXPECT_FALSE(SignInDlg::Showing());
  EXPECT_FALSE(rig->app.Find("tipSignIn")->activeInHierarchy());
}
