// The online chest's button on its own: the chain of countdowns and rewards with its
// repeating last step, the first countdown and the half second before the chest is ready,
// the countdown running on in wall-clock time while the home screen is hidden, and a clock
// set back.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/OnlineChest.h"
#include "support/TestApp.h"

namespace {

/// The chest button as the home screen holds it, under a panel that can be hidden.
class ChestButton {
 public:
  ChestButton() {
    // The wall clock follows the frames, as in a headless run of the game.
    engine::WallClock::Freeze(1'700'000'000'000);
    OnlineChest::ResetChain();
    using namespace engine;
    home = app.scene().CreateObject("UIHome");
    SceneObject* b = RectTransform::Create(home, "btnChest")->gameObject();
    b->SetActive(false);
    chest = b->AddComponent<OnlineChest>();
    chest->button.Reset(b->AddComponent<Button>());
    chest->lblTimer.Reset(RectTransform::Create(b, "lblTimer")->gameObject()->AddComponent<Text>());
    chest->reward.Reset(RectTransform::Create(b, "reward")->gameObject());
    b->SetActive(true);
  }
  ~ChestButton() {
    OnlineChest::ResetChain();
    engine::WallClock::Reset();
  }

  /// `seconds` of play in frames of 20 ms, the wall clock moving with them.
  void Pass(double seconds) {
    for (int n = int(seconds * 50 + 0.5); n > 0; --n) {
      app.AdvanceWallClock(20);
      app.Step(1, 0.02f);
    }
  }

  bool Ready() const {
    return chest->button->interactable() && chest->reward->activeSelf() &&
           !chest->lblTimer->gameObject()->activeSelf();
  }
  bool Counting() const {
    return !chest->button->interactable() && !chest->reward->activeSelf() &&
           chest->lblTimer->gameObject()->activeSelf();
  }
  std::string Shown() const { return chest->lblTimer->text(); }

  testing_support::TestApp app;
  engine::SceneObject* home = nullptr;
  OnlineChest* chest = nullptr;
};

}  // namespace

TEST(OnlineChest, TheChainLengthensItsCountdownsAndRepeatsItsLastStep) {
  struct Step {
    int seconds, coins;
  } chain[] = {{31, 50}, {91, 100}, {301, 150}, {601, 200}, {601, 200}, {601, 200}, {601, 200}};
  OnlineChest::ResetChain();
  for (const Step& s : chain) {
    SCOPED_TRACE(OnlineChest::dataIndex);
    EXPECT_EQ(OnlineChest::GetDataTime(), s.seconds);
    EXPECT_EQ(OnlineChest::GetDataReward(), s.coins);
    ++OnlineChest::dataIndex;
  }
  OnlineChest::ResetChain();
}

TEST(OnlineChest, CountsDownFromTheStartAndIsReadyHalfASecondAfterZero) {
  ChestButton c;
  EXPECT_TRUE(c.Counting());
  EXPECT_EQ(c.Shown(), "00:31");
  c.Pass(1.5);
  EXPECT_EQ(c.Shown(), "00:29");
  c.Pass(29.3);  // 30.8 s in: a fraction of a second left
  EXPECT_TRUE(c.Counting());
  c.Pass(0.5);  // zero passed, the half second not yet
  EXPECT_FALSE(c.Ready());
  c.Pass(0.4);
  EXPECT_TRUE(c.Ready());
}

TEST(OnlineChest, EachOpenedChestStartsTheNextLongerCountdown) {
  ChestButton c;
  c.Pass(0.02);
  const char* shown[] = {"01:31", "05:01", "10:01", "10:01"};
  for (const char* expected : shown) {
    c.chest->OnRewardDismiss();
    EXPECT_TRUE(c.Counting());
    EXPECT_EQ(c.Shown(), expected);
  }
}

TEST(OnlineChest, RunsOnInWallClockTimeWhileTheHomeScreenIsHidden) {
  ChestButton c;
  c.Pass(0.02);
  // A match that outlasts the countdown: the chest is ready as soon as home shows again.
  c.home->SetActive(false);
  c.app.AdvanceWallClock(45'000);
  c.home->SetActive(true);
  EXPECT_TRUE(c.Ready());
  // A short one: the countdown has gone on meanwhile.
  c.chest->OnRewardDismiss();
  c.home->SetActive(false);
  c.app.AdvanceWallClock(60'000);
  c.home->SetActive(true);
  EXPECT_EQ(c.Shown(), "00:31");
}

TEST(OnlineChest, AClockSetBackNeitherStretchesTheCountdownNorMakesAChestReadyAgain) {
  ChestButton c;
  c.Pass(0.02);
  c.app.AdvanceWallClock(-3'600'000);
  c.Pass(0.02);
  EXPECT_TRUE(c.Counting());
  EXPECT_LE(c.chest->timer(), 31);
  // Hidden and shown again with the clock set back a day: still one countdown at most.
  c.home->SetActive(false);
  c.app.AdvanceWallClock(-86'400'000);
  c.home->SetActive(true);
  EXPECT_TRUE(c.Counting());
  EXPECT_EQ(c.Shown(), "00:31");
  EXPECT_EQ(OnlineChest::dataIndex, 0);
}
