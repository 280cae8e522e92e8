// The lucky wheel on the game scene with its real layout: the free first spin and the video
// spins after it; the drawn slice stopping under the pointer whatever the wheel's angle;
// the close refused while it spins; the payout and the coin counter; ten spins a day, the
// eleventh refused and the home button gone until the next day.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "app/UIButton.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/CollectDlg.h"
#include "meta/WheelDlg.h"
#include "player/StorageSnake.h"

using KestrelPlatBridge::SimAnswer;

namespace {

constexpr long long kDayMs = 24LL * 3600 * 1000;
/// Seconds from the tap to the payout: the two turns and the pause, and a frame.
constexpr double kSpinSeconds = WheelDlg::kTurn1 + WheelDlg::kTurn2 + WheelDlg::kPause + 0.05;

/// The distance of an angle from 0 on the circle, in degrees.
float OffZero(float degrees) {
  const float a = std::fmod(std::fabs(degrees), 360.f);
  return std::min(a, 360.f - a);
}

class WheelDlgTest : public ::testing::Test {
 protected:
  void TearDown() override {
    rig.reset();
    engine::WallClock::Reset();
  }
  /// The home screen (today's sign-in claimed) with `spent` spins of today used and
  /// `freeLeft` free spins, the wheel opened.
  void Start(int spent, int freeLeft, SimAnswer video = SimAnswer::Reward) {
    rig.emplace(engine::Vec2i{1280, 720}, [&] {
      engine::WallClock::Freeze(1773140400000);  // 2026-03-10, midday in Europe
      HomeRig::SignedIn();
      for (int i = 0; i < spent; ++i) StorageSnake::SetWheelTap();
      StorageSnake::PutInt(StorageSnake::kSnakeWheelNum, freeLeft);
    });
    HomeRig::Sim().SetVideoPolicy(video);
    rig->app.StepSeconds(0.6);
    if (spent < 10) Open();
  }
  WheelDlg& Open() {
    EXPECT_TRUE(rig->app.Tap("btnWheel"));
    rig->app.StepSeconds(0.4);
    EXPECT_TRUE(WheelDlg::Showing());
    return *WheelDlg::Current();
  }
  WheelDlg& Dlg() { return *WheelDlg::Current(); }
  bool Shown(const char* name) {
    engine::SceneObject* o = rig->app.Find(name);
    return o && o->activeInHierarchy();
  }
  /// A spin from the free or the video button, played to its payout and the collect
  /// dialog's close, which credits the coins; the coins it paid.
  int Spin(const char* button) {
    const int before = StorageSnake::GetCoin();
    EXPECT_TRUE(rig->app.Tap(button));
    rig->app.StepSeconds(kSpinSeconds + CollectDlg::kShowTime + 0.3);
    return StorageSnake::GetCoin() - before;
  }

  std::optional<HomeRig> rig;
};

}  // namespace

TEST_F(WheelDlgTest, TheFirstSpinIsFreeAndEveryLaterOneTakesAVideo) {
  Start(0, 1);
  EXPECT_TRUE(Shown("btnFree"));
  EXPECT_FALSE(Shown("btnVideo"));
  HomeRig::Sim().ClearCalls();
  const int paid = Spin("btnFree");
  EXPECT_NE(std::find(WheelDlg::RewardNum.begin(), WheelDlg::RewardNum.end(), paid),
            WheelDlg::RewardNum.end());
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertRewardShow"), 0);
  EXPECT_EQ(StorageSnake::GetInt(StorageSnake::kSnakeWheelNum, 1), 0);
  EXPECT_EQ(StorageSnake::GetWheelTap(), 1);
  EXPECT_FALSE(Shown("btnFree"));
  EXPECT_TRUE(Shown("btnVideo"));

  EXPECT_GT(Spin("btnVideo"), 0);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertRewardShow"), 1);
  EXPECT_EQ(StorageSnake::GetWheelTap(), 2);
  EXPECT_TRUE(Shown("btnVideo")) << "on every later spin too";
  EXPECT_EQ(HomeRig::Events(), (std::vector<std::string>{"ZWheelBtnFree", "ZWheelBtnVideo"}));
}

TEST_F(WheelDlgTest, AVideoNotWatchedSpinsNothing) {
  for (SimAnswer answer : {SimAnswer::Close, SimAnswer::NoFill}) {
    SCOPED_TRACE(int(answer));
    Start(0, 0, answer);
    EXPECT_EQ(Spin("btnVideo"), 0);
    EXPECT_EQ(StorageSnake::GetWheelTap(), 0);
    EXPECT_FALSE(Dlg().InPlay);
    EXPECT_TRUE(Shown("btnVideo"));
  }
}

TEST_F(WheelDlgTest, TheDrawnSliceStopsUnderThePointerWhateverTheWheelsAngle) {
  Start(0, 0);
  // Idle turns of different lengths leave the wheel at different angles before each spin.
  for (double idle : {0.0, 0.3, 1.7, 4.2, 9.9, 0.05}) {
    SCOPED_TRACE(idle);
    rig->app.StepSeconds(idle);
    const int before = StorageSnake::GetCoin();
    ASSERT_TRUE(rig->app.Tap("btnVideo"));
    // The turns are done; the pause before the payout holds the wheel still.
    rig->app.StepSeconds(WheelDlg::kTurn1 + WheelDlg::kTurn2 + WheelDlg::kPause / 2);
    EXPECT_TRUE(Dlg().InPlay);
    int under = -1;
    for (size_t i = 0; i < Dlg().rewards.size(); ++i)
      if (OffZero(Dlg().rewards[i]->transform().rotation()) < 0.5f) under = int(i);
    ASSERT_GE(under, 0) << "a slice stands under the pointer";
    rig->app.StepSeconds(WheelDlg::kPause);
    EXPECT_FALSE(Dlg().InPlay);
    rig->app.StepSeconds(CollectDlg::kShowTime + 0.3);  // the collect dialog credits as it closes
    EXPECT_EQ(StorageSnake::GetCoin() - before, WheelDlg::RewardNum[size_t(under)]) << "it is the one paid";
  }
}

TEST_F(WheelDlgTest, ItCannotBeClosedWhileItSpinsAndShowsTheCoinsAfter) {
  Start(0, 1);
  ASSERT_TRUE(rig->app.Tap("btnFree"));
  rig->app.StepSeconds(0.3);
  HomeRig::Sim().ClearCalls();
  rig->app.PressBack();
  rig->app.StepSeconds(0.2);
  ASSERT_TRUE(rig->app.Tap("BtnClose"));
  rig->app.StepSeconds(0.2);
  EXPECT_TRUE(WheelDlg::Showing()) << "a spin holds the dialog open";
  EXPECT_EQ(HomeRig::Events(), (std::vector<std::string>{"ZWheelBtnClose", "ZWheelBtnClose"}));
  rig->app.Tap(engine::Vec2{20, 700});  // the background
  rig->app.StepSeconds(kSpinSeconds);
  EXPECT_TRUE(WheelDlg::Showing());

  EXPECT_FALSE(Dlg().btnCoin->gameObject()->activeSelf());
  rig->app.StepSeconds(WheelDlg::kCoinShow);
  ASSERT_TRUE(Dlg().btnCoin->gameObject()->activeSelf());
  rig->app.StepSeconds(0.9);  // the home's figure has counted up to the collected coins
  EXPECT_EQ(Dlg().btnCoin->label->text(), rig->home->lblCoin->text()) << "it mirrors the home's figure";
  rig->app.StepSeconds(WheelDlg::kCoinHide - WheelDlg::kCoinShow);
  EXPECT_FALSE(Dlg().btnCoin->gameObject()->activeSelf());

  rig->app.PressBack();
  rig->app.StepSeconds(0.4);
  EXPECT_FALSE(WheelDlg::Showing()) << "idle, the back key closes it";
}

TEST_F(WheelDlgTest, TheTenthSpinOfADayIsTheLastUntilTheNextDay) {
  Start(9, 0);
  EXPECT_TRUE(Shown("btnVideo"));
  EXPECT_GT(Spin("btnVideo"), 0) << "the tenth is allowed";
  EXPECT_EQ(StorageSnake::GetWheelTap(), 10);
  EXPECT_FALSE(Shown("btnVideo"));
  EXPECT_FALSE(Shown("btnFree"));
  EXPECT_TRUE(Shown("lblTomorrow"));
  EXPECT_FALSE(rig->app.Find("btnWheel")->activeSelf()) << "the home button goes";

  // The eleventh, however it is asked for.
  HomeRig::Sim().ClearCalls();
  const int coins = StorageSnake::GetCoin();
  Dlg().OnBtnVideo();
  Dlg().OnBtnFree();
  rig->app.StepSeconds(kSpinSeconds);
  EXPECT_EQ(StorageSnake::GetWheelTap(), 10);
  EXPECT_EQ(StorageSnake::GetCoin(), coins);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertRewardShow"), 0) << "no video for a spin that cannot be";
  EXPECT_FALSE(Dlg().InPlay);
  rig->app.PressBack();
  rig->app.StepSeconds(0.4);

  engine::WallClock::Freeze(1773140400000 + kDayMs);
  rig->home->Show(false);
  EXPECT_TRUE(rig->app.Find("btnWheel")->activeSelf()) << "a new day, new spins";
  Open();
  EXPECT_TRUE(Shown("btnVideo"));
  EXPECT_FALSE(Shown("lblTomorrow"));
  EXPECT_GT(Spin("btnVideo"), 0);
  EXPECT_EQ(StorageSnake::GetWheelTap(), 1);
}

TEST_F(WheelDlgTest, AStartWithTheDaysSpinsUsedShowsNoWheelButton) {
  Start(10, 0);
  EXPECT_FALSE(rig->app.Find("btnWheel")->activeSelf());
}
