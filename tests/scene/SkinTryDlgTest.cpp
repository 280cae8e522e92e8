// The trial-look offer from the home screen's mode buttons: offered before the due match
// only, tried after a watched video (the match wears the look), kept open when the video
// is not watched, and closed by its button or the back key into a match in the own look.

#include <gtest/gtest.h>

#include "HomeRig.h"
#include "arena/SnakeObj.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "meta/OverSnake.h"
#include "meta/SkinTryDlg.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"

namespace {

using KestrelPlatBridge::SimAnswer;

class SkinTryOffer : public ::testing::Test {
 protected:
  /// The home screen after `played` finished matches, in a stored blue look.
  void Start(int played) {
    rig = std::make_unique<HomeRig>(engine::Vec2i{1280, 720}, [played] {
      HomeRig::SignedIn();
      StorageSnake::AddPlayNum(played);
      SnakeSkin own = SnakeSkin::Default();
      own.colors = {3};
      StorageSnake::SetCharacter(own.ToJson());
    });
    SkinTryDlg::skin.reset();
  }
  void TearDown() override {
    if (rig && rig->act->game) EndMatch();
    SkinTryDlg::skin.reset();
  }
  void EndMatch() {
    SnakeGame& g = *rig->act->game;
    SnakeGame::IsGiftShow = false;
    if (g.status != GameStatus::Waiting) g.GameExit();
  }
  /// Endless from the home screen, through the props dialog's start.
  void AskForAMatch() {
    ASSERT_TRUE(rig->app.Tap("BtnEndless"));
    rig->app.StepSeconds(0.4);
    ASSERT_TRUE(TapIn("ReadyDlg", "BtnStart"));
    rig->app.StepSeconds(0.1);
  }
  /// Taps `child` of the dialog named `dialog` (several dialogs have a BtnClose).
  bool TapIn(const char* dialog, const char* child) {
    engine::SceneObject* d = rig->app.Find(dialog);
    engine::SceneObject* o = d ? d->FindDeep(child) : nullptr;
    auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return false;
    rig->app.Tap(rt->ScreenCenter());
    return true;
  }
  bool Shown(const char* name) const {
    engine::SceneObject* o = rig->app.Find(name);
    return o && o->activeInHierarchy();
  }
  bool Playing() const { return rig->act->game->status == GameStatus::Playing; }

  std::unique_ptr<HomeRig> rig;
};

TEST_F(SkinTryOffer, OnlyTheDueMatchIsOffered) {
  for (int played : {0, 1, 3}) {
    SCOPED_TRACE(played);
    rig.reset();
    Start(played);
    AskForAMatch();
    rig->app.StepSeconds(0.5);
    EXPECT_FALSE(Shown("SkinTryDlg"));
    EXPECT_TRUE(Playing()) << "no offer: the match starts at once";
    EXPECT_EQ(SkinTryDlg::skin, nullptr);
    EndMatch();
  }
}

TEST_F(SkinTryOffer, AWatchedVideoStartsTheMatchInTheTrialLook) {
  Start(2);  // the third match is due for the first look
  HomeRig::Sim().SetVideoPolicy(SimAnswer::Reward);
  AskForAMatch();
  rig->app.StepSeconds(0.4);
  ASSERT_TRUE(Shown("SkinTryDlg"));
  EXPECT_FALSE(Playing()) << "the offer waits for an answer";
  ASSERT_NE(SkinTryDlg::skin, nullptr);
  const SkinTryDlg::TrySkinItem& first = SkinTryDlg::list.at(0);
  EXPECT_EQ(SkinTryDlg::skin->colors, first.colors);
  // The dialog's snake wears it.
  auto* snake = rig->app.Find("objSnake")->GetComponent<OverSnake>();
  const ResSnake& res = *ResSnake::Ins();
  EXPECT_EQ(snake->bodies[1]->GetComponent<engine::UiImage>()->color, res.GetSnakeColor(first.colors[1]));
  EXPECT_EQ(snake->bodies[1]->GetComponent<engine::UiImage>()->sprite, res.GetSnakeMark(first.pattern));

  ASSERT_TRUE(TapIn("SkinTryDlg", "BtnTry"));
  rig->app.StepSeconds(1);
  EXPECT_TRUE(Playing());
  const SnakeObj* self = rig->act->game->character;
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->skin->colors, first.colors);
  EXPECT_EQ(self->skin->eye, first.eye);
  EXPECT_EQ(self->skin->pattern, first.pattern);
  EXPECT_NE(SkinTryDlg::skin, nullptr) << "the look lasts the match";
  const auto events = HomeRig::Events();
  EXPECT_NE(std::find(events.begin(), events.end(), SkinTryDlg::kEventTry), events.end());
}

TEST_F(SkinTryOffer, AVideoNotWatchedLeavesTheOfferOpen) {
  Start(2);
  HomeRig::Sim().SetVideoPolicy(SimAnswer::Close);
  AskForAMatch();
  rig->app.StepSeconds(0.4);
  ASSERT_TRUE(TapIn("SkinTryDlg", "BtnTry"));
  rig->app.StepSeconds(1);
  EXPECT_TRUE(Shown("SkinTryDlg"));
  EXPECT_FALSE(Playing());
}

TEST_F(SkinTryOffer, CloseAndTheBackKeyStartTheMatchInTheOwnLook) {
  for (bool back : {false, true}) {
    SCOPED_TRACE(back ? "back key" : "close button");
    rig.reset();
    Start(2);
    AskForAMatch();
    rig->app.StepSeconds(0.4);
    ASSERT_TRUE(Shown("SkinTryDlg"));
    if (back)
      rig->app.PressBack();
    else
      ASSERT_TRUE(TapIn("SkinTryDlg", "BtnClose"));
    rig->app.StepSeconds(1);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(SkinTryDlg::skin, nullptr);
    EXPECT_EQ(rig->act->game->character->skin->colors, (std::vector<int>{3}));
    const auto events = HomeRig::Events();
    EXPECT_NE(std::find(events.begin(), events.end(), SkinTryDlg::kEventClose), events.end());
    EndMatch();
  }
}

}  // namespace
